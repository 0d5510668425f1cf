#include <gtest/gtest.h>

#include "core/setup/TossRules.h"

namespace tidewick {
namespace {

// Coin draws worked out by hand: a reseed at 1000 gives RandomInt(1000) = 379 (heads) and then
// 699; at 5000, 899 (tails) and then 374; at 1450, 500 (the edge), 50 (heads) and then 83.

struct TossTest : ::testing::Test {
    void SetUp() override { toss.FormActivate(); }

    ScriptedClock clock;
    Random random{clock};
    TossState state;
    CoinToss toss;
    MatchHeader header;
};

TEST_F(TossTest, ActivationOffersTheCallAndNothingElse)
{
    const TossControls& c = toss.Controls();
    EXPECT_TRUE(c.CancelEnabled);
    EXPECT_TRUE(c.HeadsEnabled && c.TailsEnabled && c.TossCoinEnabled);
    EXPECT_FALSE(c.HeadsSelected || c.TailsSelected);
    EXPECT_FALSE(c.BatOrBowlEnabled || c.BatEnabled || c.BowlEnabled || c.GoEnabled);
    EXPECT_FALSE(c.BatSelected || c.BowlSelected);
    EXPECT_TRUE(c.ConfirmBatBowlEnabled);
    EXPECT_FALSE(c.ConfirmUsable());
    EXPECT_EQ(c.DisplayCoin, "");
    EXPECT_EQ(c.DisplayChoice, "");
    EXPECT_EQ(c.BatOrBowlCaption, "Choose which option to take");
    EXPECT_FALSE(toss.ChooseBat());
    EXPECT_FALSE(toss.ConfirmChoice(state));
    EXPECT_FALSE(toss.WriteBattingOrder(header));
}

struct TossCase {
    const char* what;
    int playerCount;
    std::uint32_t clock;
    bool callHeads, callTails;
    int call, draw, result;
    const char* coin;
    const char* caption;  // nullptr: the computer chose
    int choiceDraw;
    const char* choice;
};

TEST_F(TossTest, TheTossAndWhoChooses)
{
    const std::vector<TossCase> cases{
        {"heads called, heads: one player chooses", 1, 1000, true, false, 0, 379, 0, "Heads",
         "Choose which option to take, Player One", -1, ""},
        {"tails called, heads: computer fields", 1, 1000, false, true, 1, 379, 0, "Heads", nullptr,
         699, "field"},
        {"no call loses: computer bats", 1, 5000, false, false, 2, 899, 1, "Tails", nullptr, 374,
         "bat"},
        {"no call loses: player two asked", 2, 5000, false, false, 2, 899, 1, "Tails",
         "Choose which option to take, Player Two", -1, ""},
        {"tails called, tails: player one asked", 2, 5000, false, true, 1, 899, 1, "Tails",
         "Choose which option to take, Player One", -1, ""},
        {"edge of the coin is tossed again", 1, 1450, true, false, 0, 50, 0, "Heads",
         "Choose which option to take, Player One", -1, ""},
    };
    for (const TossCase& c : cases) {
        toss.FormActivate();
        state.ChoiceDraw = -1;
        clock.Set(c.clock);
        if (c.callHeads) {
            toss.CallHeads();
        }
        if (c.callTails) {
            toss.CallTails();
        }
        ASSERT_TRUE(toss.TossCoin(c.playerCount, random, state)) << c.what;
        const TossControls& t = toss.Controls();
        EXPECT_EQ(state.TossCall, c.call) << c.what;
        EXPECT_EQ(state.TossDraw, c.draw) << c.what;
        EXPECT_EQ(state.TossResult, c.result) << c.what;
        EXPECT_EQ(t.DisplayCoin, c.coin) << c.what;
        EXPECT_FALSE(t.CancelEnabled || t.TossCoinEnabled || t.HeadsEnabled || t.TailsEnabled);
        EXPECT_EQ(state.ChoiceDraw, c.choiceDraw) << c.what;
        EXPECT_EQ(t.DisplayChoice, c.choice) << c.what;
        const bool computerChose = c.caption == nullptr;
        EXPECT_EQ(t.GoEnabled, computerChose) << c.what;
        EXPECT_EQ(t.BatOrBowlEnabled, !computerChose) << c.what;
        EXPECT_EQ(t.BatUsable() && t.BowlUsable() && t.ConfirmUsable(), !computerChose);
        if (!computerChose) {
            EXPECT_EQ(t.BatOrBowlCaption, c.caption) << c.what;
        }
    }
}

TEST_F(TossTest, TheChoiceNeedsConfirmingAndCanBeChangedUntilTheStart)
{
    clock.Set(5000);  // tails
    toss.TossCoin(2, random, state);
    EXPECT_FALSE(toss.WriteBattingOrder(header));

    toss.ChooseBat();
    ASSERT_TRUE(toss.ConfirmChoice(state));
    EXPECT_EQ(state.ChoiceDraw, 250);
    EXPECT_EQ(toss.Controls().DisplayChoice, "bat");
    EXPECT_TRUE(toss.Controls().GoEnabled);

    toss.ChooseField();
    ASSERT_TRUE(toss.ConfirmChoice(state));
    EXPECT_EQ(state.ChoiceDraw, 750);
    EXPECT_EQ(toss.Controls().DisplayChoice, "field");

    ASSERT_TRUE(toss.WriteBattingOrder(header));
    EXPECT_EQ(header.Batbowl, "field");
}

TEST_F(TossTest, ConfirmingWithNoOptionTakesTheStoredDraw)
{
    struct Case {
        int stored;
        const char* choice;
    };
    // 0 is what is stored before anything else: "bat". A watched draw of 812 means "bat" to the
    // watched match but "field" here.
    for (const Case& c : {Case{0, "bat"}, Case{812, "field"}, Case{500, "bat"}, Case{499, "bat"}}) {
        toss.FormActivate();
        state.ChoiceDraw = c.stored;
        clock.Set(5000);
        toss.TossCoin(2, random, state);
        ASSERT_TRUE(toss.ConfirmChoice(state));
        EXPECT_EQ(state.ChoiceDraw, c.stored);
        EXPECT_EQ(toss.Controls().DisplayChoice, c.choice) << c.stored;
    }
}

// In a competition the winner's choice is his own side's: the away side's player who wins and
// bats first sends the home side out to field. The friendly's choice speaks for the home side
// whoever makes it.
TEST_F(TossTest, TheWinnerChoosesForHisOwnSideInACompetition)
{
    const TossPlayers series = CompetitionTossPlayers("Series", "Australia", 2, "England", 1);
    EXPECT_EQ(series.Caller, "Australia (Player Two)");
    EXPECT_EQ(series.Other, "England (Player One)");
    struct Case {
        const char* what;
        bool competition;
        std::uint32_t clock;  // 1000 heads, 5000 tails; heads is always called
        bool bat;
        const char* caption;
        const char* choice;
        const char* batbowl;
    };
    for (const Case& c : {
             Case{"caller wins, bats", true, 1000, true,
                  "Choose which option to take, Australia (Player Two)", "bat", "bat"},
             Case{"caller wins, fields", true, 1000, false,
                  "Choose which option to take, Australia (Player Two)", "field", "field"},
             Case{"away player wins, fields", true, 5000, false,
                  "Choose which option to take, England (Player One)", "field", "bat"},
             Case{"away player wins, bats", true, 5000, true,
                  "Choose which option to take, England (Player One)", "bat", "field"},
             Case{"friendly: Player Two bats", false, 5000, true,
                  "Choose which option to take, Player Two", "bat", "bat"},
         }) {
        SCOPED_TRACE(c.what);
        toss.FormActivate(c.competition ? series : TossPlayers{});
        EXPECT_EQ(toss.Controls().CallCaption, c.competition
                                                   ? "Choose Heads or Tails, Australia (Player Two)"
                                                   : "Choose Heads or Tails, Player One");
        EXPECT_EQ(toss.Controls().Played,
                  c.competition ? "the Series match" : "the friendly match");
        EXPECT_EQ(toss.Controls().BatMeaning,
                  c.competition ? "The winner's side bats first" : "The home side bats first");
        EXPECT_EQ(toss.Controls().FieldMeaning,
                  c.competition ? "The winner's side fields first" : "The home side fields first");
        clock.Set(c.clock);
        toss.CallHeads();
        ASSERT_TRUE(toss.TossCoin(2, random, state));
        EXPECT_EQ(toss.Controls().BatOrBowlCaption, c.caption);
        ASSERT_TRUE(c.bat ? toss.ChooseBat() : toss.ChooseField());
        ASSERT_TRUE(toss.ConfirmChoice(state));
        EXPECT_EQ(toss.Controls().DisplayChoice, c.choice);
        ASSERT_TRUE(toss.WriteBattingOrder(header));
        EXPECT_EQ(header.Batbowl, c.batbowl);
    }
}

// One player in a competition has the home side: the computer's choice is told as his lot.
TEST_F(TossTest, TheComputersChoiceInACompetitionIsThePlayersLot)
{
    toss.FormActivate(CompetitionTossPlayers("World Cup", "England", 1, "Kenya", 0));
    EXPECT_EQ(toss.Controls().CallCaption, "Choose Heads or Tails, England (Player One)");
    clock.Set(1000);  // heads, then a choice draw of 699
    toss.CallTails();
    ASSERT_TRUE(toss.TossCoin(1, random, state));
    EXPECT_EQ(toss.Controls().DisplayChoice, "field");
    ASSERT_TRUE(toss.WriteBattingOrder(header));
    EXPECT_EQ(header.Batbowl, "field");
}

TEST_F(TossTest, CancelOnlyBeforeTheTossUntilTheNextActivation)
{
    EXPECT_TRUE(toss.MayCancel());
    clock.Set(1000);
    toss.CallHeads();
    toss.TossCoin(2, random, state);
    EXPECT_FALSE(toss.MayCancel());
    EXPECT_FALSE(toss.TossCoin(2, random, state));  // one toss per activation

    toss.FormActivate();
    EXPECT_TRUE(toss.MayCancel());
    EXPECT_EQ(toss.Controls().DisplayCoin, "");
    EXPECT_FALSE(toss.Controls().HeadsSelected);
    // The group still names the player of the previous toss.
    EXPECT_EQ(toss.Controls().BatOrBowlCaption, "Choose which option to take, Player One");
}

}  // namespace
}  // namespace tidewick
