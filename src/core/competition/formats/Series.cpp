/*
 * Plays two sides against each other over a fixed number of matches and stops once the result is
 * settled. LayOut lists the full length at the start; as results come in, NoLongerNeeded picks out
 * the matches that can be dropped, and Contradiction tests a series against the same rule. Scores
 * are kept in half wins, two for a win and one for a tie, in the order of the setup's Sides, so
 * index 0 or 1 means the same side throughout.
 */
#include <algorithm>
#include <cstdlib>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/competition/FormatParts.h"
#include "core/competition/formats/BuiltInFormats.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

constexpr FormatRules kRules{
    .Key = "series",
    .Name = "Series",
    .MinSides = 2,
    .MaxSides = 2,
    .TakesBestOf = true,
    .DefaultSides = 2,
    .ListsEveryResult = true,
    .ClosesEarly = true,
    .GuideSides = "2",
    .GuideHow =
        "best of 3, 5 or 7 matches; a tie is half a win to each side; the series ends as "
        "soon as one side cannot be caught, and is drawn if level after the last match",
};

// Counts the fixtures with status Ready, which NoLongerNeeded and Contradiction both take as the
// matches still to be played.
int ReadyCount(const Competition& series)
{
    return static_cast<int>(
        std::count_if(series.Fixtures().begin(), series.Fixtures().end(),
                      [](const Fixture& fixture) { return fixture.Status == Fixture::Ready; }));
}

class Series final : public CompetitionFormat {
public:
    constexpr Series() : CompetitionFormat(kRules) {}

    void CheckOptions(const CompetitionSetup& setup) const override
    {
        if (setup.BestOf != 3 && setup.BestOf != 5 && setup.BestOf != 7) {
            throw Error("A series is the best of 3, 5 or 7");
        }
    }

    FormatDraw Draw(const CompetitionSetup& setup, const Shuffle&) const override
    {
        return {{setup.Sides}, {}};
    }

    // The sides take turns at home, the first side listed first.
    std::vector<Fixture> LayOut(const CompetitionSetup& setup, const FormatDraw&) const override
    {
        std::vector<Fixture> fixtures;
        for (int i = 0; i < setup.BestOf; ++i) {
            Fixture fixture;
            fixture.Round = i;
            fixture.Stage = "Match " + IntToText(i + 1);
            fixture.Table = 0;
            // i % 2 picks the home side and 1 - i % 2 the other one. The length is odd, so the
            // first side gets the extra home match: in a best of 5 it is at home in matches 1, 3
            // and 5.
            const int home = setup.Sides[static_cast<std::size_t>(i % 2)];
            const int away = setup.Sides[static_cast<std::size_t>(1 - i % 2)];
            fixture.From = {Entrant{Entrant::Team, home, 0}, Entrant{Entrant::Team, away, 0}};
            fixtures.push_back(fixture);
        }
        return fixtures;
    }

    std::optional<int> Champion(const Competition& series) const override
    {
        const std::array<int, 2> halves = series.SeriesHalves();
        // Level scores give no champion, which includes 0-0 before the first match. Otherwise the
        // side ahead at the time of the call is returned, whether or not matches are left.
        if (halves[0] == halves[1]) {
            return std::nullopt;
        }
        return series.Setup().Sides[halves[0] > halves[1] ? 0 : 1];
    }

    // Once one side leads by more than the matches left could give the other, the rest are not
    // played.
    std::vector<int> NoLongerNeeded(const Competition& series) const override
    {
        const std::array<int, 2> halves = series.SeriesHalves();
        const int left = ReadyCount(series);
        std::vector<int> unneeded;
        // Each match left is worth at most two halves to the side behind. In a best of 5, 2-0 is 4
        // halves to 0 with three left, and 4 > 0 + 6 fails, so play goes on; at 3-0, 6 > 0 + 4
        // holds and the last two are dropped. The test is strict because a side that can still
        // draw level is not yet beaten.
        if (halves[0] > halves[1] + 2 * left || halves[1] > halves[0] + 2 * left) {
            for (std::size_t i = 0; i < series.Fixtures().size(); ++i) {
                if (series.Fixtures()[i].Status == Fixture::Ready) {
                    // Positions in Fixtures() are returned and no status is changed here. After
                    // the last match nothing is Ready, so the list is empty even when one side
                    // leads.
                    unneeded.push_back(static_cast<int>(i));
                }
            }
        }
        return unneeded;
    }

