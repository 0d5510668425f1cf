#include "core/setup/MatchStart.h"

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

namespace {

constexpr std::array<double, kWeatherCount> kWeatherFactor{1.23, 1.11, 0.93, 0.97,
                                                           0.83, 0.77, 0.72};

void ResetSideScoreboard(SideScoreboard& side)
{
    for (BattingFigures& batsman : side.Batting) {
        batsman = BattingFigures{};
    }
    for (BowlingFigures& bowler : side.Bowling) {
        bowler = BowlingFigures{};
    }
    side.Total = 0;
    side.Wickets = 0;
    side.Balls = 0;
    side.RunRate = 0;
    side.BatAgg = 10;
    side.BowlAgg = 10;
}

void ResetScoreboard(Match& match)
{
    ResetSideScoreboard(match.Side(kHome));
    ResetSideScoreboard(match.Side(kAway));
    match.RunsNeeded = 0;
    match.RunRateReq = 0;
    match.ChaseWon = false;
}

void ResetInnings(Match& match)
{
    match.BallRuns = 0;
    match.InningsWickets = 0;
    match.InningsTotal = 0;
    match.InningsBalls = 0;
}

void DecideBattingOrder(Match& match)
{
    if (match.Header.Batbowl == "bat") {
        match.FirstBatSide = kHome;
    } else if (match.Header.Batbowl == "field") {
        match.FirstBatSide = kAway;
    }
    match.BattingSide = match.FirstBatSide;
}

void SetDifficulty(Match& match, const Options& options)
{
    match.HomeDifficultyFactor = options.HomeLevelFactor != 0 ? options.HomeLevelFactor : 1.0;
    match.AwayDifficultyFactor = options.AwayLevelFactor != 0 ? options.AwayLevelFactor : 1.0;
}

double RatingsSum(const std::array<Squad, 2>& squads)
{
    double sum = 0;
    for (const Squad& squad : squads) {
        for (double rating : squad.BatRating) {
            sum += rating;
        }
        for (double rating : squad.BowlRating) {
            sum += rating;
        }
    }
    return sum;
}

}  // namespace

AggressionButtons AggressionButtonsFor(int playerCount)
{
    const bool home = playerCount != 0;
    const bool away = playerCount == 2;
    return {home, home, home, home, away, away, away, away};
}

int AttendanceFor(const std::array<Squad, 2>& squads, int temperatureF, double r)
{
    double a = RatingsSum(squads);
    a = a * a;
    a = a + 2.0 * temperatureF;
    a = Truncate(2 * a);
    a = Truncate(0.8 * a + 0.4 * r * a);
    return Truncate(a / 30);
}

double ConditionsFactorFor(std::string_view weather, int temperatureC, double previous)
{
    const auto index = WeatherIndexOf(weather);
    double factor = index ? kWeatherFactor[static_cast<std::size_t>(*index)] : previous;
    if (temperatureC > 18) {
        factor = factor * (1 - (temperatureC - 18) * 0.01);
    }
    if (temperatureC < 12) {
        factor = factor * (1 - (18 - temperatureC) * 0.01);
    }
    return factor;
}

namespace {

// Says which side's file failed and where it is, before what was wrong with it.
void LoadSide(Squad& squad, const SquadFiles& files, int side, const std::string& team)
{
    try {
        LoadSquad(squad, files, team);
    } catch (const Error& e) {
        throw Error(FileErrorText(
            side == kHome ? "Cannot read the home squad" : "Cannot read the away squad",
            files.PathOf(team), e));
    }
}

}  // namespace

AggressionButtons StartMatch(Match& match, Random& random, const Options& options,
                             const std::filesystem::path& startupDir)
{
    return StartMatch(match, random, options, SquadDirectory(startupDir));
}

AggressionButtons StartMatch(Match& match, Random& random, const Options& options,
                             const SquadFiles& squadFiles)
{
    const MatchHeader& header = match.Header;
    match.NextBallEnabled = false;
    LoadSide(match.Squads[kHome], squadFiles, kHome, header.FriendlyHomeTeamDisplayed);
    LoadSide(match.Squads[kAway], squadFiles, kAway, header.FriendlyAwayTeamDisplayed);

    match.InningsCaption[kHome] = header.FriendlyHomeTeamDisplayed + " Innings";
    match.InningsCaption[kAway] = header.FriendlyAwayTeamDisplayed + " Innings";
    match.NameBoxes[kHome] = match.Squads[kHome].PlayerName;
    match.NameBoxes[kAway] = match.Squads[kAway].PlayerName;
    ResetScoreboard(match);
    const AggressionButtons buttons = AggressionButtonsFor(match.PlayerCount);

    match.Attendance = AttendanceFor(match.Squads, header.TemperatureF, random.RandomReal());
    match.Caption = header.FriendlyHomeTeamDisplayed + " vs " + header.FriendlyAwayTeamDisplayed +
                    " from " + header.VenueDisplayed +
                    " - Attendance: " + IntToText(match.Attendance);

    ResetInnings(match);
    match.ConditionsFactor =
        ConditionsFactorFor(header.WeatherDisplayed, header.TemperatureC, match.ConditionsFactor);
    DecideBattingOrder(match);
    match.CommentaryA = header.MatchTeams;
    match.CommentaryB = "Live from " + header.VenueDisplayed;
    SetDifficulty(match, options);
    // Enabled last rather than among the scoreboard's starting values: a start that fails on
    // the way (an attendance beyond any whole number, from absurd ratings) must not leave a
    // half-prepared match playable.
    match.NextBallEnabled = true;
    return buttons;
}

}  // namespace tidewick

namespace tidewick {

void ShowStartFailure(Match& match, const std::string& error)
{
    const Match untouched;
    const std::array<std::string, 2> sides{match.Header.FriendlyHomeTeamDisplayed,
                                           match.Header.FriendlyAwayTeamDisplayed};
    for (const int side : {kHome, kAway}) {
        const auto at = static_cast<std::size_t>(side);
        if (match.InningsCaption[at] == untouched.InningsCaption[at]) {
            match.InningsCaption[at] = sides[at] + " Innings";
        }
    }
    match.CommentaryA = "This match cannot start";
    match.CommentaryB = error;
}

}  // namespace tidewick
