/*
 * Bowls matches through MatchSession on a scripted clock and checks what a finished, abandoned or
 * resumed match passes on to the records, the history and a competition. Table builds a match and
 * plays it, while Reached supplies outlets that log their calls. A session is made from a match,
 * its generator and a context; then come Start or Resume, Bowl while InPlay holds, and Complete.
 * The last tests send a whole cup through SimulateFixture and write history files with
 * HistoryKeeper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Error.h"
#include "core/competition/Competition.h"
#include "core/history/HistoryKeeper.h"
#include "core/history/MatchHistory.h"
#include "core/session/MatchSession.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/SquadFile.h"
#include "core/setup/TossState.h"
#include "setup_support.h"

namespace tidewick {
namespace {

constexpr int kAustralia = 0;
constexpr int kEngland = 4;

const SquadSnapshot& Squads()
{
    // Built on the first call and shared by later ones in the same process; it is handed out as
    // const, so the tests can lean on the same players.
    static const SquadSnapshot squads(std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets" /
                                      "squads");
    return squads;
}

// A match as "&Play Match" hands it over: England v Australia at Cleethorpes, watched.
struct Table {
    // 36000000 ms is 10:00 in the morning. The clock must stay declared before random: members are
    // built in this order, and random is built from the clock.
    ScriptedClock clock{36000000};
    Random random{clock};
    Match match;

    Table(int home = kEngland, int away = kAustralia)
    {
        FriendlyConfiguration configuration;
        configuration.SetSelections({home, away, 0, 0, 1, 0});
        TossState toss;
        configuration.HandOverToMatch(match, random, toss);
    }
    // A limit of 12, 20 or 30 leaves a match part way, and the default of 1000 keeps a session
    // that never finishes from hanging the run.
    void PlayOut(MatchSession& session, int balls = 1000)
    {
        for (int ball = 0; ball < balls && session.InPlay(); ++ball) {
            session.Bowl();
            clock.Advance(3600);
        }
    }
};

// Every outlet notes when it was reached, so a test sees the order too.
struct Reached {
    std::vector<std::string> Steps;
    std::vector<MatchRecord> History;

    // The lambdas hold a pointer to this object, so it must outlive the outlets and stay where it
    // is. A second call gives new outlets that write to the same two lists, which is how a
    // repeated Complete would show.
    MatchOutlets Outlets(Competition* held = nullptr)
    {
        MatchOutlets outlets;
        outlets.Records = [this](const Match&) {
            Steps.push_back("records");
            return true;
        };
        outlets.History = [this](const MatchRecord& record) {
            Steps.push_back("history");
            History.push_back(record);
        };
        outlets.Held = held;
        outlets.PlayedAt = [] { return std::string("2027-01-02 10:00"); };
        return outlets;
    }
};

TEST(MatchContext, AFixtureCarriesItsKindHeadingDifficultyAndIdentity)
{
    const Competition cup({&CupFormat(), {0, 1, 2, 3, 4, 5, 6, 7}, 1, 3, {}}, 4000000);
    const int first = cup.CurrentRound().front();
    // kAway names the fixture's side that plays at home in the match, and the last argument asks
    // for neutral difficulty.
    const MatchContext watched = FixtureContext(cup, first, kAway, true);
    EXPECT_EQ(watched.Kind, (MatchKind{"Knock-out Cup", "Quarter-final 1"}));
    EXPECT_EQ(watched.Heading, "Knock-out Cup - Quarter-final 1");
    EXPECT_TRUE(watched.NeutralDifficulty);
    ASSERT_TRUE(watched.Fixture.has_value());
    EXPECT_EQ(*watched.Fixture, (FixtureRef{first, kAway, "cup 8 4000000 #0"}));
    EXPECT_FALSE(watched.IsFriendly());
    EXPECT_FALSE(FixtureContext(cup, first, kHome, false).NeutralDifficulty);

    const MatchContext friendly = FriendlyContext();
    EXPECT_TRUE(friendly.IsFriendly());
    EXPECT_TRUE(friendly.Heading.empty());
    EXPECT_TRUE(friendly.Kind.IsFriendly());
}

TEST(MatchContext, TheIdentityNamesTheFormatTheSidesTheClockAndThePlace)
{
    // An identity is the format, the number of sides, the start time and the fixture. 86399999 is
    // the last millisecond of a day and stays as it is, while 86400007 is a whole day plus 7 and
    // comes out as 7.
    const struct {
        CompetitionSetup Setup;
        std::uint32_t StartMs;
        int Fixture;
        const char* Identity;
    } cases[] = {
        {{&LeagueFormat(), {0, 1, 2}, 1, 3, {}}, 100, 2, "league 3 100 #2"},
        {{&SeriesFormat(), {4, 0}, 1, 5, {}}, 86399999, 0, "series 2 86399999 #0"},
        // The clock is of the day: a start beyond it wraps, as the competition's own clock does.
        {{&CupFormat(), {0, 1}, 1, 3, {}}, 86400000 + 7, 0, "cup 2 7 #0"},
    };
    for (const auto& c : cases) {
        const Competition competition(c.Setup, c.StartMs);
        EXPECT_EQ(FixtureIdentity(competition, c.Fixture), c.Identity);
    }
}

TEST(MatchSession, StartTakesTheDifficultyFromTheContext)
{
    Options options;
    options.SetDifficulty(5);  // 1.2 - 5 * 0.02 for the home side
    // Level 5 gives 1.2 - 0.1 = 1.1, which differs from the neutral 1.0. Level 10 would give 1.0
    // both ways and could not show which of the two Start used.
    for (const bool neutral : {false, true}) {
        Table table;
        MatchContext context = FriendlyContext();
        context.NeutralDifficulty = neutral;
        MatchSession session(table.match, table.random, context);
        session.Start(options, Squads());
        EXPECT_TRUE(session.InPlay());
        EXPECT_DOUBLE_EQ(table.match.HomeDifficultyFactor, neutral ? 1.0 : 1.1) << neutral;
        EXPECT_GT(table.match.Attendance, 0);
    }
}

// The folder holds no squad files, so Start throws. The caller still has the session afterwards,
// and InPlay is what keeps a loop like PlayOut from bowling in it.
TEST(MatchSession, AStartThatFailsLeavesTheMatchUnplayable)
{
    testing::ScratchDir empty;
    Table table;
    MatchSession session(table.match, table.random, FriendlyContext());
    EXPECT_THROW(session.Start(Options{}, SquadDirectory(empty.Path())), Error);
    EXPECT_FALSE(session.InPlay());
}

// Every side the same five, as a squad file would give them.
class OneSquadForAll final : public SquadFiles {
public:
    std::string Bytes(std::string_view) const override
    {
        // Five full names, five short names, ten ratings and two colours, one to a line. The
        // neighbouring literals join into a single string.
        return "Ada Quill\r\nBea Rook\r\nCy Dorn\r\nDi Fenn\r\nEd Lark\r\n"
               "Quill\r\nRook\r\nDorn\r\nFenn\r\nLark\r\n"
               "15\r\n14\r\n12\r\n10\r\n8\r\n5\r\n6\r\n16\r\n17\r\n18\r\nclWhite\r\n$00602010\r\n";
    }
};

TEST(MatchSession, SquadsCarriedInTheContextTakeTheFieldInsteadOfTheFiles)
{
    const std::array<std::string, kPlayers> carried{"Ada Quill", "Bea Rook", "Cy Dorn", "Di Fenn",
                                                    "Ed Lark"};
    testing::ScratchDir empty;
    Table table;
    MatchContext context = FriendlyContext();
    context.Squads = std::make_shared<const OneSquadForAll>();
    MatchSession session(table.match, table.random, context);
    // A folder without squad files would fail the start: it is not read.
    session.Start(Options{}, SquadDirectory(empty.Path()));
    EXPECT_TRUE(session.InPlay());
    EXPECT_EQ(table.match.NameBoxes[kHome], carried);
    EXPECT_EQ(table.match.NameBoxes[kAway], carried);

    // Without any, the files given are the squads.
    Table files;
    MatchSession friendly(files.match, files.random, FriendlyContext());
    friendly.Start(Options{}, Squads());
    // This is the first player in the England file of the source tree, so editing that asset can
    // break the check.
    EXPECT_EQ(files.match.NameBoxes[kHome][0], "Oliver Penhallow");
}

// Complete asks the records first and the history second, and Steps keeps that order. No
// competition is held, so Counted stays false although the match was played out.
TEST(MatchSession, AFriendlyGoesToTheRecordsThenOnceToTheHistory)
{
    Table table;
    MatchSession session(table.match, table.random, FriendlyContext());
    session.Start(Options{}, Squads());
    table.PlayOut(session);
    ASSERT_FALSE(session.InPlay());

    Reached reached;
    const MatchCompletion done = session.Complete(reached.Outlets());
    EXPECT_TRUE(done.RecordSet);
    EXPECT_FALSE(done.Counted);
    EXPECT_TRUE(done.InHistory);
    EXPECT_EQ(reached.Steps, (std::vector<std::string>{"records", "history"}));
    ASSERT_EQ(reached.History.size(), 1u);
    const MatchRecord& record = reached.History[0];
    EXPECT_TRUE(record.Kind.IsFriendly());
    EXPECT_TRUE(record.Origin.Empty());
    EXPECT_EQ(record.PlayedAt, "2027-01-02 10:00");
    EXPECT_EQ(record.Sides[kHome].Team, "England");
    EXPECT_EQ(record.Sides[kHome].Total, table.match.Side(kHome).Total);

    // A second completion (a close after the match was already taken in) does nothing.
    EXPECT_EQ(session.Complete(reached.Outlets()).InHistory, false);
    EXPECT_EQ(reached.Steps.size(), 2u);
}

// Twelve balls leave the match unfinished. Complete still asks the records, but a history entry
// needs a match played to its end.
TEST(MatchSession, AFriendlyLeftPartWayCompetesForRecordsButIsNotHistory)
{
    Table table;
    MatchSession session(table.match, table.random, FriendlyContext());
    session.Start(Options{}, Squads());
    table.PlayOut(session, 12);
    ASSERT_TRUE(session.InPlay());
    Reached reached;
    const MatchCompletion done = session.Complete(reached.Outlets());
    EXPECT_FALSE(done.InHistory);
    EXPECT_EQ(reached.Steps, std::vector<std::string>{"records"});
}

// Members are built from top to bottom and each needs an earlier one: the cup, then its first
// fixture, then a table for that fixture's two teams. googletest makes a new object for each test,
// so a result entered in the cup does not reach the next test. With four sides the first round is
// the semi-finals.
class FixtureSession : public ::testing::Test {
protected:
    Competition cup{{&CupFormat(), {0, 1, 2, 3}, 1, 3, {}}, 500000};
    int fixture = cup.CurrentRound().front();
    Table table{cup.Fixtures()[static_cast<std::size_t>(fixture)].Teams[0],
                cup.Fixtures()[static_cast<std::size_t>(fixture)].Teams[1]};
    Reached reached;
};

// Steps shows only the outlets that log. The cup is updated through Held, so its part is checked
// in the fixture's status and runs instead.
TEST_F(FixtureSession, PlayedToItsEndItCountsAndIsThenWrittenWithItsIdentity)
{
    MatchSession session(table.match, table.random, FixtureContext(cup, fixture, kHome, false));
    session.Start(Options{}, Squads());
    table.PlayOut(session);

    const MatchCompletion done = session.Complete(reached.Outlets(&cup));
    EXPECT_TRUE(done.Counted);
    EXPECT_EQ(reached.Steps, (std::vector<std::string>{"records", "history"}));
    const Fixture& f = cup.Fixtures()[static_cast<std::size_t>(fixture)];
    EXPECT_EQ(f.Status, Fixture::Played);
    EXPECT_EQ(f.Result.Sides[kHome].Runs, table.match.Side(kHome).Total);
    EXPECT_EQ(f.Result.Sides[kAway].Runs, table.match.Side(kAway).Total);
    ASSERT_EQ(reached.History.size(), 1u);
    EXPECT_EQ(reached.History[0].Kind, (MatchKind{"Knock-out Cup", "Semi-final 1"}));
    EXPECT_EQ(reached.History[0].Origin.Fixture, "cup 4 500000 #0");
}

// Setting the Result outlet changes the route: the result and the history record arrive in one
// call, so the receiver can store them together.
TEST_F(FixtureSession, AKeptCompetitionTakesTheResultAndItsRecordInOne)
{
    MatchSession session(table.match, table.random, FixtureContext(cup, fixture, kHome, true));
    session.Start(Options{}, Squads());
    table.PlayOut(session);
    MatchOutlets outlets = reached.Outlets(&cup);
    std::vector<std::pair<int, FixtureResult>> results;
    std::vector<MatchRecord> records;
    outlets.Result = [&](int f, FixtureResult result, const MatchRecord* record) {
        reached.Steps.push_back("result");
        results.emplace_back(f, std::move(result));
        // ASSERT_NE leaves only this lambda, so a null record would not end the test here; the
        // later check for one entry in records catches it.
        ASSERT_NE(record, nullptr);
        records.push_back(*record);
    };
    const MatchCompletion done = session.Complete(outlets);
    EXPECT_TRUE(done.Counted);
    // True although the History outlet was not called, because the record went along with the
    // result.
    EXPECT_TRUE(done.InHistory);
    // The history outlet is left to the competition, and the competition itself to its keeper.
    EXPECT_EQ(reached.Steps, (std::vector<std::string>{"records", "result"}));
    EXPECT_EQ(cup.Fixtures()[static_cast<std::size_t>(fixture)].Status, Fixture::Ready);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, fixture);
    EXPECT_EQ(results[0].second.Sides[kAway].Runs, table.match.Side(kAway).Total);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Origin.Fixture, "cup 4 500000 #0");
    EXPECT_EQ(records[0].Kind.Stage, "Semi-final 1");
}

// kAway tells the session that the fixture's away side is at home in the match, so Complete must
// swap the totals on the way back. If the match ends 80 at home and 75 away, the fixture gets 75
// for its home side and 80 for its away side.
TEST_F(FixtureSession, WithOnePlayerAwayTheFixtureKeepsItsOwnSidesTheRightWayRound)
{
    // The fixture's away side is the player's, so the match window has it at home.
    Table turned{cup.Fixtures()[static_cast<std::size_t>(fixture)].Teams[1],
                 cup.Fixtures()[static_cast<std::size_t>(fixture)].Teams[0]};
    MatchSession session(turned.match, turned.random, FixtureContext(cup, fixture, kAway, false));
    session.Start(Options{}, Squads());
    turned.PlayOut(session);
    session.Complete(reached.Outlets(&cup));
    const Fixture& f = cup.Fixtures()[static_cast<std::size_t>(fixture)];
    EXPECT_EQ(f.Result.Sides[kHome].Runs, turned.match.Side(kAway).Total);
    EXPECT_EQ(f.Result.Sides[kAway].Runs, turned.match.Side(kHome).Total);
}

// The cup is held here too, but a match stopped after twenty balls has no result to enter in it.
TEST_F(FixtureSession, LeftPartWayItDoesNotCountAndItsFixtureStaysToPlay)
{
    MatchSession session(table.match, table.random, FixtureContext(cup, fixture, kHome, false));
    session.Start(Options{}, Squads());
    table.PlayOut(session, 20);
    const MatchCompletion done = session.Complete(reached.Outlets(&cup));
    EXPECT_FALSE(done.Counted);
    EXPECT_EQ(reached.Steps, std::vector<std::string>{"records"});
    EXPECT_EQ(cup.Fixtures()[static_cast<std::size_t>(fixture)].Status, Fixture::Ready);
}

// From ball 30 the same match runs twice: straight on in table, and rebuilt from the checkpoint.
// Equal totals, wickets and balls at the end show that the checkpoint holds what the engine needs
// to go on in the same way.
TEST_F(FixtureSession, AKeptMatchResumesAtItsBallAndEndsAsTheUnbrokenOneDoes)
{
    MatchSession session(table.match, table.random, FixtureContext(cup, fixture, kAway, false));
    session.Start(Options{}, Squads());
    table.PlayOut(session, 30);
    TickerColours ticker;
    ticker.WicketTextColour = 0x123456;
    // Taken before the first match plays on. The colour set just above is there to show that the
    // ticker is kept and brought back with the match.
    const MatchCheckpoint kept = session.Checkpoint(ticker);
    EXPECT_EQ(kept.Fixture, fixture);
    EXPECT_EQ(kept.MatchHome, kAway);
    EXPECT_EQ(kept.Seed, table.random.Seed());
    EXPECT_EQ(kept.Ticker.WicketTextColour, 0x123456u);
    // Read before the next PlayOut moves the clock. Thirty balls shift it by 30 * 3600 = 108000
    // ms, and the second clock has to start from that time.
    const std::uint32_t keptAt = table.clock.MillisecondsOfDay();
    table.PlayOut(session);

    ScriptedClock clock(keptAt);
    Random random(clock);
    // No configuration is handed to this match, so its score can come only from the checkpoint.
    Match resumed;
    TickerColours resumedTicker;
    MatchSession again(resumed, random, FixtureContext(cup, fixture, kAway, false));
    again.Resume(kept, resumedTicker);
    EXPECT_EQ(resumed.Side(resumed.BattingSide).Balls,
              kept.State.Side(kept.State.BattingSide).Balls);
    EXPECT_EQ(resumedTicker.WicketTextColour, 0x123456u);
    // The step of 3600 ms must equal the one in PlayOut, or the two runs would bowl their balls at
    // different times.
    while (again.InPlay()) {
        again.Bowl();
        clock.Advance(3600);
    }
    for (const int side : {kHome, kAway}) {
        EXPECT_EQ(resumed.Side(side).Total, table.match.Side(side).Total);
        EXPECT_EQ(resumed.Side(side).Wickets, table.match.Side(side).Wickets);
        EXPECT_EQ(resumed.Side(side).Balls, table.match.Side(side).Balls);
    }
}

// The game's Simulate and the simulator's competition both go through SimulateFixture; the
// history they keep is the competition's, fixture by fixture.
TEST(SimulatedFixture, EveryCupMatchIsKeptUnderTheCupItsStageAndItsFixture)
{
    Competition cup({&CupFormat(), {0, 1, 2, 3, 4, 5, 6, 7}, 1, 3, {}}, 4000000);
    Reached reached;
    std::vector<int> played;
    // CurrentRound is asked again after each round, and an empty list ends the loop. The round is
    // held as a copy, so results entered during it do not disturb the inner loop. Eight sides give
    // 4 + 2 + 1 = 7 matches.
    for (std::vector<int> round = cup.CurrentRound(); !round.empty(); round = cup.CurrentRound()) {
        for (const int fixture : round) {
            // The cup is passed in directly, so it gets the result although these outlets hold no
            // competition.
            SimulateFixture(cup, fixture, Squads(), reached.Outlets());
            played.push_back(fixture);
        }
    }
    ASSERT_TRUE(cup.Finished());
    ASSERT_EQ(reached.History.size(), 7u);  // four quarter-finals, two semi-finals, the final
    const char* stages[] = {"Quarter-final 1",
                            "Quarter-final 2",
                            "Quarter-final 3",
                            "Quarter-final 4",
                            "Semi-final 1",
                            "Semi-final 2",
                            "Final"};
    for (std::size_t i = 0; i < reached.History.size(); ++i) {
        const MatchRecord& record = reached.History[i];
        EXPECT_EQ(record.Kind, (MatchKind{"Knock-out Cup", stages[i]})) << i;
        EXPECT_EQ(record.Origin.Fixture, "cup 8 4000000 #" + std::to_string(played[i])) << i;
        const Fixture& f = cup.Fixtures()[static_cast<std::size_t>(played[i])];
        EXPECT_EQ(record.Sides[kHome].Team, TeamList[static_cast<std::size_t>(f.Teams[0])]);
        EXPECT_EQ(record.Sides[kHome].Total, f.Result.Sides[kHome].Runs) << i;
        EXPECT_EQ(record.Sides[kAway].Total, f.Result.Sides[kAway].Runs) << i;
    }
    // A simulated fixture has nobody's records to compete with unless it is given them.
    EXPECT_EQ(std::count(reached.Steps.begin(), reached.Steps.end(), "records"), 7);
}

// Four appends do not divide by 3, so with syncEvery 3 the last record falls outside a full group
// when Finish is called. It must be in the file all the same.
TEST(HistoryKeeper, AppendsEveryRecordAndWaitsForTheDiskAsAsked)
{
    for (const int syncEvery : {1, 3}) {
        testing::ScratchDir dir;
        HistoryKeeper keeper(HistoryFileIn(dir.Path()), syncEvery);
        MatchRecord record;
        record.PlayedAt = "2027-01-02 10:00";
        record.Venue = "Filey";
        record.Weather = "Sunny";
        record.Sides[0].Team = "England";
        record.Sides[1].Team = "Kenya";
        for (int i = 0; i < 4; ++i) {
            keeper.Append(record);
        }
        keeper.Finish();
        const HistoryContents read = ReadHistory(keeper.File());
        EXPECT_EQ(read.Records.size(), 4u) << syncEvery;
        EXPECT_TRUE(read.Skipped.empty());
    }
}

TEST(HistoryKeeper, ASyncOfAMissingFileCreatesNothingAndAFailureNamesTheFile)
{
    testing::ScratchDir dir;
    const std::filesystem::path file = HistoryFileIn(dir.Path());
    EXPECT_NO_THROW(SyncHistory(file));
    EXPECT_FALSE(std::filesystem::exists(file));

    // Built outside the try, so a missing folder must not matter before Append. With syncEvery 5
    // the error also has to come from the first append itself, not from a later sync.
    HistoryKeeper keeper(dir.Path() / "missing" / "history.txt", 5);
    try {
        keeper.Append(MatchRecord{});
        FAIL() << "an append into a missing folder went through";
    } catch (const Error& e) {
        EXPECT_NE(e.Message().find("missing/history.txt"), std::string::npos) << e.Message();
    }
}

}  // namespace
}  // namespace tidewick
