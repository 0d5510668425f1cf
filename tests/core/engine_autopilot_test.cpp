#include <gtest/gtest.h>

#include <vector>

#include "core/common/Random.h"
#include "core/engine/Autopilot.h"
#include "engine_support.h"

namespace tidewick {
namespace {

struct Boxes {
    int homeBat = 10, homeBowl = 10, awayBat = 10, awayBowl = 10;
    bool operator==(const Boxes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Boxes& b)
{
    return out << "home bat " << b.homeBat << " bowl " << b.homeBowl << ", away bat " << b.awayBat
               << " bowl " << b.awayBowl;
}

struct Situation {
    const char* name;
    int players;
    int firstBat;
    int batting;
    int wickets;  // of the side batting
    int balls;    // of the side batting
    int rate;     // of the side batting
    int required;
    Boxes before;
    std::uint32_t seed;
    Boxes after;
};

// RandomInt(4) as the first draw from these seeds: 0 -> seed 1 -> 0; 45296789 -> 2099557098 ->
// 1; 45296790 -> 2234332911 -> 2.
constexpr std::uint32_t kDraw0 = 0;
constexpr std::uint32_t kDraw1 = 45296789;
constexpr std::uint32_t kDraw2 = 45296790;

constexpr int kOne = 1;    // the away side is steered
constexpr int kWatch = 0;  // both sides are steered
constexpr int kTwo = 2;    // nobody is steered

// Sides: A/F away chasing (first 0, batting 1); B/E home chasing (1, 0); C/H away first (1, 1);
// D/G home first (0, 0).
const std::vector<Situation>& Situations()
{
    static const std::vector<Situation> all = {
        {"A1 behind the rate", kOne, 0, 1, 0, 30, 80, 100, {}, kDraw0, {10, 10, 11, 10}},
        {"A2 ahead of the rate", kOne, 0, 1, 0, 30, 120, 100, {}, kDraw0, {10, 10, 9, 10}},
        {"A before the first chase ball", kOne, 0, 1, 0, 0, 0, 0, {}, kDraw0, {}},
        {"A3 all out against soft bowling",
         kOne,
         0,
         1,
         1,
         30,
         80,
         100,
         {10, 6, 10, 10},
         kDraw1,
         {10, 6, 17, 10}},
        {"A3 not when ahead", kOne, 0, 1, 1, 30, 120, 100, {10, 6, 10, 10}, kDraw1, {10, 6, 9, 10}},
        {"A1 at 20 clamped back",
         kOne,
         0,
         1,
         0,
         30,
         80,
         100,
         {10, 10, 20, 10},
         kDraw0,
         {10, 10, 20, 10}},
        {"B1 home behind", kOne, 1, 0, 0, 30, 50, 100, {}, kDraw0, {10, 10, 10, 11}},
        {"B2 home ahead", kOne, 1, 0, 0, 30, 150, 100, {}, kDraw0, {10, 10, 10, 9}},
        {"C1", kOne, 1, 1, 0, 16, 0, 0, {}, kDraw0, {10, 10, 11, 10}},
        {"C1 not at 15", kOne, 1, 1, 0, 15, 0, 0, {}, kDraw0, {}},
        {"C2", kOne, 1, 1, 1, 44, 0, 0, {}, kDraw0, {10, 10, 11, 10}},
        {"C2 not at 43", kOne, 1, 1, 1, 43, 0, 0, {}, kDraw0, {}},
        {"C3", kOne, 1, 1, 2, 64, 0, 0, {}, kDraw0, {10, 10, 11, 10}},
        {"C4", kOne, 1, 1, 3, 76, 0, 0, {}, kDraw0, {10, 10, 11, 10}},
        {"C5", kOne, 1, 1, 1, 14, 0, 0, {}, kDraw0, {10, 10, 9, 10}},
        {"C5 not at 15", kOne, 1, 1, 1, 15, 0, 0, {}, kDraw0, {}},
        {"C6", kOne, 1, 1, 2, 42, 0, 0, {}, kDraw0, {10, 10, 9, 10}},
        {"C7", kOne, 1, 1, 3, 62, 0, 0, {}, kDraw0, {10, 10, 9, 10}},
        {"C8", kOne, 1, 1, 4, 74, 0, 0, {}, kDraw0, {10, 10, 9, 10}},
        {"C8 not at 75", kOne, 1, 1, 4, 75, 0, 0, {}, kDraw0, {}},
        {"C9", kOne, 1, 1, 1, 20, 0, 0, {10, 6, 10, 10}, kDraw2, {10, 6, 18, 10}},
        {"C10 zero lifted to 1", kOne, 1, 1, 3, 70, 0, 0, {10, 6, 10, 10}, kDraw0, {10, 6, 1, 10}},
        {"C10", kOne, 1, 1, 3, 70, 0, 0, {10, 6, 10, 10}, kDraw2, {10, 6, 2, 10}},
        {"C9 and C10 skip two down",
         kOne,
         1,
         1,
         2,
         50,
         0,
         0,
         {10, 6, 10, 10},
         kDraw2,
         {10, 6, 10, 10}},
        {"D1", kOne, 0, 0, 0, 35, 0, 0, {}, kDraw0, {10, 10, 10, 9}},
        {"D1 not at 34", kOne, 0, 0, 0, 34, 0, 0, {}, kDraw0, {}},
        {"D2", kOne, 0, 0, 1, 55, 0, 0, {}, kDraw0, {10, 10, 10, 9}},
        {"D3", kOne, 0, 0, 2, 70, 0, 0, {}, kDraw0, {10, 10, 10, 9}},
        {"D4", kOne, 0, 0, 0, 27, 0, 0, {}, kDraw0, {10, 10, 10, 11}},
        {"D4 not at 32", kOne, 0, 0, 0, 32, 0, 0, {}, kDraw0, {}},
        {"D5", kOne, 0, 0, 1, 42, 0, 0, {}, kDraw0, {10, 10, 10, 11}},
        {"D5 not at 46", kOne, 0, 0, 1, 46, 0, 0, {}, kDraw0, {}},
        {"D6", kOne, 0, 0, 2, 50, 0, 0, {}, kDraw0, {10, 10, 10, 11}},
        {"D6 not at 57", kOne, 0, 0, 2, 57, 0, 0, {}, kDraw0, {}},
        {"D7", kOne, 0, 0, 1, 11, 0, 0, {}, kDraw0, {10, 10, 10, 11}},
        {"D8", kOne, 0, 0, 2, 29, 0, 0, {}, kDraw0, {10, 10, 10, 11}},
        {"D9", kOne, 0, 0, 3, 40, 0, 0, {}, kDraw0, {10, 10, 10, 18}},
        {"D10", kOne, 0, 0, 4, 10, 0, 0, {}, kDraw0, {10, 10, 10, 20}},
        {"human's boxes only clamped",
         kOne,
         0,
         0,
         0,
         20,
         0,
         0,
         {0, 21, 10, 10},
         kDraw0,
         {1, 20, 10, 10}},
        {"B1 then E1", kWatch, 1, 0, 0, 30, 50, 100, {}, kDraw0, {11, 10, 10, 11}},
        {"E3 after B1", kWatch, 1, 0, 0, 30, 50, 100, {10, 10, 10, 5}, kDraw1, {17, 10, 10, 6}},
        {"E3 sees B1 lift the bowling to 7",
         kWatch,
         1,
         0,
         0,
         30,
         50,
         100,
         {10, 10, 10, 6},
         kDraw1,
         {11, 10, 10, 7}},
        {"A2 then F2", kWatch, 0, 1, 0, 30, 150, 100, {}, kDraw0, {10, 9, 9, 10}},
        {"G1", kWatch, 0, 0, 0, 16, 0, 0, {}, kDraw0, {11, 10, 10, 10}},
        {"G9 sees D1 drop the bowling to 6",
         kWatch,
         0,
         0,
         0,
         35,
         0,
         0,
         {10, 10, 10, 7},
         kDraw2,
         {18, 10, 10, 6}},
        {"H9 after C", kWatch, 1, 1, 3, 70, 0, 0, {}, kDraw0, {10, 18, 10, 10}},
        {"C10 reads the bowling before H9",
         kWatch,
         1,
         1,
         3,
         70,
         0,
         0,
         {10, 5, 10, 10},
         kDraw2,
         {10, 18, 2, 10}},
        {"H10", kWatch, 1, 1, 4, 10, 0, 0, {}, kDraw0, {10, 20, 9, 10}},
        {"two players: clamp only",
         kTwo,
         0,
         1,
         0,
         30,
         80,
         100,
         {0, 25, -3, 21},
         kDraw0,
         {1, 20, 1, 20}},
        {"two players: soft bowling ignored",
         kTwo,
         0,
         1,
         1,
         30,
         80,
         100,
         {10, 6, 10, 10},
         kDraw1,
         {10, 6, 10, 10}},
    };
    return all;
}

Match MatchIn(const Situation& s)
{
    Match match = testing::PreparedMatch();
    match.PlayerCount = s.players;
    match.FirstBatSide = s.firstBat;
    match.BattingSide = s.batting;
    SideScoreboard& board = match.Side(s.batting);
    board.Wickets = s.wickets;
    board.Balls = s.balls;
    board.RunRate = s.rate;
    match.RunRateReq = s.required;
    match.Side(kHome).BatAgg = s.before.homeBat;
    match.Side(kHome).BowlAgg = s.before.homeBowl;
    match.Side(kAway).BatAgg = s.before.awayBat;
    match.Side(kAway).BowlAgg = s.before.awayBowl;
    return match;
}

TEST(EngineAutopilot, EachSituationSteersItsBoxesThenAllAreClamped)
{
    for (const Situation& s : Situations()) {
        Match match = MatchIn(s);
        ScriptedClock clock;
        Random random(clock);
        random.SetSeed(s.seed);
        SteerAggression(match, random);
        ClampAggression(match);
        const Boxes after{match.Side(kHome).BatAgg, match.Side(kHome).BowlAgg,
                          match.Side(kAway).BatAgg, match.Side(kAway).BowlAgg};
        EXPECT_EQ(after, s.after) << s.name;
    }
}

// The autopilot draws after the press's seven opening draws and before the four factor draws.
// Clock at 3 ms: draws 1-7 open the press, draw 8 is RandomInt(4) = 3 for rule A3, and draws
// 9-12 are the reals 0.53254458, 0.39468894, 0.26035787, 0.26211986.
TEST(EngineAutopilot, RuleDrawsSitBetweenThePressDrawsAndTheFactors)
{
    Match match = testing::PreparedMatch();
    match.PlayerCount = 1;
    match.FirstBatSide = kHome;
    testing::SetInnings(match, kAway, 30, 1, 10);
    match.Side(kHome).Total = 100;
    match.RunRateReq = 180;
    match.Side(kHome).BatAgg = 10;
    match.Side(kHome).BowlAgg = 5;
    match.Side(kAway).BatAgg = 10;
    match.Side(kAway).BowlAgg = 10;
    testing::PressAt(match, 3);
    EXPECT_EQ(match.Side(kAway).BatAgg, 19);
    EXPECT_DOUBLE_EQ(match.AwayBatAggression, 19);
    EXPECT_DOUBLE_EQ(match.HomeBowlAggression, 5);
    EXPECT_NEAR(match.HomeBatFactor, 1.006508916988969, 1e-12);
    EXPECT_NEAR(match.HomeBowlFactor, 0.978937788726762, 1e-12);
    EXPECT_NEAR(match.AwayBatFactor, 0.9089359924662859, 1e-12);
    EXPECT_NEAR(match.AwayBowlFactor, 0.9048479444347323, 1e-12);
}

}  // namespace
}  // namespace tidewick
