#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/career/CareerSeasons.h"
#include "core/career/CareerToss.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

constexpr int kAustralia = 0;
constexpr int kEngland = 4;
constexpr std::uint32_t kNoon = 43200000;

// The first season's first round of series (the ring worked by hand in the calendar's tests):
// Australia host Zimbabwe, England host Sri Lanka.
constexpr int kAustraliaZimbabwe = 0;
constexpr int kEnglandSriLanka = 4;

// In a career of two players, England's (Player One) and Australia's (Player Two), a series holds
// only the players whose sides play in it; each is still named by his number in the career.
TEST(CareerToss, NamesEachPlayerByHisNumberInTheCareer)
{
    struct Case {
        const char* what;
        std::vector<int> players;
        int event;
        int matchHome;
        const char* caller;
        const char* other;
    };
    for (const Case& c : {
             Case{"Player Two's side alone",
                  {kEngland, kAustralia},
                  kAustraliaZimbabwe,
                  kHome,
                  "Australia (Player Two)",
                  "Zimbabwe"},
             Case{"Player Two's side alone, at the window's away side",
                  {kEngland, kAustralia},
                  kAustraliaZimbabwe,
                  kAway,
                  "Zimbabwe",
                  "Australia (Player Two)"},
             Case{"Player One's side alone",
                  {kEngland, kAustralia},
                  kEnglandSriLanka,
                  kHome,
                  "England (Player One)",
                  "Sri Lanka"},
             Case{"the players chosen the other way",
                  {kAustralia, kEngland},
                  kEnglandSriLanka,
                  kHome,
                  "England (Player Two)",
                  "Sri Lanka"},
             Case{"one player",
                  {kAustralia},
                  kAustraliaZimbabwe,
                  kHome,
                  "Australia (Player One)",
                  "Zimbabwe"},
         }) {
        SCOPED_TRACE(c.what);
        const CareerSeasons career({"Two", c.players, 2002}, kNoon);
        const Competition& series = career.Events().at(static_cast<std::size_t>(c.event));
        ASSERT_EQ(series.Fixtures().front().Teams[kHome],
                  c.event == kAustraliaZimbabwe ? kAustralia : kEngland);
        const TossPlayers players = CareerToss(career, {c.event, 0}, c.matchHome);
        EXPECT_EQ(players.Caller, c.caller);
        EXPECT_EQ(players.Other, c.other);
        EXPECT_EQ(players.Played, "the Series match");
        EXPECT_TRUE(players.WinnerChoosesForOwnSide);
    }
}

// A World Cup holds both players whatever its fixture: a group match of Player Two's side
// against a computer's side names him Player Two too.
TEST(CareerToss, NamesPlayerTwoInAWorldCupMatchWithoutPlayerOne)
{
    const CareerSeasons career({"Two", {kEngland, kAustralia}, 2003}, kNoon);
    ASSERT_TRUE(career.HasWorldCup());
    const int worldCup = static_cast<int>(career.Events().size()) - 1;
    const std::vector<Fixture>& fixtures = career.Events().back().Fixtures();
    int checked = 0;
    for (std::size_t fixture = 0; fixture < fixtures.size(); ++fixture) {
        const Fixture& f = fixtures[fixture];
        if (f.Status != Fixture::Ready || (f.Teams[0] != kAustralia && f.Teams[1] != kAustralia) ||
            f.Teams[0] == kEngland || f.Teams[1] == kEngland) {
            continue;
        }
        const int australia = f.Teams[0] == kAustralia ? kHome : kAway;
        const std::string opponent(TeamList[static_cast<std::size_t>(f.Teams[1 - australia])]);
        const TossPlayers players =
            CareerToss(career, {worldCup, static_cast<int>(fixture)}, australia);
        EXPECT_EQ(players.Caller, "Australia (Player Two)");
        EXPECT_EQ(players.Other, opponent);
        EXPECT_EQ(players.Played, "the World Cup match");
        ++checked;
    }
    // Australia's group of five: four matches, one of them perhaps against England.
    EXPECT_GE(checked, 3);
}

}  // namespace
}  // namespace tidewick
