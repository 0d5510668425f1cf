#include "gui/access/AccessibleNames.h"

#include <array>

namespace tidewick {

namespace {

using enum Repeat;

// Names in the game's own words: the captions of the columns and rows a sighted player reads the
// control under, and whose innings it is.
constexpr AccessibleRow kRows[] = {
    // The match window, from the header down.
    {"FriendlyWatch", "MatchTeams", "", "", "Friendly Match - "},
    {"FriendlyWatch", "WeatherDisplayed", "", "", "Weather:"},
    {"FriendlyWatch", "VenueDisplayed", "", "", "Venue:"},
    {"FriendlyWatch", "DateDisplayed", "", "", "Date:"},
    {"FriendlyWatch", "TempDisplayed", "", "", "Temperature:"},
    {"FriendlyWatch", ScoreKind::BatsmanName, "{team} innings, batsman {n}", "", "", EachBatsman},
    {"FriendlyWatch", ScoreKind::HowOut, "{team} innings, batsman {n}, how out", "", "",
     EachBatsman},
    {"FriendlyWatch", ScoreKind::BatsmanRuns, "{team} innings, batsman {n}, runs", "", "",
     EachBatsman},
    {"FriendlyWatch", ScoreKind::BatsmanBalls, "{team} innings, batsman {n}, balls", "", "",
     EachBatsman},
    {"FriendlyWatch", ScoreKind::Total, "{team} innings, total", "", "Total", EachSide},
    {"FriendlyWatch", ScoreKind::BattingAggression, "{team} innings, Batting Aggression",
     "1 to 20: more aggression widens the spread of every ball, for better or worse",
     "Batting Aggression", EachSide},
    {"FriendlyWatch", "{Side}BatAggUp", "{team} innings, Batting Aggression, +",
     "One more, up to 20", "", EachSide,
     "Batting Aggression up one, at most 20: a wider spread of runs, more boundaries and more "
     "wickets"},
    {"FriendlyWatch", "{Side}BatAggDown", "{team} innings, Batting Aggression, -",
     "One less, down to 1", "", EachSide,
     "Batting Aggression down one, at least 1: steadier scoring, fewer boundaries and fewer "
     "wickets"},
    {"FriendlyWatch", ScoreKind::BowlingAggression, "{team} innings, Bowling Aggression",
     "1 to 20: more aggression widens the spread of every ball, for better or worse",
     "Bowling Aggression", EachSide},
    {"FriendlyWatch", "{Side}BowlAggUp", "{team} innings, Bowling Aggression, +",
     "One more, up to 20", "", EachSide,
     "Bowling Aggression up one, at most 20: a wider spread of every ball this side bowls, more "
     "wickets and more boundaries"},
    {"FriendlyWatch", "{Side}BowlAggDown", "{team} innings, Bowling Aggression, -",
     "One less, down to 1", "", EachSide,
     "Bowling Aggression down one, at least 1: every ball this side bowls stays nearer the "
     "usual"},
    // A side's bowlers stand in the other side's innings panel, where they bowled.
    {"FriendlyWatch", ScoreKind::BowlerName, "{other} innings, {team} bowler {n}", "", "",
     EachBowler},
    {"FriendlyWatch", ScoreKind::BowlerBalls, "{other} innings, {team} bowler {n}, balls", "", "",
     EachBowler},
    {"FriendlyWatch", ScoreKind::BowlerRuns, "{other} innings, {team} bowler {n}, runs", "", "",
     EachBowler},
    {"FriendlyWatch", ScoreKind::BowlerWickets, "{other} innings, {team} bowler {n}, wickets", "",
     "", EachBowler},
    {"FriendlyWatch", ScoreKind::Wickets, "{team} innings, Wickets Lost", "", "Wickets Lost",
     EachSide},
    {"FriendlyWatch", ScoreKind::Balls, "{team} innings, Balls Faced", "", "Balls Faced", EachSide},
    {"FriendlyWatch", ScoreKind::StrikeRate, "{team} innings, Strike Rate",
     "Runs per hundred balls", "Strike Rate", EachSide},
    {"FriendlyWatch", ScoreKind::RunsNeeded, "Runs Needed",
     "What the side batting second still needs", ""},
    {"FriendlyWatch", ScoreKind::RequiredStrikeRate, "Required Strike Rate",
     "Runs per hundred balls the side batting second needs from the balls left", ""},
    {"FriendlyWatch", "NextBall", "", "Bowls one ball: the headline is read, then what happened",
     ""},
    {"FriendlyWatch", "AutoPlay", "",
     "A watched match plays itself, a ball each time the commentary is done", ""},
    {"FriendlyWatch", "Worm", "", "Opens the worm charts beside the match", ""},
    {"FriendlyWatch", "Abandon", "", "Ends the match and goes back to the configuration", ""},
    {"FriendlyWatch", "Exit", "", "Asks before ending the game", ""},
    {"FriendlyWatch", ScoreKind::Headline, "Headline", "The last ball, its bowler and its batsman",
     ""},
    {"FriendlyWatch", "SaveText", "", "Writes the scorecard to a text file", ""},
    {"FriendlyWatch", ScoreKind::Commentary, "Commentary", "What happened off the last ball", ""},
    {"FriendlyWatch", "WinChanceLine", "Win chance",
     "Each side's chance of winning from here, and of a tie, as the game's own rules play the "
     "rest of the match out",
     ""},
    {"FriendlyWatch", "WinChanceChart", "Win chance chart",
     "The home side's chance after every ball of both innings", ""},
    {"FriendlyWatch", "AdviceLine", "Captain's advice",
     "The aggression that gives your side its best chance; after the match, the ball that swung "
     "it and the player of the match",
     ""},
    {"FriendlyWatch", "Advice", "", "Says which aggression gives your side its best chance", "",
     Once, "The batting or bowling aggression that gives your side its best chance from here"},

    // The configuration window.
    {"ConFriendly", "FriendlyHomeTeam", "Home Team", "", "&Home Team"},
    {"ConFriendly", "RandomHome", "Random Home Team", "", "", Once, "Picks a home team at random"},
    {"ConFriendly", "FriendlyAwayTeam", "Away Team", "", "&Away Team"},
    {"ConFriendly", "RandomAway", "Random Away Team", "", "", Once, "Picks an away team at random"},
    {"ConFriendly", "FriendlyVenue", "Venue", "", "&Venue"},
    {"ConFriendly", "RandomVenue", "Random Venue", "", "", Once, "Picks a venue at random"},
    {"ConFriendly", "FriendlyWeather", "Weather", "", "&Weather"},
    {"ConFriendly", "RandomWeather", "Random Weather", "", "", Once, "Picks the weather at random"},
    {"ConFriendly", "FriendlySeason", "Season", "", "&Season"},
    {"ConFriendly", "RandomSeason", "Random Season", "", "", Once, "Picks a season at random"},
    {"ConFriendly", "RandomSel", "", "Every choice at random", ""},
    {"ConFriendly", "NoPlayer", "", "Number of Players: the computer plays both sides", ""},
    {"ConFriendly", "OnePlayer", "", "Number of Players: you have the home side", ""},
    {"ConFriendly", "TwoPlayer", "", "Number of Players: one of you for each side", ""},
    {"ConFriendly", "PlayMatch", "", "A played match tosses the coin first", ""},

    // The toss.
    {"TossAndChoose", "ChoseHeads", "", "Choose Heads or Tails, Player One", ""},
    {"TossAndChoose", "ChoseTails", "", "Choose Heads or Tails, Player One", ""},
    {"TossAndChoose", "DisplayCoin", "", "The Coin has come up as", "The Coin has come up as:"},
    {"TossAndChoose", "ChoseBat", "", "The home side bats first", ""},
    {"TossAndChoose", "ChoseBowl", "", "The home side fields first", ""},
    {"TossAndChoose", "DisplayChoice", "", "You will ... in the friendly match", "You will"},
    {"TossAndChoose", "Cancel", "", "Back to the configuration", ""},

    // The options.
    {"OptionsForm", "DLScrollBar", "Difficulty Level",
     "1 = Extremely Easy, 10 = Normal, 20 = Very Hard", "Choose\nDifficulty\nLevel", Once,
     "Difficulty Level: the higher, the more scoring leans to the away side (the computer's with "
     "one player); counts from the next match"},
    {"OptionsForm", "DispBox", "Difficulty Level chosen", "", ""},
    {"OptionsForm", "CSScrollBar", "Commentary Speed", "5 = Very Fast, 18 = Normal, 30 = Very Slow",
     "Choose\nCommentary\nSpeed", Once,
     "Commentary Speed: how long the ticker shows each line, in tenths of a second; counts from "
     "the next ball"},
    {"OptionsForm", "SpeedDispBox", "Commentary Speed chosen", "", ""},
    {"OptionsForm", "SoundCheck", "Sound",
     "the bat, the stumps and the crowd; Ctrl+M mutes anywhere", "", Once,
     "Sound: on or off, and kept for the next game; Ctrl+M mutes at once anywhere"},
    {"OptionsForm", "VolumeSlider", "Volume", "0 = silent, 100 = loudest", "Volume", Once,
     "Volume of every sound of the game"},
    {"OptionsForm", "CrowdCheck", "Crowd", "the crowd's murmur, applause and groans", "", Once,
     "Crowd: its murmur under the match, its applause and its groans"},

    // The records screen: each value under its row's caption.
    {"RecForm",
     {RecordLine::HighTotal, RecordCell::Figure},
     "Highest Team Total, runs",
     "",
     "Highest Team Total"},
    {"RecForm",
     {RecordLine::HighTotal, RecordCell::SecondFigure},
     "Highest Team Total, wickets",
     "",
     ""},
    {"RecForm",
     {RecordLine::HighTotal, RecordCell::Sides},
     "",
     "Highest Team Total, the side and its opponent",
     ""},
    {"RecForm",
     {RecordLine::LowTotal, RecordCell::Figure},
     "Lowest Team Total, runs",
     "",
     "Lowest Team Total"},
    {"RecForm",
     {RecordLine::LowTotal, RecordCell::SecondFigure},
     "Lowest Team Total, wickets",
     "",
     ""},
    {"RecForm",
     {RecordLine::LowTotal, RecordCell::Sides},
     "",
     "Lowest Team Total, the side and its opponent",
     ""},
    {"RecForm",
     {RecordLine::HighStrikeRate, RecordCell::Figure},
     "Highest Strike Rate",
     "",
     "Highest Strike Rate"},
    {"RecForm",
     {RecordLine::HighStrikeRate, RecordCell::Sides},
     "",
     "Highest Strike Rate, the side and its opponent",
     ""},
    {"RecForm",
     {RecordLine::HighScore, RecordCell::Figure},
     "Highest Ind. Score",
     "A star means not out",
     "Highest Ind. Score"},
    {"RecForm",
     {RecordLine::HighScore, RecordCell::Holder},
     "",
     "Highest Ind. Score, the player",
     ""},
    {"RecForm",
     {RecordLine::HighScore, RecordCell::Sides},
     "",
     "Highest Ind. Score, the side and its opponent",
     ""},
    {"RecForm",
     {RecordLine::BestBowling, RecordCell::Figure},
     "Best Bowling Figures, wickets",
     "",
     "Best Bowling Figures"},
    {"RecForm",
     {RecordLine::BestBowling, RecordCell::SecondFigure},
     "Best Bowling Figures, runs",
     "",
     ""},
    {"RecForm",
     {RecordLine::BestBowling, RecordCell::Holder},
     "",
     "Best Bowling Figures, the player",
     ""},
    {"RecForm",
     {RecordLine::BestBowling, RecordCell::Sides},
     "",
     "Best Bowling Figures, the side and its opponent",
     ""},
    {"RecForm",
     {RecordLine::WorstBowling, RecordCell::Figure},
     "Worst Bowling Figures, wickets",
     "",
     "Worst Bowling Figures"},
    {"RecForm",
     {RecordLine::WorstBowling, RecordCell::SecondFigure},
     "Worst Bowling Figures, runs",
     "",
     ""},
    {"RecForm",
     {RecordLine::WorstBowling, RecordCell::Holder},
     "",
     "Worst Bowling Figures, the player",
     ""},
    {"RecForm",
     {RecordLine::WorstBowling, RecordCell::Sides},
     "",
     "Worst Bowling Figures, the side and its opponent",
     ""},

    // A side's page of the statistics: its tables are read cell by cell under their headings.
    {"SideStatForm", "WinLossTable", "Results: played, won, lost and tied",
     "All matches, friendlies and competitions", ""},
    {"SideStatForm", "BestTable", "Best and worst",
     "Highest and lowest totals, best innings and best bowling", ""},
    {"SideStatForm", "CareerTable", "Players",
     "Every player's career for the side under the name he played under", ""},
    {"SideStatForm", "LastResults", "Last results", "The latest match first", ""},
    {"SideStatForm", "ResultsChart", "Results over time", "", ""},
    {"SideStatForm", "SideScroll", "The side's statistics", "Scrolls where the screen is small",
     ""},
    {"SideStatForm", "SideScrollBar", "Scroll the side's statistics", "", ""},
    {"SideStatForm", "SideScrollBarAcross", "Scroll the side's statistics across", "", ""},
    {"SideStatForm", "Button1", "", "Back to the twenty sides", ""},

    // The pictures.
    {"SplashScreen", "Image1", "A batsman playing on a beach", "", ""},
    {"SplashScreen", "Image2", "Brackenfold", "The maker's logo", ""},
    {"WelcomeMenu", "Image1", "Bat and ball", "", ""},
    {"CleethorpesForm", "Image1", "Cleethorpes", "", ""},
    {"BlackpoolForm", "Image1", "Blackpool", "", ""},
    {"FileyForm", "Image1", "Filey", "", ""},
    {"YarmouthForm", "Image1", "Great Yarmouth", "", ""},
    {"MablethorpeForm", "Image1", "Mablethorpe", "", ""},
    {"SkegnessForm", "Image1", "Skegness", "", ""},
    {"ScarboroughForm", "Image1", "Scarborough", "", ""},
    {"SwanageForm", "Image1", "Swanage", "", ""},
    {"SydneyForm", "Image1", "Sydney", "", ""},
    {"MajorcaForm", "Image1", "Majorca", "", ""},
    {"TenerifeForm", "Image1", "Tenerife", "", ""},
    {"BarbadosForm", "Image1", "Barbados", "", ""},

    // The competition.
    {"CompForm", "CompFormat", "Format", "World Cup, League, Knock-out Cup or Series", "&Format:"},
    {"CompForm", "CompLegs", "Legs", "A league's sides meet once, or twice home and away",
     "&Legs:"},
    {"CompForm", "CompBestOf", "Best of", "A series' number of matches", "&Best of:"},
    {"CompForm", "CompPlayers", "Players", "None, one, or two sharing the keyboard", "Pla&yers:"},
    {"CompForm", "CompSide1", "Player 1's side", "", "Player &1's side:"},
    {"CompForm", "CompSide2", "Player 2's side", "", "Player &2's side:"},
    {"CompForm", "CompSides", "Sides", "Space ticks a side in or out; the World Cup has all twenty",
     "S&ides:"},
    {"CompForm", "CompStart", "", "Draws and begins a new competition", ""},
    {"CompForm", "CompRedraw", "", "Draws the groups or the cup again before the first match", ""},
    {"CompForm", "CompStatus", "Competition news", "", ""},
    {"CompForm", "CompTable", "Tables and knock-outs", "", ""},
    {"CompForm", "CompBracket", "Knock-out bracket", "", ""},
    {"CompForm", "CompFixtures", "Fixtures and results", "", ""},
    {"CompForm", "CompLeaders", "Leaders", "", ""},
    {"CompForm", "CompNext", "Next match", "", ""},
    {"CompForm", "CompResume", "",
     "Goes on with the match left part-way, at the ball it was left at", ""},
    {"CompForm", "CompPlay", "", "Plays the match: your side is the home side", ""},
    {"CompForm", "CompWatch", "", "The computer plays both sides while you watch", ""},
    {"CompForm", "CompSimulate", "", "Plays the match at once, without the match window", ""},
    {"CompForm", "CompNextRound", "", "Plays the round's other matches at once", ""},
    {"CompForm", "CompMainMenu", "", "Back to the main menu; the competition is kept", ""},

    // The careers and the world rankings.
    {"CareerForm", "CareerName", "Career name", "Letters, digits, spaces, - and _",
     "C&areer name:"},
    {"CareerForm", "CareerPlayers", "Players", "One, or two sharing the keyboard", "Pla&yers:"},
    {"CareerForm", "CareerSide1", "Player 1's side", "", "Player &1's side:"},
    {"CareerForm", "CareerSide2", "Player 2's side", "", "Player &2's side:"},
    {"CareerForm", "CareerFirstYear", "First season", "The year of the career's first season",
     "&First season:"},
    {"CareerForm", "CareerStart", "", "Begins a new career with its first season", ""},
    {"CareerForm", "CareerList", "Kept careers", "", "Kept &careers:"},
    {"CareerForm", "CareerContinue", "", "Goes on with the career chosen in the list", ""},
    {"CareerForm", "CareerDelete", "", "Deletes the career chosen in the list, asking first", ""},
    {"CareerForm", "CareerStatus", "Career news", "", ""},
    {"CareerForm", "CareerHeading", "Career and season", "", ""},
    {"CareerForm", "CareerSeason", "This season", "", "&This season:"},
    {"CareerForm", "CareerNext", "Next match", "", ""},
    {"CareerForm", "CareerProgress", "Season simulated", "", ""},
    {"CareerForm", "CareerResume", "",
     "Goes on with the match kept part-way, at the ball it was left at", ""},
    {"CareerForm", "CareerPlay", "", "Plays your next match: your side is the home side", ""},
    {"CareerForm", "CareerWatch", "", "The computer plays both sides of your next match", ""},
    {"CareerForm", "CareerSimulate", "",
     "Plays the matches before your next one, then yours, without the match window", ""},
    {"CareerForm", "CareerRestOfSeason", "", "Plays every match left in the season", ""},
    {"CareerForm", "CareerNextSeason", "", "Closes the season and begins the next", ""},
    {"CareerForm", "CareerRankings", "", "Opens the world rankings and their chart", ""},
    {"CareerForm", "CareerAlmanack", "", "Opens the almanack of the seasons played", ""},
    {"CareerForm", "CareerMainMenu", "", "Back to the main menu; the career is kept", ""},
    {"RankForm", "RankHeading", "World rankings", "", ""},
    {"RankForm", "RankTable", "Rankings", "Position, side, rating and movement since last season",
     ""},
    {"RankForm", "RankSide", "Chart of side", "", "Chart of &side:"},
    {"RankForm", "RankChart", "Rating over the seasons", "", ""},
    {"RankForm", "RankClose", "", "Closes the rankings", ""},
    {"AlmanackForm", "AlmanackHeading", "Almanack", "", ""},
    {"AlmanackForm", "AlmanackSeason", "Season", "", "&Season:"},
    {"AlmanackForm", "AlmanackPage", "The season's page",
     "Champions, rankings, leaders, debuts, retirements, Cricketers of the Year and records", ""},
    {"AlmanackForm", "AlmanackExport", "", "Saves the page as a text file", ""},
    {"AlmanackForm", "AlmanackClose", "", "Closes the almanack", ""},

    // The worm charts: the side buttons carry the sides' names.
    {"WormForm", "HomeTeam", "", "Draws the home side's worm", ""},
    {"WormForm", "AwayTeam", "", "Draws the away side's worm", ""},

    // The help box and the guide.
    {"HelpBox", "OpenGuide", "", "Opens the guide to playing Tidewick 2002", ""},
    {"Guide", "GuideContents", "", "Goes to the guide's first page", ""},
    {"Guide", "GuideBack", "", "Goes back to the page seen before", ""},
    {"Guide", "GuideForward", "", "Goes forward again to the page seen after", ""},
    {"Guide", "GuideFind", "Find in the guide", "Enter finds the next place on the page", "&Find:"},
    {"Guide", "GuideFindNext", "", "Finds the next place on the page", ""},
    {"Guide", "GuideText", "Guide page", "", ""},
    {"Guide", "GuideScrollDown", "Guide page, up and down", "", ""},
    {"Guide", "GuideScrollAcross", "Guide page, across", "", ""},
};

constexpr std::array kMatchTabs{"NextBall", "AutoPlay", "Worm",  "Abandon",
                                "Exit",     "SaveText", "Advice"};
constexpr std::array kConfigurationTabs{
    "FriendlyHomeTeam", "RandomHome",   "FriendlyAwayTeam", "RandomAway",
    "FriendlyVenue",    "RandomVenue",  "FriendlyWeather",  "RandomWeather",
    "FriendlySeason",   "RandomSeason", "RandomSel",        "NoPlayer",
    "OnePlayer",        "TwoPlayer",    "PlayMatch",        "MainMenu"};
constexpr std::array kTossTabs{"ChoseHeads", "ChoseTails",     "TossCoin", "ChoseBat",
                               "ChoseBowl",  "ConfirmBatBowl", "Go",       "Cancel"};
constexpr std::array kMenuTabs{"Friendly", "Competitions", "Careers", "Statistics", "About",
                               "Records",  "Help",         "Exit",    "Options"};
constexpr std::array kOptionsTabs{"DLScrollBar", "CSScrollBar", "SoundCheck", "VolumeSlider",
                                  "CrowdCheck",  "OK",          "Cancel"};
constexpr std::array kQuitTabs{"Yes", "No"};
constexpr std::array kWormTabs{"HomeTeam", "AwayTeam", "Reset"};
constexpr std::array kHelpTabs{"OK", "OpenGuide"};
constexpr std::array kGuideTabs{"GuideContents", "GuideBack", "GuideForward", "GuideFind",
                                "GuideFindNext", "GuideText", "GuideClose"};

constexpr std::array kStatisticsTabs{
    "Australia", "Bangladesh", "Canada",  "Denmark", "England", "Holland",  "India",
    "Ireland",   "Kenya",      "Namibia", "Nepal",   "NZ",      "Pakistan", "Scotland",
    "SA",        "SriLanka",   "UAE",     "USA",     "WI",      "Zimbabwe", "Button1"};
constexpr std::array kSideStatisticsTabs{"WinLossTable", "BestTable",    "CareerTable",
                                         "LastResults",  "ResultsChart", "Button1"};

constexpr std::array kCompetitionTabs{
    "CompFormat",  "CompLegs",     "CompBestOf",    "CompPlayers", "CompSide1",
    "CompSide2",   "CompSides",    "CompStart",     "CompRedraw",  "CompTable",
    "CompBracket", "CompFixtures", "CompLeaders",   "CompResume",  "CompPlay",
    "CompWatch",   "CompSimulate", "CompNextRound", "CompMainMenu"};

constexpr std::array kCareerTabs{
    "CareerName",       "CareerPlayers",  "CareerSide1",    "CareerSide2",    "CareerFirstYear",
    "CareerStart",      "CareerList",     "CareerContinue", "CareerDelete",   "CareerSeason",
    "CareerResume",     "CareerPlay",     "CareerWatch",    "CareerSimulate", "CareerRestOfSeason",
    "CareerNextSeason", "CareerRankings", "CareerAlmanack", "CareerMainMenu"};
constexpr std::array kRankingsTabs{"RankTable", "RankSide", "RankChart", "RankClose"};
constexpr std::array kAlmanackTabs{"AlmanackSeason", "AlmanackPage", "AlmanackExport",
                                   "AlmanackClose"};

constexpr TabChain kTabChains[] = {
    {"FriendlyWatch", kMatchTabs},
    {"ConFriendly", kConfigurationTabs},
    {"TossAndChoose", kTossTabs},
    {"WelcomeMenu", kMenuTabs},
    {"OptionsForm", kOptionsTabs},
    {"VerifyQuit", kQuitTabs},
    {"WormForm", kWormTabs},
    {"StatForm", kStatisticsTabs},
    {"SideStatForm", kSideStatisticsTabs},
    {"HelpBox", kHelpTabs},
    {"Guide", kGuideTabs},
    {"CompForm", kCompetitionTabs},
    {"CareerForm", kCareerTabs},
    {"RankForm", kRankingsTabs},
    {"AlmanackForm", kAlmanackTabs},
};

}  // namespace

std::span<const AccessibleRow> AccessibleRows()
{
    return kRows;
}

std::span<const TabChain> TabChains()
{
    return kTabChains;
}

}  // namespace tidewick
