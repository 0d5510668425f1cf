#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/competition/CompetitionFile.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/engine/Engine.h"
#include "core/engine/Scoreboard.h"
#include "core/records/Scorecard.h"
#include "core/setup/AggressionControls.h"
#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/Options.h"
#include "core/setup/SquadFile.h"
#include "core/setup/TossState.h"
#include "setup_support.h"
#include "shipped_squads.h"

namespace tidewick {
namespace {

using testing::ShippedSquads;

// A press of a person at the keyboard, a little over the ticker's 3.6 seconds, never the same.
std::uint32_t Gap(int ball)
{
    return 3600 + static_cast<std::uint32_t>(ball * 37 % 991);
}

// Everything a player sees of a match: the scoreboard's fields, the caption, the commentary, the
// scorecard (names, how out, header, attendance) and both worms.
std::string Shown(const Match& match)
{
    std::string shown = match.Caption + "\n" + match.CommentaryA + "\n" + match.CommentaryB + "\n" +
                        ScorecardText(match);
    ForEachScoreboardField(match, [&shown](std::string_view name, const std::string& text) {
        shown += std::string(name) + "=" + text + "\n";
    });
    for (const auto& worm : match.Worm) {
        for (const double runs : worm) {
            shown += std::to_string(runs) + " ";
        }
    }
    return shown;
}

struct Game {
    ScriptedClock clock;
    Random random{clock};
    Match match;
    AggressionButtons buttons;

