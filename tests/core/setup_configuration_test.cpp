/*
 * These tests cover the choices made for a friendly match and their hand-over to the match itself.
 * FriendlyConfiguration holds the selections; picks and random draws change them and then apply
 * rules that keep venue, weather and season coherent. HandOverToMatch turns them into a date, a
 * temperature, header texts and the next window. Results depend on the generator's seed, so the
 * tests fix it through the scripted clock or directly with SetSeed before acting, and a change in
 * the number or order of draws alters the expected values.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"

namespace tidewick {
namespace {

// Draw sequences in these tests were worked out by hand from the generator's rule
// (seed := seed * 134775813 + 1 mod 2^32, RandomInt(n) = seed * n / 2^32).

enum Team { kAustralia = 0, kEngland = 4, kPakistan = 12, kUsa = 17 };
// The values here and in the neighbouring enums are positions in the fixed lists. Barbados and
// Majorca are the overseas venues, where snow is not allowed to stay.
enum Place { kCleethorpes = 1, kFiley = 2, kSkegness = 6, kBarbadosVenue = 8, kMajorca = 9 };
enum Weather { kSunny = 0, kFine = 1, kCloudy = 2, kOvercast = 3, kWindy = 4, kRainy = 5 };

// The clock must be declared before the generator, which is built from it. Each test gets a fresh
// set of these objects, but cases looped inside one test share them.
struct ConfigurationTest : ::testing::Test {
    ScriptedClock clock;
    Random random{clock};
    FriendlyConfiguration config;
    Match match;
    TossState toss;
};

TEST_F(ConfigurationTest, StartsWithEnglandAgainstAustraliaAtCleethorpes)
{
    const FriendlySelections& s = config.Selections();
    EXPECT_EQ(TeamList[static_cast<std::size_t>(s.HomeTeam)], "England");
    EXPECT_EQ(TeamList[static_cast<std::size_t>(s.AwayTeam)], "Australia");
    EXPECT_EQ(VenueList[static_cast<std::size_t>(s.Venue)].ListText, "Cleethorpes");
    EXPECT_EQ(WeatherList[static_cast<std::size_t>(s.Weather)], "Sunny");
    EXPECT_EQ(SeasonList[static_cast<std::size_t>(s.Season)], "Summer");
    EXPECT_EQ(s.PlayerCount, 1);
}

TEST_F(ConfigurationTest, PickingTheOtherListsSideRedrawsAmongTheFirstTwelve)
{
    clock.Set(1000);  // reseed 1000: RandomInt(12) gives 4
    // Australia is already the away side, so the home side is drawn anew and the away list stays
    // as it was. The draw for seed 1000 is about 0.38 x 12 = 4.56, cut to 4.
    config.PickHomeTeam(kAustralia, random);
    EXPECT_EQ(config.Selections().HomeTeam, kEngland);
    EXPECT_EQ(config.Selections().AwayTeam, kAustralia);

    clock.Set(777);  // reseed 777: 4 (still England, drawn again), then 8
    config.PickAwayTeam(kEngland, random);
    EXPECT_EQ(config.Selections().AwayTeam, 8);
    EXPECT_EQ(config.Selections().HomeTeam, kEngland);

    // Position 17 lies outside the twelve sides a redraw can reach, but a direct pick may take any
    // side that differs from the other list's.
    config.PickAwayTeam(kUsa, random);  // a different side is simply taken
    EXPECT_EQ(config.Selections().AwayTeam, kUsa);
    EXPECT_EQ(random.Seed(), 777u);  // reseeded though nothing was drawn
}

// One pick and its result: the selections before it, the method to call with the picked position,
// and the venue, weather and season that must follow. The selections are listed as home, away,
// venue, weather, season, player count.
struct RuleCase {
    const char* what;
    FriendlySelections before;
    void (FriendlyConfiguration::*pick)(int, Random&);
    int picked;
    int venue, weather, season;
};

TEST_F(ConfigurationTest, CoherenceRulesOnEveryPick)
{
    using C = FriendlyConfiguration;
    // With seed 0 the next RandomInt(7) draws are 0 and 0: Sunny at the first redraw.
    const std::vector<RuleCase> cases{
        {"snow at home means winter",
         {4, 0, kSkegness, kSunny, kSummer, 1},
         &C::PickWeather,
         kSnowy,
         kSkegness,
         kSnowy,
         kWinter},
        {"no other season while snowy",
         {4, 0, kFiley, kSnowy, kWinter, 1},
         &C::PickSeason,
         kSpring,
         kFiley,
         kSnowy,
         kWinter},
        {"snow overseas is redrawn, winter stays",
         {4, 0, kFiley, kSnowy, kWinter, 1},
         &C::PickVenue,
         kMajorca,
         kMajorca,
         kSunny,
         kWinter},
        {"snow in Barbados: redrawn, then summer",
         {4, 0, kFiley, kSnowy, kWinter, 1},
         &C::PickVenue,
         kBarbadosVenue,
         kBarbadosVenue,
         kSunny,
         kSummer},
        {"snow picked in Majorca",
         {4, 0, kMajorca, kRainy, kAutumn, 1},
         &C::PickWeather,
         kSnowy,
         kMajorca,
         kSunny,
         kWinter},
        {"any season in Barbados is summer",
         {4, 0, kBarbadosVenue, kFine, kSummer, 1},
         &C::PickSeason,
         kAutumn,
         kBarbadosVenue,
         kFine,
         kSummer},
        {"plain pick untouched",
         {4, 0, kMajorca, kWindy, kSummer, 1},
         &C::PickSeason,
         kSpring,
         kMajorca,
         kWindy,
         kSpring},
    };
    // The rules act in a fixed order, which the expected seasons reveal: snow first sets winter,
    // then an overseas venue redraws the snow, then Barbados forces summer. That is why snow
    // picked in Majorca in autumn ends as Sunny in winter, and why a move from snowy Filey to
    // Barbados ends in summer.
    for (const RuleCase& c : cases) {
        // Reset for each case, since a redraw in an earlier one would have moved the seed on.
        random.SetSeed(0);
        config.SetSelections(c.before);
        (config.*c.pick)(c.picked, random);
        const FriendlySelections& s = config.Selections();
        EXPECT_EQ(s.Venue, c.venue) << c.what;
        EXPECT_EQ(s.Weather, c.weather) << c.what;
        EXPECT_EQ(s.Season, c.season) << c.what;
    }
}

TEST_F(ConfigurationTest, RandomSelectionsDrawEverythingThenApplyTheRules)
{
    struct Case {
        std::uint32_t clock;
        FriendlySelections after;
    };
    // 0: home 0, away 0 drawn again as 17, venue 2, weather 1, season 2.
    // 196: home 3, away 12, Majorca, snowy redrawn to Overcast, winter after R1.
    // 210: home 11, away 5, Skegness, snowy, season forced to winter.
    // 266: home 6, away 14, Barbados, snowy redrawn to Rainy, summer after R3.
    for (const Case& c : {Case{0, {0, kUsa, kFiley, kFine, kAutumn, 2}},
                          Case{196, {3, kPakistan, kMajorca, kOvercast, kWinter, 2}},
                          Case{210, {11, 5, kSkegness, kSnowy, kWinter, 2}},
                          Case{266, {6, 14, kBarbadosVenue, kRainy, kSummer, 2}}}) {
        clock.Set(c.clock);
        // The number of players is not part of the random selection, so the 2 set here must still
        // be there afterwards.
        config.SetPlayerCount(2);
        config.MakeRandomSelection(random);
        EXPECT_EQ(config.Selections(), c.after) << c.clock;
    }
}

TEST_F(ConfigurationTest, SingleRandomButtons)
{
    // The steps below build on each other: the snow set here has to last until the season draw,
    // and only the final weather draw removes it.
    config.SetSelections({kEngland, kAustralia, kCleethorpes, kSnowy, kSummer, 1});
    clock.Set(0);  // RandomInt(12) from seed 0 gives 0: Blackpool, a home venue
    config.DrawVenue(random);
    // No R1 here: the incoherent Summer set from outside is left alone at a home venue.
    EXPECT_EQ(config.Selections().Venue, 0);
    EXPECT_EQ(config.Selections().Season, kSummer);

    clock.Set(0);  // RandomInt(20): 0 (Australia, the away side, drawn again), 0, then 17
    // This button draws from all twenty sides, unlike the redraw after a pick, and repeats while
    // the result equals the away side.
    config.DrawHomeTeam(random);
    EXPECT_EQ(config.Selections().HomeTeam, kUsa);

    clock.Set(0);  // RandomInt(4) from seed 0 gives 0: Spring, but snow puts Winter back
    config.DrawSeason(random);
    EXPECT_EQ(config.Selections().Season, kWinter);

    clock.Set(0);  // RandomInt(7) from seed 0 gives 0: Sunny
    config.DrawWeather(random);
    EXPECT_EQ(config.Selections().Weather, kSunny);
}

// The generator's seed, the season and the number of players, followed by what the hand-over must
// write. A choiceDraw of -1 means that no choice was drawn.
struct HandOnCase {
    std::uint32_t seed;
    int season;
    int playerCount;
    const char* date;
    const char* temperature;
    int month;
    int choiceDraw;
    const char* batbowl;
};

TEST_F(ConfigurationTest, PlayMatchWritesTheHeaderFromItsDraws)
{
    // Worked out by hand from the draws month, temperature, day(s), choice.
    const std::vector<HandOnCase> cases{
        {0, kSummer, 0, "6 June", "16C (61F)", 6, 272, "field"},
        {12345, kWinter, 0, "2 January", "-1C (30F)", 1, 553, "bat"},
        {22, kWinter, 0, "21 February", "-1C (30F)", 2, 45, "field"},
        {99, kSpring, 0, "21 March", "8C (46F)", 3, 166, "field"},
        {4242, kAutumn, 0, "18 September", "9C (48F)", 9, 698, "bat"},
        {136, kSummer, 0, "23 June", "27C (81F)", 6, 500, "bat"},  // 500 bats, by our choice
        {0, kSummer, 2, "6 June", "16C (61F)", 6, -1, "kept"},
    };
    // The last case repeats seed 0 with two players: date and temperature are the same, but
    // nothing is drawn for batting or fielding. In the others a draw below 500 gives "field" and
    // one from 500 up gives "bat".
    for (const HandOnCase& c : cases) {
        config.SetSelections({kPakistan, kEngland, 3, kCloudy, c.season, c.playerCount});
        // The match and the toss state are shared by all cases, so both marks are put back each
        // time. Otherwise a value left by the case before could pass for one written now, or hide
        // that nothing was written.
        match.Header.Batbowl = "kept";
        toss.ChoiceDraw = -1;
        // HandOverToMatch goes on from the current seed and does not reseed from the clock, so
        // setting the seed here decides its draws.
        random.SetSeed(c.seed);
        const PlayMatchOutcome outcome = config.HandOverToMatch(match, random, toss);

        const MatchHeader& h = match.Header;
        EXPECT_EQ(h.DateDisplayed, c.date) << c.seed;
        EXPECT_EQ(h.TempDisplayed, c.temperature) << c.seed;
        EXPECT_EQ(config.Config().MonthNumber, c.month) << c.seed;
        EXPECT_EQ(toss.ChoiceDraw, c.choiceDraw) << c.seed;
        EXPECT_EQ(h.Batbowl, c.batbowl) << c.seed;
        EXPECT_EQ(match.PlayerCount, c.playerCount);
        // Without human players the match goes straight to the venue screen; with them the coin
        // toss comes first.
        EXPECT_EQ(outcome.Next,
                  c.playerCount == 0 ? NextWindow::VenueScreen : NextWindow::CoinToss);
        EXPECT_EQ(outcome.VenueIndex, 3);
        EXPECT_EQ(h.FriendlyHomeTeamDisplayed, "Pakistan");
        EXPECT_EQ(h.FriendlyAwayTeamDisplayed, "England");
        EXPECT_EQ(h.MatchTeams, "Pakistan vs England");
        EXPECT_EQ(h.VenueDisplayed, "Gt Yarmouth");
        EXPECT_EQ(h.WeatherDisplayed, "Cloudy");
    }
}

// Takes months 1 to 12; entry 0 only fills the unused place. February has 28 days, so a 29
// February would fail the date check.
int MonthLength(int month)
{
    static constexpr int kLengths[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month];
}

TEST_F(ConfigurationTest, DatesAndTemperaturesStayInTheirSeason)
{
    struct Range {
        std::set<int> months;
        int low, high;
    };
    const std::map<int, Range> ranges{{kSpring, {{3, 4, 5}, 7, 15}},
                                      {kSummer, {{6, 7, 8}, 16, 28}},
                                      {kAutumn, {{9, 10, 11}, 6, 13}},
                                      {kWinter, {{12, 1, 2}, -3, 5}}};
    // Days are collected across all the seasons and checked at the end, while the set of
    // temperatures starts empty for each season.
    std::map<int, std::set<int>> daysSeen;
    std::map<int, std::string> fahrenheitSeen;
    for (const auto& [season, range] : ranges) {
        std::set<int> temperatures;
        for (std::uint32_t ms = 0; ms < 6000; ++ms) {
            // The steps spread 6000 seeds over clock values from 0 to 86,319,611 ms, just under 24
            // hours and well inside 32 bits.
            clock.Set(ms * 14389u);
            random.Reseed();
            config.SetSelections({0, 1, 0, kSunny, season, 1});
            config.HandOverToMatch(match, random, toss);
            const FriendlyConfig& c = config.Config();
            ASSERT_TRUE(range.months.contains(c.MonthNumber)) << c.MonthNumber;
            ASSERT_GE(c.MatchDay, 1);
            ASSERT_LE(c.MatchDay, MonthLength(c.MonthNumber)) << c.MonthName;
            ASSERT_EQ(match.Header.DateDisplayed,
                      std::to_string(c.MatchDay) + " " + std::string(c.MonthName));
            daysSeen[c.MonthNumber].insert(c.MatchDay);
            temperatures.insert(c.TemperatureC);
            fahrenheitSeen[c.TemperatureC] = match.Header.TempDisplayed;
        }
        EXPECT_EQ(*temperatures.begin(), range.low);
        EXPECT_EQ(*temperatures.rbegin(), range.high);
        // Whole numbers with the right lowest and highest value and the right count leave no gaps.
        // For summer that is 28 - 16 + 1 = 13 temperatures.
        EXPECT_EQ(static_cast<int>(temperatures.size()), range.high - range.low + 1);
    }
    for (int month = 1; month <= 12; ++month) {
        // The days were already held between 1 and the month's length, so a full count means that
        // every day of the month came up.
        EXPECT_EQ(static_cast<int>(daysSeen[month].size()), MonthLength(month)) << month;
    }
    // Below zero the same rounding applies: -3 x 1.8 + 32 = 26.6, and adding 0.5 gives 27.1, cut
    // to 27.
    EXPECT_EQ(fahrenheitSeen[-3], "-3C (27F)");
    EXPECT_EQ(fahrenheitSeen[5], "5C (41F)");
    EXPECT_EQ(fahrenheitSeen[12], "12C (54F)");
    EXPECT_EQ(fahrenheitSeen[28], "28C (82F)");
    EXPECT_EQ(fahrenheitSeen[16], "16C (61F)");  // 60.8 + 0.5 truncates to 61
}

}  // namespace
}  // namespace tidewick
