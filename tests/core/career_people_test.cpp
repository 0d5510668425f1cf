/*
 * Tests a career that keeps its own pools of players, from its start through simulated fixtures
 * and winters to its files on disk. Most tests build one in memory with LivingCareer, move it on
 * with SimulateMatches or SimulateSeason, and compare its CareerText with that of a twin or of a
 * career parsed back. Tests that need a data folder fill a scratch one with ShipSquadsTo before
 * StartCareer reads it. SimulateSeason stops short of the winter, which FinishSeason brings in
 * memory and CloseSeason brings with the folder's files written. The later tests follow a side's
 * picked five, held as places in its pool, through the file, the winter and damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "core/career/CareerFile.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/common/TextFile.h"
#include "core/people/CareerPeople.h"
#include "core/people/SeasonOfPeople.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "failing_sink.h"
#include "setup_support.h"
#include "shipped_squads.h"

namespace tidewick {
namespace {

using testing::ScratchDir;

const std::filesystem::path kShippedSquads =
    std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets" / "squads";

using testing::ShippedSquads;

// Twelve hours in milliseconds: 12 * 60 * 60 * 1000 = 43200000. A fixed start makes the draws
// repeat, so two careers started from it can be compared byte for byte.
constexpr std::uint32_t kNoon = 43200000;
// India's index in the pools, the picks and the side list. The expected pick lines in the later
// tests spell it as a literal 6, so the two must change together.
constexpr int kIndia = 6;

// StartPools is what makes the career a living one. Without it the career plays from the squad
// files and has no fives of its own to hand over, as the last check on CareerMatchSquads shows.
CareerSeasons LivingCareer(std::uint32_t startMs = kNoon)
{
    CareerSeasons career({"Living", {kIndia}, 2002}, startMs);
    career.StartPools(ShippedSquads());
    return career;
}

// Does not ask whether a fixture is left, so callers keep `matches` within what remains of the
// season.
void SimulateMatches(CareerSeasons& career, int matches)
{
    for (int i = 0; i < matches; ++i) {
        SimulateNextFixture(career, ShippedSquads());
    }
}

// Plays whatever is left, so it may also be called part-way through a season. It leaves the season
// open: callers can still read its matches and set picks before they bring the winter on.
void SimulateSeason(CareerSeasons& career)
{
    while (career.NextFixture()) {
        SimulateNextFixture(career, ShippedSquads());
    }
}

std::string FileBytes(const std::filesystem::path& file)
{
    return ReadFileBytes(file);
}

// Copies the squads straight into `dataDir`, which must exist already. copy_file throws when the
// target is there, so call this once for each folder and before editing a squad in it.
void ShipSquadsTo(const std::filesystem::path& dataDir)
{
    for (const auto& entry : std::filesystem::directory_iterator(kShippedSquads)) {
        std::filesystem::copy_file(entry.path(), dataDir / entry.path().filename());
    }
}

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    LineReader in(bytes);
    while (!in.AtEnd()) {
        lines.push_back(in.ReadLine());
    }
    return lines;
}

// A set, so that comparing two of them asks who played and not in what order they batted.
std::set<std::string> NamesOf(const SideRecord& side)
{
    std::set<std::string> names;
    for (const BattingLine& line : side.Batting) {
        names.insert(line.Name);
    }
    return names;
}

// `five` holds places in `pool`, which are not checked here: each must be below pool.size().
std::set<std::string> NamesOf(const std::vector<CareerPlayer>& pool, const FiveOfPool& five)
{
    std::set<std::string> names;
    for (const std::size_t at : five) {
        names.insert(pool[at].FullName);
    }
    return names;
}

TEST(LivingCareer, StartsFromTheDataFoldersSquadFilesWhichItNeverWrites)
{
    ScratchDir dir;
    ShipSquadsTo(dir.Path());
    // A player's edited squad starts his career: India's opener renamed.
    const std::filesystem::path india = dir.Path() / "India.txt";
    ASSERT_TRUE(std::filesystem::exists(india));
    std::string bytes = FileBytes(india);
    Squad shipped;
    ShippedSquads().Load(shipped, "India");
    // Only the name is spliced out, so the new one may differ in length and the rest of the file
    // stays as shipped. The edit has to be on disk before StartCareer, which reads the squads.
    const std::size_t at = bytes.find(shipped.PlayerName[0]);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, shipped.PlayerName[0].size(), "Edwin Quarrell");
    dir.Write("India.txt", bytes);

    CareerSeasons career = StartCareer(dir.Path(), {"Ann", {kIndia}, 2002}, kNoon);
    const NationPools& pools = *career.People().Pools;
    for (const std::vector<CareerPlayer>& pool : pools.Pools) {
        // The squad file's five and four reserves.
        EXPECT_EQ(pool.size(), 9u);
    }
    EXPECT_EQ(pools.Pools[kIndia][0].FullName, "Edwin Quarrell");
    EXPECT_EQ(pools.Pools[kIndia][1].FullName, shipped.PlayerName[1]);
    // The fifth man's line was not edited, so his rating must match the shipped squad's exactly.
    EXPECT_DOUBLE_EQ(pools.Pools[kIndia][4].Bowling, shipped.BowlRating[4]);

    // Every name given so far is in the names file, as of the first season: 20 sides of 9.
    const std::filesystem::path folder = CareerFolderOf(dir.Path(), "Ann");
    const std::vector<std::string> names = Lines(FileBytes(NamesFileIn(folder)));
    EXPECT_EQ(names.size(), 180u);
    EXPECT_EQ(names.front(), "2002 " + pools.Pools[0][0].FullName);
    for (const std::string& line : names) {
        EXPECT_EQ(line.rfind("2002 ", 0), 0u) << line;
    }

    // Taken after the start and before the first match, so it covers both the playing and the
    // closing of a season. Folders are passed over: only files lying directly in the data folder
    // are held to their old bytes.
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.is_regular_file()) {
            before[entry.path().filename().string()] = FileBytes(entry.path());
        }
    }
    SimulateSeason(career);
    CloseSeason(folder, career);
    for (const auto& [name, was] : before) {
        EXPECT_EQ(FileBytes(dir.Path() / name), was) << name;
    }
    // After it, later debutants are named as of the season they first play.
    const std::vector<std::string> after = Lines(FileBytes(NamesFileIn(folder)));
    const std::vector<std::string> debuts = DebutNames(career.People());
    // The debutants' names go after the opening 180, so the first stands at index 180, and they
    // follow the order DebutNames gives.
    ASSERT_EQ(after.size(), 180u + debuts.size());
    for (std::size_t i = 0; i < debuts.size(); ++i) {
        EXPECT_EQ(after[180 + i], "2003 " + debuts[i]);
    }
}

TEST(LivingCareer, EverySidePlaysTheComputersFiveOrThePlayersOwnPick)
{
    CareerSeasons career = LivingCareer();
    const NationPools& pools = *career.People().Pools;
    // The first fixture's sides by the rule.
    const Fixture first = career.FixtureAt(*career.NextFixture());
    // The fixture had to be read before this call: once it is played, NextFixture gives the one
    // after it.
    SimulateMatches(career, 1);
    ASSERT_EQ(career.People().Season.size(), 1u);
    const MatchRecord& record = career.People().Season[0];
    for (int side = 0; side < 2; ++side) {
        const int team = first.Teams[static_cast<std::size_t>(side)];
        SCOPED_TRACE(team);
        const std::vector<CareerPlayer>& pool = pools.Pools[static_cast<std::size_t>(team)];
        // A record need not list the two sides in the fixture's order, so the side is found by its
        // name.
        const SideRecord& played = record.Sides[0].Team == TeamList[static_cast<std::size_t>(team)]
                                       ? record.Sides[0]
                                       : record.Sides[1];
        EXPECT_EQ(NamesOf(played), NamesOf(pool, PickFive(pool)));
    }

    // The next fixture's home side fields its reserves 5..8 and its player 1: the pick is his.
    const Fixture next = career.FixtureAt(*career.NextFixture());
    const int team = next.Teams[0];
    const std::vector<CareerPlayer>& pool = pools.Pools[static_cast<std::size_t>(team)];
    const FiveOfPool own{5, 6, 7, 8, 0};
    ASSERT_TRUE(IsFiveOfPool(pool, own));
    // Were this pick the same five as the computer's, the checks below would pass even if picks
    // were ignored.
    ASSERT_NE(NamesOf(pool, own), NamesOf(pool, PickFive(pool)));
    career.People().Picks[static_cast<std::size_t>(team)] = own;
    SimulateMatches(career, 1);
    // The season's records are in playing order, so the second match is at index 1.
    const MatchRecord& picked = career.People().Season[1];
    const SideRecord& home = picked.Sides[0].Team == TeamList[static_cast<std::size_t>(team)]
                                 ? picked.Sides[0]
                                 : picked.Sides[1];
    EXPECT_EQ(NamesOf(home), NamesOf(pool, own));
    // The order of a pick is the batting order: with {5, 6, 7, 8, 0}, place 5 opens and place 0
    // bats fifth.
    EXPECT_EQ(home.Batting[0].Name, pool[5].FullName);
    EXPECT_EQ(home.Batting[4].Name, pool[0].FullName);
}

TEST(LivingCareer, TheSquadsHandedWithAMatchAreItsFivesAsTheyStoodAndOutlastTheCareer)
{
    // Both are declared outside the block, whose end destroys the career. What is loaded
    // afterwards must therefore be held by the squads themselves.
    std::shared_ptr<const SquadFiles> handed;
    std::vector<CareerPlayer> india;
    {
        CareerSeasons career = LivingCareer();
        // A copy, since the career's own pool is gone by the time the names are compared.
        india = career.People().Pools->Pools[kIndia];
        ASSERT_TRUE(IsFiveOfPool(india, FiveOfPool{5, 6, 7, 8, 0}));
        career.People().Picks[kIndia] = FiveOfPool{5, 6, 7, 8, 0};
        handed = CareerMatchSquads(career.People());
        // The player's mind changed after the match was asked for is for the next one.
        career.People().Picks[kIndia] = FiveOfPool{0, 1, 2, 3, 4};
    }
    ASSERT_NE(handed, nullptr);
    Squad squad;
    handed->Load(squad, "India");
    // In the pick's order, not the pool's, and from the first pick: the later {0, 1, 2, 3, 4} must
    // not show here.
    const std::array<std::string, kPlayers> picked{india[5].FullName, india[6].FullName,
                                                   india[7].FullName, india[8].FullName,
                                                   india[0].FullName};
    EXPECT_EQ(squad.PlayerName, picked);

    // A career of the squad files hands over none: its matches read the files.
    const CareerSeasons filesCareer({"Files", {kIndia}, 2002}, kNoon);
    EXPECT_EQ(CareerMatchSquads(filesCareer.People()), nullptr);
}

TEST(LivingCareer, TheFileHoldsThePoolsTheSeasonsMatchesAndTheMarksByteForByte)
{
    CareerSeasons career = LivingCareer();
    SimulateMatches(career, 30);
    const std::string text = CareerText(career);
    // The line ends are part of the format: the strings looked for carry CR LF on both sides, so
    // they match whole lines only.
    EXPECT_NE(text.find("\r\npeople 1\r\npools 20\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nseason-matches 30\r\n"), std::string::npos);
    const CareerSeasons read = ParseCareer(text);
    EXPECT_EQ(CareerText(read), text);
    // Equal text alone would miss anything the writer leaves out, so the pools and the matches are
    // compared as values too.
    EXPECT_EQ(read.People().Pools, career.People().Pools);
    EXPECT_EQ(read.People().Season, career.People().Season);

    // Plays on from the 31st match to the season's end, so the marks below come from a whole
    // season.
    SimulateSeason(career);
    career.FinishSeason();
    // A closed season keeps none of its matches, but the marks it set.
    const std::string next = CareerText(career);
    EXPECT_NE(next.find("\r\nseason-matches 0\r\n"), std::string::npos);
    ASSERT_TRUE(career.People().Marks.MostRuns);
    // FinishSeason has already moved the career on, yet a mark keeps the year in which it was set.
    EXPECT_EQ(career.People().Marks.MostRuns->Year, 2002);
    ASSERT_TRUE(career.People().Marks.HighestInnings);
    const CareerSeasons again = ParseCareer(next);
    EXPECT_EQ(CareerText(again), next);
    EXPECT_EQ(again.People().Marks.MostRuns->Who.Name, career.People().Marks.MostRuns->Who.Name);
    EXPECT_EQ(again.People().Marks.HighestInnings->Who.Highest,
              career.People().Marks.HighestInnings->Who.Highest);
}

TEST(LivingCareer, TheWintersReasonsAreKeptInTheFileWithEachPlayersSeason)
{
    CareerSeasons career = LivingCareer();
    // Before the first winter there are no reasons, and the file then has no heading for them at
    // all, not one with a count of 0.
    EXPECT_EQ(CareerText(career).find("\r\nreasons "), std::string::npos);
    SimulateSeason(career);
    // Gathered before FinishSeason, which empties the list of the season's matches that these
    // figures are added up from.
    std::map<std::string, PlayerLine> season;
    for (const PlayerLine& line : PlayersOf(career.People().Season)) {
        season.emplace(line.Name, line);
    }
    // Copied before the winter, which changes ages and may take players out of the pool. Each man
    // here needs a reason, whether or not he stays.
    const std::vector<CareerPlayer> before = career.People().Pools->Pools[kIndia];
    career.FinishSeason();
    const std::vector<WinterReason>& reasons = career.People().LastReasons;
    for (const CareerPlayer& player : before) {
        SCOPED_TRACE(player.FullName);
        const auto reason = std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) {
            return r.FullName == player.FullName;
        });
        ASSERT_NE(reason, reasons.end());
        // Worded with the age he played the season at and what he did in it.
        const std::string age = ": age " + std::to_string(player.Age) + ", ";
        const auto played = season.find(player.FullName);
        // A player who never got a game has no line in the season and counts as 0 runs and 0
        // wickets. A man of 24 with 310 runs is looked for as ": age 24, 310 runs".
        const std::int64_t runs = played == season.end() ? 0 : played->second.Figures.Runs;
        const std::int64_t wickets = played == season.end() ? 0 : played->second.Figures.Wickets;
        EXPECT_EQ(reason->Batting.rfind("batting ", 0), 0u);
        EXPECT_NE(reason->Batting.find(age + std::to_string(runs) + " runs"), std::string::npos)
            << reason->Batting;
        EXPECT_EQ(reason->Bowling.rfind("bowling ", 0), 0u);
        EXPECT_NE(reason->Bowling.find(age + std::to_string(wickets) + " wickets"),
                  std::string::npos)
            << reason->Bowling;
    }

    // Every living player who played has his season in the running totals.
    const std::vector<PlayerLine>& careers = career.People().Careers;
    for (const auto& [name, line] : season) {
        const auto total = std::find_if(careers.begin(), careers.end(),
                                        [&](const PlayerLine& c) { return c.Name == name; });
        // A player of the season may be missing from the running totals, so only those found are
        // compared. After one season a total must equal that season's figures.
        if (total != careers.end()) {
            EXPECT_EQ(total->Figures, line.Figures) << name;
        }
    }
    // Catches an empty list, with which the loop above would have compared nothing.
    EXPECT_FALSE(careers.empty());
    const std::string text = CareerText(career);
    const std::string heading = "\r\nreasons " + std::to_string(reasons.size()) + "\r\n";
    ASSERT_NE(text.find(heading), std::string::npos);
    const CareerSeasons read = ParseCareer(text);
    EXPECT_EQ(read.People().LastReasons, reasons);
    ASSERT_EQ(read.People().Careers.size(), careers.size());
    for (std::size_t i = 0; i < careers.size(); ++i) {
        EXPECT_EQ(read.People().Careers[i].Name, careers[i].Name);
        EXPECT_EQ(read.People().Careers[i].Figures, careers[i].Figures);
    }
    EXPECT_EQ(CareerText(read), text);

    // Only the heading is changed and the reasons under it stay. The first three spoil the count
    // itself. A count of 1 is well formed, but the reader then stops after one reason and meets
    // the second where it wants "end-people".
    const struct {
        const char* to;
        const char* says;
    } damage[] = {
        {"\r\nreasons 0\r\n", "'0' is not a number from 1"},
        {"\r\nreasons many\r\n", "'many' is not a number"},
        {"\r\nreasons 1 2\r\n", "\"reasons\" with 1 value expected"},
        {"\r\nreasons 1\r\n", "\"end-people\" expected"},
    };
    for (const auto& c : damage) {
        SCOPED_TRACE(c.to);
        std::string damaged = text;
        damaged.replace(damaged.find(heading), heading.size(), c.to);
        try {
            // The career read is thrown away: only the error counts, and getting past this call is
            // the failure.
            ParseCareer(damaged);
            ADD_FAILURE() << "read a damaged file";
        } catch (const Error& e) {
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        }
    }
}

TEST(LivingCareer, ADamagedPeopleSectionIsRefusedAtItsLine)
{
    CareerSeasons career = LivingCareer();
    SimulateMatches(career, 2);
    const std::string text = CareerText(career);
    // Each case breaks another rule: a count larger than the matches that follow, a count that is
    // no number, a mark out of its fixed place, and a closing line that is misspelt. With two
    // matches held and 3 promised, the error names match 3.
    const struct {
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"\r\nseason-matches 2\r\n", "\r\nseason-matches 3\r\n", "the season's match 3 is damaged"},
        {"\r\nseason-matches 2\r\n", "\r\nseason-matches x\r\n", "'x' is not a number"},
        {"\r\nmark most-wickets ", "\r\nmark most-runs ", "\"mark most-wickets\" expected"},
        {"\r\nend-people\r\n", "\r\nend-persons\r\n", "\"end-people\" expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string damaged = text;
        const std::size_t at = damaged.find(c.from);
        // If the file's wording changes, this fails here and the case does not run on undamaged
        // text.
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::string(c.from).size(), c.to);
        try {
            ParseCareer(damaged);
            ADD_FAILURE() << "read a damaged file";
        } catch (const Error& e) {
            // rfind with position 0 tests for a prefix: the message has to open with the line's
            // number.
            EXPECT_EQ(e.Message().rfind("line ", 0), 0u) << e.Message();
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        }
    }
}

TEST(LivingCareer, ReplaysByteForByteFromItsClockAndFromItsFolder)
{
    CareerSeasons one = LivingCareer();
    CareerSeasons two = LivingCareer();
    for (int season = 0; season < 2; ++season) {
        SimulateSeason(one);
        SimulateSeason(two);
        // The winter's summaries are compared each season, so a difference shows in the season it
        // arises and not only in the final text.
        EXPECT_EQ(one.FinishSeason(), two.FinishSeason());
    }
    EXPECT_EQ(CareerText(one), CareerText(two));
    EXPECT_NE(CareerText(LivingCareer(kNoon + 1)), CareerText(LivingCareer()));

    // Saved and loaded part-way through each season, the career in its folder goes the same way
    // as the one that never left memory: the names file gives back the names already taken.
    ScratchDir dir;
    ShipSquadsTo(dir.Path());
    CareerSeasons kept = StartCareer(dir.Path(), {"Ann", {kIndia}, 2002}, kNoon);
    const std::filesystem::path folder = CareerFolderOf(dir.Path(), "Ann");
    // The twin starts from the very same state and is never saved or loaded, so any difference
    // later comes from the trip through the folder.
    CareerSeasons memory = kept;
    for (int season = 0; season < 3; ++season) {
        SimulateMatches(kept, 40);
        SaveCareer(folder, kept);
        kept = *LoadCareer(folder).Held;
        // `memory` has not played these 40 matches yet. The names agree all the same, because
        // names are taken at the winter and not during matches.
        EXPECT_EQ(kept.People().Names.Taken(), memory.People().Names.Taken());
        // `kept` plays on from match 41 and `memory` from match 1, so both reach the winter with
        // the whole season played.
        SimulateSeason(kept);
        SimulateSeason(memory);
        CloseSeason(folder, kept);
        memory.FinishSeason();
        kept = *LoadCareer(folder).Held;
        EXPECT_EQ(CareerText(kept), CareerText(memory));
    }
    EXPECT_EQ(kept.People().Names.Taken(), memory.People().Names.Taken());
}

// Every one of the player's matches played in the window instead of simulated, with the results
// the simulated ones had: the winter's development, retirements and debutants and the next
// season's matches are drawn alike, because each played match moved the clock as its simulated
// fixture would have.
TEST(LivingCareer, PlayedMatchesLeaveTheWintersDrawsAsSimulatedOnesDo)
{
    CareerSeasons simulated = LivingCareer();
    CareerSeasons played = simulated;
    int playedMatches = 0;
    // `simulated` leads and `played` follows one fixture behind within each pass, so the same
    // fixture reference is good for both.
    while (const std::optional<SeasonFixtureRef> next = simulated.NextFixture()) {
        const Match match = SimulateNextFixture(simulated, ShippedSquads());
        if (simulated.IsPlayerFixture(*next)) {
            // The simulated match itself is handed in as the played one, so the results are equal
            // and only the way of recording differs.
            RecordPlayedFixture(played, *next, match, kHome, ShippedSquads());
            ++playedMatches;
        } else {
            SimulateNextFixture(played, ShippedSquads());
        }
        // Checked after each fixture, and fatal, so a failure stops at the first fixture that
        // moved the two clocks differently.
        ASSERT_EQ(played.Clock(), simulated.Clock());
    }
    // Makes sure the player's own fixtures did come up; with none, the two careers would have been
    // simulated alike throughout.
    EXPECT_GE(playedMatches, 4);
    EXPECT_EQ(played.FinishSeason(), simulated.FinishSeason());
    EXPECT_EQ(CareerText(played), CareerText(simulated));
    // Goes on into the next season, where a difference left by the winter would show in the
    // matches drawn.
    SimulateMatches(simulated, 20);
    SimulateMatches(played, 20);
    EXPECT_EQ(CareerText(played), CareerText(simulated));
}

TEST(LivingCareer, TheSeasonFileHoldsItsAlmanackPage)
{
    ScratchDir dir;
    CareerSeasons career = LivingCareer();
    SimulateSeason(career);
    const SeasonSummary season = CloseSeason(dir.Path(), career);
    ASSERT_TRUE(career.People().LastPage);
    const AlmanackPage& page = *career.People().LastPage;
    EXPECT_EQ(season.Almanack, PageLines(AlmanackText(page)));
    // The opposite direction of the check above: splitting the page into lines and joining them
    // again must lose nothing.
    EXPECT_EQ(PageText(season.Almanack), AlmanackText(page));
    EXPECT_EQ(LoadSeasons(dir.Path(), career).Seasons, std::vector<SeasonSummary>{season});
    // The page's champions: a line for every series, the rankings a line for every side.
    EXPECT_EQ(page.Champions.size(), season.Series.size());
    EXPECT_EQ(page.Rankings.size(), static_cast<std::size_t>(kTeamCount));
    EXPECT_EQ(page.RunScorers.size(), 5u);
    EXPECT_EQ(page.CricketersOfTheYear.size(), 5u);
    // The first season sets the career's marks without breaking any.
    EXPECT_TRUE(page.RecordsBroken.empty());
    // The page covers all sides together, so the winters are added up over every side before they
    // are compared.
    std::size_t debuts = 0;
    std::size_t retired = 0;
    for (const Winter& winter : career.People().LastWinters) {
        debuts += winter.Debuts.size();
        retired += winter.Retired.size();
    }
    EXPECT_EQ(page.Debuts.size(), debuts);
    EXPECT_EQ(page.Retirements.size(), retired);
    for (const std::vector<CareerPlayer>& pool : career.People().Pools->Pools) {
        EXPECT_GE(pool.size(), kSmallestPool);
        EXPECT_LE(pool.size(), kLargestPool);
    }
}

TEST(LivingCareer, AKillAtAnyPointOfTheWinterLosesNothingAndGivesTheSameDebutants)
{
    ScratchDir data;
    ShipSquadsTo(data.Path());
    const CareerSeasons started = StartCareer(data.Path(), {"Ann", {kIndia}, 2002}, kNoon);
    const std::filesystem::path startedNames = NamesFileIn(CareerFolderOf(data.Path(), "Ann"));
    // `played` is the career just before the winter and `after` is what an undisturbed close makes
    // of it. The first is what a kill may leave behind, the second what every run must reach in
    // the end.
    CareerSeasons played = started;
    SimulateSeason(played);
    CareerSeasons after = played;
    const SeasonSummary season = after.FinishSeason();
    // The budgets are bytes the sink lets through. Were the season's text 2000 bytes and the
    // career's 9000, they would be 0, 1000, 2000, 2001, 6500, 10999 and 11000: nothing, half and
    // all of the season file, one byte more, half the career file, all but its last byte, and
    // everything.
    const std::size_t seasonBytes = SeasonText(season).size();
    const std::size_t careerBytes = CareerText(after).size();
    // Past the season file, the names are written down before the career file is replaced.
    const std::vector<std::size_t> budgets{0,
                                           seasonBytes / 2,
                                           seasonBytes,
                                           seasonBytes + 1,
                                           seasonBytes + careerBytes / 2,
                                           seasonBytes + careerBytes - 1,
                                           seasonBytes + careerBytes};
    for (const std::size_t budget : budgets) {
        SCOPED_TRACE(budget);
        // A folder of its own inside the test's, which takes it away with it.
        const std::filesystem::path folder = data.Path() / ("kill-" + std::to_string(budget));
        SaveCareer(folder, played);
        // The names file as it was at the start is still right, since no winter has passed to add
        // a name.
        std::filesystem::copy_file(startedNames, NamesFileIn(folder));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The kill ends a whole process, so it happens in a child and the parent looks at the
        // files left behind. A child that gets through leaves by _exit, which runs no destructors:
        // ScratchDir's would otherwise remove the folder before the parent has read it.
        if (child == 0) {
            KillingSink sink(budget);
            CareerSeasons mine = played;
            CloseSeason(folder, mine, &sink);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The same clean status is wanted of every child, cut short or not, so a crash by signal
        // is told apart from the kill.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        CareerSeasons loaded = *LoadCareer(folder).Held;
        // Still in 2002, the career file was not replaced: it must be exactly the old career, and
        // closing the season again has to succeed over whatever the first try left. A later year
        // is allowed only when the budget covered both files.
        if (loaded.Year() == 2002) {
            EXPECT_EQ(CareerText(loaded), CareerText(played));
            EXPECT_EQ(loaded.People().Names.Taken(), played.People().Names.Taken());
            CloseSeason(folder, loaded);
        } else {
            EXPECT_GE(budget, seasonBytes + careerBytes);
        }
        EXPECT_EQ(CareerText(loaded), CareerText(after));
        // One season and no more: the second close must not add the same season again.
        EXPECT_EQ(LoadSeasons(folder, loaded).Seasons, std::vector<SeasonSummary>{season});
        EXPECT_EQ(LoadCareer(folder).Held->People().Names.Taken(), after.People().Names.Taken());
    }
}

}  // namespace
}  // namespace tidewick

namespace tidewick {
namespace {

// Unlike NamesOf, keeps the order, so a comparison also covers who bats where.
std::vector<std::string> NamesInOrder(const std::vector<CareerPlayer>& pool, const FiveOfPool& five)
{
    std::vector<std::string> names;
    for (const std::size_t at : five) {
        names.push_back(pool[at].FullName);
    }
    return names;
}

// The five youngest of a pool, the youngest first: nobody retires before 30.
FiveOfPool YoungestFive(const std::vector<CareerPlayer>& pool)
{
    // Places are sorted, not players, because a pick is made of places in the pool. The pool must
    // hold at least five.
    std::vector<std::size_t> order(pool.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Stable, so players of one age keep the pool's order. Ages 30, 22, 27, 22, 35, 24 give the
    // places {1, 3, 5, 2, 0}.
    std::stable_sort(order.begin(), order.end(),
                     [&pool](std::size_t a, std::size_t b) { return pool[a].Age < pool[b].Age; });
    return {order[0], order[1], order[2], order[3], order[4]};
}

std::size_t PlaceOf(const std::vector<CareerPlayer>& pool, const std::string& name)
{
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].FullName == name) {
            return i;
        }
    }
    ADD_FAILURE() << name << " is not in the pool";
    // Place 0 keeps the caller going with a usable index after the failure has been recorded.
    return 0;
}

TEST(PlayersPick, IsKeptInTheFileAndAFileWithoutOneGivesTheComputersPick)
{
    CareerSeasons career = LivingCareer();
    SimulateMatches(career, 3);
    const std::string before = CareerText(career);
    // A file written before picks were kept has no pick line, and reads as every side the
    // computer's.
    EXPECT_EQ(before.find("\r\npick "), std::string::npos);
    const CareerSeasons old = ParseCareer(before);
    for (const std::optional<FiveOfPool>& pick : old.People().Picks) {
        EXPECT_FALSE(pick.has_value());
    }

    career.People().Picks[kIndia] = FiveOfPool{7, 2, 0, 4, 1};
    const std::string text = CareerText(career);
    // The line holds the side's number, here 6 for India, then the five places in batting order.
    // Being followed at once by "end-people" makes it the last of the section.
    EXPECT_NE(text.find("\r\npick 6 7 2 0 4 1\r\nend-people\r\n"), std::string::npos);
    const CareerSeasons read = ParseCareer(text);
    // The parentheses are needed: the macro would otherwise split its arguments at the commas
    // inside the braces.
    EXPECT_EQ(read.People().Picks[kIndia], (FiveOfPool{7, 2, 0, 4, 1}));
    EXPECT_TRUE(read.People().PickDamage.empty());
    EXPECT_EQ(CareerText(read), text);
}

TEST(PlayersPick, LastsThroughTheWinterUntilOneOfTheFiveRetires)
{
    // The winter to come, seen in a copy: the first to take a player of a side other than India
    // into retirement.
    CareerSeasons career = LivingCareer();
    // Each pass moves `career` to the state after the last winter, plays a season, and tries the
    // winter on a copy. When the loop ends, `career` stands just before the winter that retires
    // someone and `foreseen` just after it. The same winter comes again below because its draws
    // repeat from the same state.
    CareerSeasons foreseen = career;
    int losing = -1;
    for (int season = 0; season < 10 && losing < 0; ++season) {
        career = foreseen;
        SimulateSeason(career);
        foreseen = career;
        foreseen.FinishSeason();
        for (int team = 0; team < kTeamCount && losing < 0; ++team) {
            if (team != kIndia &&
                !foreseen.People().LastWinters[static_cast<std::size_t>(team)].Retired.empty()) {
                losing = team;
            }
        }
    }
    ASSERT_GE(losing, 0);
    const auto at = static_cast<std::size_t>(losing);
    const std::vector<CareerPlayer> losingPool = career.People().Pools->Pools[at];
    const std::string retiring = foreseen.People().LastWinters[at].Retired.front().FullName;
    // He opens, and the four youngest of the rest (who are too young to retire) bat after him.
    const std::size_t his = PlaceOf(losingPool, retiring);
    std::vector<CareerPlayer> rest = losingPool;
    // An age beyond any other sorts him last, so the four youngest are chosen from the rest and he
    // is not picked twice.
    rest[his].Age = 1000;
    const FiveOfPool youngest = YoungestFive(rest);
    // The fourth is the oldest of the four used, so if he is under 30 they all are, and only the
    // retiring man can bring this pick down.
    ASSERT_LT(losingPool[youngest[3]].Age, 30);
    const FiveOfPool withHim{his, youngest[0], youngest[1], youngest[2], youngest[3]};
    const std::vector<CareerPlayer> indiaPool = career.People().Pools->Pools[kIndia];
    const FiveOfPool young = YoungestFive(indiaPool);
    ASSERT_LT(indiaPool[young[4]].Age, 30);
    career.People().Picks[at] = withHim;
    career.People().Picks[kIndia] = young;

    career.FinishSeason();

    const CareerPeople& people = career.People();
    ASSERT_TRUE(people.Picks[kIndia].has_value());
    // Compared by name, because places in the pool may shift when others leave or join: the same
    // five can have other numbers after the winter.
    EXPECT_EQ(NamesInOrder(people.Pools->Pools[kIndia], *people.Picks[kIndia]),
              NamesInOrder(indiaPool, young));
    EXPECT_FALSE(people.Picks[at].has_value());
    const std::string side(TeamList[at]);
    EXPECT_EQ(people.FallenPicks,
              std::vector<std::string>{"Your pick of " + side + "'s five no longer stands: " +
                                       retiring + " retired at the winter. " + side +
                                       " play the computer's pick until you pick again."});
    // The next season's file keeps the pick that stood, at its players' new places.
    const CareerSeasons read = ParseCareer(CareerText(career));
    EXPECT_EQ(read.People().Picks[kIndia], people.Picks[kIndia]);
}

TEST(PlayersPick, ADamagedPickCostsOnlyItselfAndIsReportedByFileAndLine)
{
    ScratchDir dir;
    ShipSquadsTo(dir.Path());
    CareerSeasons career = StartCareer(dir.Path(), {"Ann", {kIndia}, 2002}, kNoon);
    const std::filesystem::path folder = CareerFolderOf(dir.Path(), "Ann");
    const std::filesystem::path file = CareerFileIn(folder);
    SimulateMatches(career, 2);
    career.People().Picks[kIndia] = FiveOfPool{7, 2, 0, 4, 1};
    SaveCareer(folder, career);
    std::string damaged = FileBytes(file);
    const std::string line = "\r\npick 6 7 2 0 4 1\r\n";
    // The place found is the CR that ends the line before the pick. With 40 CRs ahead of it, that
    // line is number 41 and the pick is 42, which is why 2 is added to the count.
    const std::size_t at = damaged.find(line);
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, line.size(), "\r\npick 6 7 2 0 4 x\r\n");
    // The pick's line is the one after the CR LFs before it.
    const auto number = std::count(damaged.begin(), damaged.begin() + at, '\r') + 2;
    WriteFileAtomically(file, damaged);

    const CareerOnDisk disk = LoadCareer(folder);

    ASSERT_TRUE(disk.Held.has_value());
    EXPECT_FALSE(disk.Held->People().Picks[kIndia].has_value());
    // The upper bound in the message is the last place in India's pool: nine players give "from 0
    // to 8".
    EXPECT_EQ(disk.PickDamage,
              "The career file " + file.string() + " holds a pick that cannot be read (line " +
                  std::to_string(number) + ": the pick's place 'x' is not a number from 0 to " +
                  std::to_string(career.People().Pools->Pools[kIndia].size() - 1) +
                  "); the file is kept as " + file.string() +
                  ".bak and the computer picks instead until you pick again");
    EXPECT_TRUE(disk.KeptDamage.empty());
    // The backup holds the file as it was found, bad line included, so nothing the player had is
    // lost.
    EXPECT_EQ(FileBytes(CareerBackupOf(file)), damaged);
    // Everything else of the career is as it was, and the file no longer holds the pick.
    career.People().Picks[kIndia].reset();
    // Loading has itself rewritten the file, so it must now equal the career's text without the
    // pick. That is also why the second load has nothing to report.
    EXPECT_EQ(FileBytes(file), CareerText(career));
    EXPECT_TRUE(LoadCareer(folder).PickDamage.empty());
}

// Two lines or three for one side cannot both stand: the side goes to the computer, and each
// line after the first is reported.
TEST(PlayersPick, PicksRepeatedForOneSideLeaveItToTheComputerHoweverManyThereAre)
{
    // Three copies matter as well as two: a reader that merely cleared the pick on meeting a
    // repeat would take the third line for a first one.
    for (const int copies : {2, 3}) {
        SCOPED_TRACE(copies);
        ScratchDir dir;
        ShipSquadsTo(dir.Path());
        CareerSeasons career = StartCareer(dir.Path(), {"Ann", {kIndia}, 2002}, kNoon);
        const std::filesystem::path folder = CareerFolderOf(dir.Path(), "Ann");
        const std::filesystem::path file = CareerFileIn(folder);
        career.People().Picks[kIndia] = FiveOfPool{7, 2, 0, 4, 1};
        SaveCareer(folder, career);
        std::string repeated = FileBytes(file);
        const std::string line = "pick 6 7 2 0 4 1\r\n";
        const std::size_t at = repeated.find(line);
        ASSERT_NE(at, std::string::npos);
        // Counts from 1 because the saved file already holds one such line. Each insertion goes in
        // at the start of that line, so whole lines are added.
        for (int copy = 1; copy < copies; ++copy) {
            repeated.insert(at, line);
        }
        WriteFileAtomically(file, repeated);

        const CareerOnDisk disk = LoadCareer(folder);
        ASSERT_TRUE(disk.Held.has_value());
        EXPECT_FALSE(disk.Held->People().Picks[kIndia].has_value());
        EXPECT_NE(disk.PickDamage.find("a second pick for India"), std::string::npos)
            << disk.PickDamage;
    }
}

}  // namespace
}  // namespace tidewick