    Game(int home, int away, int players, std::uint32_t ms) : clock(ms)
    {
        FriendlyConfiguration configuration;
        configuration.SetSelections({home, away, 3, 1, 2, players});
        TossState toss;
        configuration.HandOverToMatch(match, random, toss);
        buttons = StartMatch(match, random, Options{}, ShippedSquads());
    }
    void Ball(int ball)
    {
        BowlBall(match, random);
        clock.Advance(Gap(ball));
    }
};

MatchCheckpoint CheckpointOf(const Game& game, int fixture)
{
    MatchCheckpoint checkpoint;
    checkpoint.Fixture = fixture;
    checkpoint.State = game.match;
    checkpoint.Seed = game.random.Seed();
    // The ticker's colours as its last activation left them: black before the first ball.
    if (!game.match.Ticker.BattingBackColour.empty()) {
        checkpoint.Ticker.TakeFrom(game.match.Ticker);
    }
    return checkpoint;
}

TEST(MatchCheckpoint, ACheckpointResumedGoesOnToTheSameScoreboard)
{
    // Stopped before the first ball, in the first innings, at the change of innings and in the
    // chase; watched, and with a player whose aggression has been moved by hand.
    struct Case {
        int Players;
        bool Chase;  // stopped in the second innings
        int Balls;   // of that innings, bowled before the quit
        int BatUps;
    };
    for (const Case c : {Case{0, false, 0, 0}, Case{0, false, 23, 0}, Case{1, false, 37, 3},
                         Case{0, true, 0, 0}, Case{1, true, 14, 9}}) {
        SCOPED_TRACE(::testing::Message() << c.Players << " players, " << c.Balls << " balls");
        Game played(4, 7, c.Players, 43200000);
        for (int i = 0; i < c.BatUps; ++i) {
            AggressionUp(played.match, played.buttons, AggressionBox::HomeBat);
        }
        int ball = 0;
        while (c.Chase && played.match.BattingSide == played.match.FirstBatSide) {
            played.Ball(++ball);
        }
        while (played.match.InningsBalls < c.Balls && played.match.NextBallEnabled) {
            played.Ball(++ball);
        }
        ASSERT_TRUE(played.match.NextBallEnabled);
        ASSERT_EQ(played.match.InningsBalls, c.Balls);

        const std::string text = CheckpointText(CheckpointOf(played, 5));
        const MatchCheckpoint loaded = ParseCheckpoint(text);
        EXPECT_EQ(CheckpointText(loaded), text);
        // The buttons a player had come back from the boxes they left.
        EXPECT_EQ(AggressionButtonsOf(loaded.State), played.buttons);
        EXPECT_EQ(Shown(loaded.State), Shown(played.match));

        // The next run: a fresh match and generator, the clock where the quit left it.
        Game resumed(0, 1, 0, 0);
        resumed.match = loaded.State;
        resumed.random.SetSeed(loaded.Seed);
        resumed.buttons = AggressionButtonsOf(loaded.State);
        resumed.clock.Set(played.clock.MillisecondsOfDay());
        while (played.match.NextBallEnabled) {
            ++ball;
            played.Ball(ball);
            resumed.Ball(ball);
            ASSERT_EQ(Shown(resumed.match), Shown(played.match)) << "ball " << ball;
        }
        EXPECT_FALSE(resumed.match.NextBallEnabled);
        EXPECT_EQ(resumed.match.CommentaryB, played.match.CommentaryB);
    }
}

TEST(MatchCheckpoint, TextsOfEveryKindComeBackAsTheyWere)
{
    Game game(0, 1, 0, 1000);
    MatchCheckpoint checkpoint = CheckpointOf(game, 0);
    // A squad author may put almost anything in a name; none of it may end a line of the file.
    checkpoint.State.Squads[0].PlayerName[2] =
        "O\\Brien\x1A\r\n\tthe \x7F"
        "end";
    checkpoint.State.Squads[1].ShortName[4] = " spaced  out ";
    checkpoint.State.CommentaryB.clear();
    const MatchCheckpoint back = ParseCheckpoint(CheckpointText(checkpoint));
    EXPECT_EQ(back.State.Squads[0].PlayerName[2], checkpoint.State.Squads[0].PlayerName[2]);
    EXPECT_EQ(back.State.Squads[1].ShortName[4], " spaced  out ");
    EXPECT_EQ(back.State.CommentaryB, "");
    EXPECT_NE(CheckpointText(checkpoint).find("O\\x5CBrien\\x1A\\x0D\\x0A\\x09the \\x7Fend"),
              std::string::npos);
}

TEST(MatchCheckpoint, ADamagedCheckpointIsRefusedAtItsLine)
{
    Game game(2, 3, 0, 5000);
    game.Ball(1);
    const std::string text = CheckpointText(CheckpointOf(game, 0));
    // The text with the line that starts with `key` given `value`, and that line's number.
    const auto withLine = [&text](const std::string& key, const std::string& value) {
        const std::size_t at = text.find("\r\n" + key + " ") + 2;
        const std::size_t end = text.find("\r\n", at);
        const int line =
            1 + static_cast<int>(
                    std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\r'));
        return std::pair(text.substr(0, at) + value + text.substr(end), line);
    };
    // Each a value the engine could not go on with, or a line this game never writes.
    const std::vector<std::pair<std::string, std::string>> damage{
        {"batting", "batting 2"},
        {"innings-balls", "innings-balls 81"},
        {"home-batting-1", "home-batting-1 inf"},
        {"home-batting-2", "home-batting-2 1e300"},
        {"players", "players zero"},
        {"seed", "seeds 4"},
        {"home-worm", "home-worm 0 1 2"},
        {"home-how-out-1", "home-how-out-1 not\\out"},
    };
    for (const auto& [key, line] : damage) {
        SCOPED_TRACE(line);
        const auto [damaged, number] = withLine(key, line);
        try {
            ParseCheckpoint(damaged, 10);
            ADD_FAILURE() << "parsed";
        } catch (const Error& e) {
            EXPECT_TRUE(e.Message().starts_with("line " + std::to_string(number + 9) + ": "))
                << e.Message();
        }
    }
    // Wickets that the batting side's scoreboard does not show agree with no line alone: the
    // match is refused at its end.
    const auto [wickets, unused] = withLine("innings-wickets", "innings-wickets 4");
    const int last = static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    try {
        ParseCheckpoint(wickets);
        ADD_FAILURE() << "parsed";
    } catch (const Error& e) {
        EXPECT_TRUE(e.Message().starts_with("line " + std::to_string(last) + ": ")) << e.Message();
    }
    for (std::size_t cut = 0; cut + 2 < text.size(); cut += 97) {
        EXPECT_THROW(ParseCheckpoint(text.substr(0, cut)), Error) << cut;
    }
}

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(MatchCheckpoint, KeptWithTheCompetitionAndLostAloneWhenDamaged)
{
    testing::ScratchDir dir;
    const std::filesystem::path file = dir.Path() / "competition.cfg";
    const Competition league({&LeagueFormat(), {4, 7, 9}, 1, 3, {4}}, 43200000);
    const int fixture = league.CurrentRound().front();
    const Fixture& f = league.Fixtures()[static_cast<std::size_t>(fixture)];
    // The player's side is the home side of the window, whichever way round the fixture lists it.
    const int matchHome = f.Teams[0] == 4 ? kHome : kAway;
    Game game(f.Teams[static_cast<std::size_t>(matchHome)],
              f.Teams[static_cast<std::size_t>(Other(matchHome))], 1, 9000);
    for (int ball = 1; ball <= 12; ++ball) {
        game.Ball(ball);
    }
    MatchCheckpoint kept = CheckpointOf(game, fixture);
    kept.MatchHome = matchHome;
    SaveCompetition(file, league, &kept);
    const std::string whole = Bytes(file);
    EXPECT_EQ(whole, CompetitionText(league) + CheckpointText(kept));

    const CompetitionOnDisk disk = LoadCompetitionFile(file);
    ASSERT_TRUE(disk.Held && disk.Kept);
    EXPECT_EQ(CompetitionText(*disk.Held), CompetitionText(league));
    EXPECT_EQ(CheckpointText(*disk.Kept), CheckpointText(kept));
    EXPECT_EQ(disk.KeptDamage, "");

    // A kept match that cannot be read, or is not the fixture it names, costs only itself.
    const std::vector<std::pair<std::string, std::string>> damage{
        {"\r\nfaced", "\r\nfaced"},  // unchanged: only the cut below
        {"\r\nfixture " + std::to_string(fixture) + "\r\n",
         "\r\nfixture " + std::to_string(fixture == 0 ? 1 : 0) + "\r\n"},
        {"\r\nmatch-home ", "\r\nmatch-home x"},
        {"\r\nhome-team ", "\r\nhome-team Nepal"},
    };
    for (std::size_t i = 0; i < damage.size(); ++i) {
        SCOPED_TRACE(i);
        std::string damaged = whole;
        if (i == 0) {
            damaged.resize(whole.size() - 40);
        } else {
            const std::size_t at = damaged.rfind(damage[i].first);
            ASSERT_NE(at, std::string::npos);
            damaged.replace(at, damage[i].first.size(), damage[i].second);
        }
        dir.Write("competition.cfg", damaged);
        const CompetitionOnDisk read = LoadCompetitionFile(file);
        ASSERT_TRUE(read.Held);
        EXPECT_FALSE(read.Kept);
        EXPECT_EQ(CompetitionText(*read.Held), CompetitionText(league));
        EXPECT_NE(read.KeptDamage.find(file.string()), std::string::npos) << read.KeptDamage;
        EXPECT_NE(read.KeptDamage.find("competition.cfg.bak"), std::string::npos);
        EXPECT_EQ(Bytes(dir.Path() / "competition.cfg.bak"), damaged);
        EXPECT_EQ(Bytes(file), CompetitionText(league));
    }
}

}  // namespace
}  // namespace tidewick