    // The running score, then how it ended: "England win the series 2-1".
    std::string StandingLine(const Competition& series) const override
    {
        if (!series.Finished()) {
            return ScoreLine(series);
        }
        const std::array<int, 2> halves = series.SeriesHalves();
        if (halves[0] == halves[1]) {
            return "The series is drawn " + HalvesText(halves[0]) + "-" + HalvesText(halves[1]);
        }
        // The winner's score is put first whichever side was listed first: halves of 2 and 4 make
        // side 1 the winner, by 2-1.
        const std::size_t winner = halves[0] > halves[1] ? 0 : 1;
        return std::string(TeamList[static_cast<std::size_t>(series.Setup().Sides[winner])]) +
               " win the series " + HalvesText(halves[winner]) + "-" +
               HalvesText(halves[1 - winner]);
    }

    // "Series: England 1.5, Australia 0.5"
    std::string ScoreLine(const Competition& series) const override
    {
        const std::array<int, 2> halves = series.SeriesHalves();
        const auto team = [&series](std::size_t side) {
            return std::string(TeamList[static_cast<std::size_t>(series.Setup().Sides[side])]);
        };
        return "Series: " + team(0) + " " + HalvesText(halves[0]) + ", " + team(1) + " " +
               HalvesText(halves[1]);
    }

    std::string OutcomeLine(const Competition& series) const override
    {
        // Until the series is finished this gives the running score, since StandingLine falls back
        // to ScoreLine.
        return StandingLine(series);
    }

    std::string_view DrawnCaption() const override { return "The series is drawn."; }
    std::string_view DrawnSummary() const override { return "Series drawn"; }

    // The full length counts, including matches later marked Unneeded, to agree with the number
    // LayOut creates.
    int FixtureCount(const CompetitionSetup& setup) const override { return setup.BestOf; }

    bool TablesFit(const CompetitionSetup& setup,
                   const std::vector<std::vector<int>>& tables) const override
    {
        return tables.size() == 1 && SharesOutSides(setup, tables);
    }

    int Meetings(const CompetitionSetup& setup) const override { return setup.BestOf; }

    // A series closes once one side cannot be caught, and only then.
    std::optional<std::string> Contradiction(const Competition& series) const override
    {
        const std::array<int, 2> halves = series.SeriesHalves();
        const int lead = std::abs(halves[0] - halves[1]);
        const int ready = ReadyCount(series);
        const auto unneeded = static_cast<int>(
            std::count_if(series.Fixtures().begin(), series.Fixtures().end(),
                          [](const Fixture& f) { return f.Status == Fixture::Unneeded; }));
        const bool closed = unneeded > 0;
        // The unneeded matches are those that were left at the close, so the lead must beat two
        // halves for each and none may still be Ready. A best of 5 closed at 3-0 has a lead of 6
        // against 2 * 2 and passes; closed at 2-0 it has 4 against 2 * 3 and is reported.
        if (closed && (ready > 0 || lead <= 2 * unneeded)) {
            return "the series is closed before it is decided";
        }
        // This is the strict test of NoLongerNeeded seen from the other side: a best of 3 at 2-0
        // with the third match still Ready has 4 > 2. Requiring a Ready match lets a series played
        // to its full length pass.
        if (!closed && ready > 0 && lead > 2 * ready) {
            return "the series goes on after it is decided";
        }
        return std::nullopt;
    }
};

const Series kSeries;

}  // namespace

const CompetitionFormat& SeriesFormat()
{
    return kSeries;
}

}  // namespace tidewick
