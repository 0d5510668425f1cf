#include <gtest/gtest.h>

#include <vector>

#include "core/competition/Competition.h"
#include "core/competition/CompetitionTable.h"

namespace tidewick {
namespace {

constexpr int kAustralia = 0;
constexpr int kEngland = 4;

// Each match's winner by side, Australia or England, or -1 for a tie.
void Play(Competition& series, const std::vector<int>& winners)
{
    for (const int winner : winners) {
        const std::vector<int> round = series.CurrentRound();
        ASSERT_EQ(round.size(), 1u);
        const Fixture& f = series.Fixtures()[static_cast<std::size_t>(round.front())];
        FixtureResult result;
        result.Sides[0].Runs = 80;
        result.Sides[1].Runs = 80;
        if (winner >= 0) {
            const int at = f.Teams[0] == winner ? 0 : 1;
            result.Sides[static_cast<std::size_t>(at)].Runs = 90;
            result.Winner = at;
        }
        series.RecordResult(round.front(), result);
    }
}

// Best of three between Australia and England: the score while it runs, then who won it and by
// how much, however the sides took turns at home.
TEST(SeriesText, TheScoreThenWhoWonIt)
{
    struct Case {
        const char* what;
        int bestOf;
        std::vector<int> winners;
        const char* text;
    };
    for (const Case& c : {
             Case{"not begun", 3, {}, "Series: Australia 0, England 0"},
             Case{"one each", 3, {kAustralia, kEngland}, "Series: Australia 1, England 1"},
             Case{"England from behind",
                  3,
                  {kAustralia, kEngland, kEngland},
                  "England win the series 2-1"},
             Case{"Australia in two", 3, {kAustralia, kAustralia}, "Australia win the series 2-0"},
             Case{"a tie and a win", 3, {-1, kEngland, kAustralia}, "The series is drawn 1.5-1.5"},
             Case{"a tie in five",
                  5,
                  {-1, kEngland, kEngland, kEngland},
                  "England win the series 3.5-0.5"},
         }) {
        SCOPED_TRACE(c.what);
        Competition series({&SeriesFormat(), {kAustralia, kEngland}, 1, c.bestOf, {}}, 43200000);
        Play(series, c.winners);
        EXPECT_EQ(series.Format().StandingLine(series), c.text);
    }
}

}  // namespace
}  // namespace tidewick
