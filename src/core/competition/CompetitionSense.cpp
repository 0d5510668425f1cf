/*
 * Searches a competition for the first thing that breaks its format's rules or its own results,
 * and hands it back in words with the line to blame. FindContradiction runs a Checker, whose tests
 * go from the overall shape, through each fixture by itself, to the rules that span fixtures. A
 * failed test throws Found, which ends the run, so later tests can rely on what earlier ones
 * established. The Checker only reads the competition and the lines, through references that must
 * outlive it.
 */
#include "core/competition/CompetitionSense.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "core/common/NumberText.h"
#include "core/competition/CompetitionTable.h"

namespace tidewick {

namespace {

// Carries the contradiction from whichever test fails up to FindContradiction, so the tests
// themselves need no return values to pass along.
struct Found {
    Contradiction What;
};

class Checker {
public:
    Checker(const Competition& competition, const CompetitionLines& lines)
        : c_(competition), lines_(lines), f_(competition.Fixtures())
    {
    }

    // The order matters. CheckFixture looks tables up by number, so the tables are matched to the
    // format first, and CheckRoundRobins reads an entrant's A as a side, which holds only once
    // CheckEntrants has passed every table match.
    void Run()
    {
        CheckShape();
        for (std::size_t i = 0; i < f_.size(); ++i) {
            CheckFixture(i);
        }
        CheckKnockOutTree();
        CheckRoundRobins();
        CheckRounds();
        CheckFormat();
    }

private:
    [[noreturn]] void Fail(int line, std::string what) const
    {
        throw Found{{line, std::move(what)}};
    }
    [[noreturn]] void FailAt(std::size_t fixture, const std::string& what) const
    {
        const int line = fixture < lines_.Fixture.size() ? lines_.Fixture[fixture] : 0;
        Fail(line, "fixture " + IntToText(static_cast<int>(fixture) + 1) + ": " + what);
    }

    bool HasKnockOuts() const { return c_.Rules().KnockOuts; }

    // The format itself says whether the tables fit and how many fixtures these sides make, so a
    // new format needs no change here.
    void CheckShape() const
    {
        const bool right = c_.Format().TablesFit(c_.Setup(), c_.Tables());
        if (!right) {
            Fail(lines_.Tables,
                 "the tables do not share out the sides of a " + std::string(c_.Rules().Name));
        }
        if (static_cast<int>(f_.size()) != c_.Format().FixtureCount(c_.Setup())) {
            Fail(lines_.Fixtures, "a " + std::string(c_.Rules().Name) + " of these sides has " +
                                      IntToText(c_.Format().FixtureCount(c_.Setup())) +
                                      " fixtures, not " + IntToText(static_cast<int>(f_.size())));
        }
    }

    bool InTable(int table, int team) const
    {
        const std::vector<int>& sides = c_.Tables()[static_cast<std::size_t>(table)];
        return std::find(sides.begin(), sides.end(), team) != sides.end();
    }

    // An Unneeded match counts as not played, so a table holding one never becomes complete and
    // its places stay undecided.
    bool TableComplete(int table) const
    {
        return std::none_of(f_.begin(), f_.end(), [table](const Fixture& f) {
            return f.Table == table && f.Status != Fixture::Played;
        });
    }

    // The side an entrant stands for by now, or nothing while it is still to be decided.
    std::optional<int> TeamOf(const Entrant& e) const
    {
        switch (e.From) {
            case Entrant::Team:
                return e.A;
            case Entrant::GroupPlace:
                if (!TableComplete(e.A)) {
                    return std::nullopt;
                }
                // Places count from 1 and the standings from 0: B of 2 reads element 1, the
                // runner-up. The table is computed afresh from the results rather than taken from
                // anything stored.
                return Standings(c_, e.A)[static_cast<std::size_t>(e.B - 1)].Team;
            case Entrant::WinnerOf: {
                // Goes back one step only, to the sides stored in the earlier tie, whose own
                // entrants CheckFixture compares separately. Winner is a position in that tie's
                // Teams, not a side's number.
                const Fixture& earlier = f_[static_cast<std::size_t>(e.A)];
                if (earlier.Status != Fixture::Played || earlier.Result.Winner < 0) {
                    return std::nullopt;
                }
                return earlier.Teams[static_cast<std::size_t>(earlier.Result.Winner)];
            }
        }
        return std::nullopt;
    }

    void CheckEntrants(std::size_t i) const
    {
        const Fixture& f = f_[i];
        if (f.Round < 0 || f.Round >= static_cast<int>(f_.size())) {
            FailAt(i, "round " + IntToText(f.Round + 1) + " is beyond the fixtures");
        }
        // A fixture is either a tie with a negative Table or a table match with a real one; a
        // mixture of the two is refused, as is any tie in a format without knock-outs.
        if (f.KnockOut != (f.Table < 0) || (f.KnockOut && !HasKnockOuts())) {
            FailAt(i, "neither a knock-out tie nor a match of a table");
        }
        for (const Entrant& e : f.From) {
            // A tie takes sides straight from the draw or from table places only where the
            // format's rules allow it, and winners of other ties in any case. A table match takes
            // only sides named outright that belong to its table.
            const bool fits =
                f.KnockOut
                    ? (e.From == Entrant::Team && c_.Rules().DrawnIntoKnockOuts) ||
                          (e.From == Entrant::GroupPlace && c_.Rules().TablesIntoKnockOuts) ||
                          e.From == Entrant::WinnerOf
                    : e.From == Entrant::Team && InTable(f.Table, e.A);
            const bool listed = e.From != Entrant::Team ||
                                std::find(c_.Setup().Sides.begin(), c_.Setup().Sides.end(), e.A) !=
                                    c_.Setup().Sides.end();
            if (!fits || !listed) {
                FailAt(i, "a side that cannot play in " + f.Stage);
            }
            // The latest round that must be over before this side is known. A tie fed by a winner
            // from round 2 has to be in round 3 or later, which also keeps ties from feeding each
            // other in a circle. A side named outright gives -1 and so fits any round.
            const int before = e.From == Entrant::WinnerOf ? f_[static_cast<std::size_t>(e.A)].Round
                               : e.From == Entrant::GroupPlace ? LastRoundOfTable(e.A)
                                                               : -1;
            if (before >= f.Round) {
                FailAt(i, "round " + IntToText(f.Round + 1) +
                              " comes before the matches that decide its sides");
            }
        }
        // Catches the same entrant written twice; two different entrants that turn out to be one
        // side are caught in CheckFixture, once both are known.
        if (f.From[0] == f.From[1]) {
            FailAt(i, "a side meets itself");
        }
    }

    int LastRoundOfTable(int table) const
    {
        int last = -1;
        for (const Fixture& f : f_) {
            if (f.Table == table) {
                last = std::max(last, f.Round);
            }
        }
        return last;
    }

    void CheckFixture(std::size_t i) const
    {
        CheckEntrants(i);
        const Fixture& f = f_[i];
        if (f.Status == Fixture::Unneeded && !c_.Rules().ClosesEarly) {
            FailAt(i, "a " + std::string(c_.Rules().Name) + " leaves no match unplayed");
        }
        const std::optional<int> home = TeamOf(f.From[0]);
        const std::optional<int> away = TeamOf(f.From[1]);
        // A waiting fixture stores -1 for both sides, even when one of them is already known, and
        // must have at least one still undecided.
        if (f.Status == Fixture::Waiting) {
            if (f.Teams != std::array<int, 2>{-1, -1} || (home && away)) {
                FailAt(i, "waits for sides that are already known");
            }
            return;
        }
        // Reached by ready, played and unneeded fixtures alike: both sides must be decided and
        // stored in the same home and away order as their entrants.
        if (!home || !away || *home != f.Teams[0] || *away != f.Teams[1]) {
            FailAt(i, "the sides are not the ones its places give");
        }
        if (f.Teams[0] == f.Teams[1]) {
            FailAt(i, "a side meets itself");
        }
        if (f.Status == Fixture::Played) {
            CheckResult(i);
        }
    }

    void CheckResult(std::size_t i) const
    {
        const Fixture& f = f_[i];
        const FixtureResult& r = f.Result;
        for (const SideResult& side : r.Sides) {
            if (side.Balls < 1) {
                FailAt(i, "a result in which a side never batted");
            }
        }
        const SideResult& first = r.Sides[static_cast<std::size_t>(r.FirstBat)];
        const SideResult& second = r.Sides[static_cast<std::size_t>(Other(r.FirstBat))];
        // The side batting second may stop early only by passing the first score. After 150, a
        // reply of 151 can end at any ball, but one of 150 or fewer must have used up its balls or
        // its wickets.
        if (second.Runs <= first.Runs && second.Balls < kInningsBalls &&
            second.Wickets < kPlayers) {
            FailAt(i, "the side batting second stopped with balls and wickets left");
        }
        const int home = r.Sides[0].Runs;
        const int away = r.Sides[1].Runs;
        const int byRuns = home > away ? kHome : away > home ? kAway : -1;
        // Unequal runs settle the winner and leave no decider. Level runs need both a winner and a
        // decider in a knock-out tie, and neither in a table match.
        bool agrees = byRuns >= 0 ? r.Winner == byRuns && r.Decider.empty()
                                  : (f.KnockOut ? r.Winner >= 0 && !r.Decider.empty()
                                                : r.Winner < 0 && r.Decider.empty());
        // A tied knock-out match goes to the side that lost fewer wickets: 140 for 6 beats 140 for
        // 8. With wickets level too, either winner is accepted, as long as a decider is given.
        if (byRuns < 0 && f.KnockOut && r.Sides[0].Wickets != r.Sides[1].Wickets) {
            agrees =
                agrees && r.Winner == (r.Sides[0].Wickets < r.Sides[1].Wickets ? kHome : kAway);
        }
        if (!agrees) {
            FailAt(i, "the winner is not the one the scores give");
        }
    }

    // Every tie but the last feeds exactly one later tie, and the last is the final.
    void CheckKnockOutTree() const
    {
        if (!HasKnockOuts()) {
            return;
        }
        std::map<int, int> fed;
        std::map<std::pair<int, int>, int> places;
        std::map<int, int> entered;
        for (std::size_t i = 0; i < f_.size(); ++i) {
            for (const Entrant& e : f_[i].From) {
                // Each count goes up only for its own kind of entrant, because the increment sits
                // behind the kind test. Sides named outright are counted in ties alone, since a
                // side rightly appears in many table matches.
                const bool twice =
                    (e.From == Entrant::WinnerOf && ++fed[e.A] > 1) ||
                    (e.From == Entrant::GroupPlace && ++places[{e.A, e.B}] > 1) ||
                    (e.From == Entrant::Team && f_[i].KnockOut && ++entered[e.A] > 1);
                if (twice) {
                    FailAt(i, "a side that already has its place in another tie");
                }
            }
        }
        if (!f_.back().KnockOut) {
            FailAt(f_.size() - 1, "the last fixture is not the final");
        }
        for (std::size_t i = 0; i < f_.size(); ++i) {
            const bool feeds = fed.contains(static_cast<int>(i));
            // Wrong in two cases: the last fixture feeds a tie, or an earlier tie feeds none. In a
            // four-side cup, ties 0 and 1 must feed another and tie 2 must not.
            if (f_[i].KnockOut && feeds == (i + 1 == f_.size())) {
                FailAt(i, feeds ? "the final feeds another tie" : "its winner goes nowhere");
            }
        }
    }

    // In every table each pair of sides meets as often as the format says.
    void CheckRoundRobins() const
    {
        const int times = c_.Format().Meetings(c_.Setup());
        std::map<std::pair<int, int>, int> met;
        std::size_t last = 0;
        for (std::size_t i = 0; i < f_.size(); ++i) {
            const Fixture& f = f_[i];
            if (f.KnockOut) {
                continue;
            }
            last = i;
            // The lower number goes first, so a home match and its return count as two meetings of
            // one pair.
            const int a = std::min(f.From[0].A, f.From[1].A);
            const int b = std::max(f.From[0].A, f.From[1].A);
            if (++met[{a, b}] > times) {
                FailAt(i, "these sides meet more often than a " + std::string(c_.Rules().Name) +
                              " has them meet");
            }
        }
        std::size_t pairs = 0;
        for (const std::vector<int>& table : c_.Tables()) {
            // A table of four sides has 4 * 3 / 2 = 6 pairs, and two such tables 12. Fewer
            // distinct pairs in the fixtures means that some pair was left out.
            pairs += table.size() * (table.size() - 1) / 2;
        }
        if (met.size() != pairs) {
            FailAt(last, "two sides of a table never meet");
        }
    }

    // No side plays twice in a round, and nothing is played while an earlier round is unplayed.
    void CheckRounds() const
    {
        std::set<std::pair<int, int>> playing;
        for (std::size_t i = 0; i < f_.size(); ++i) {
            const Fixture& f = f_[i];
            for (std::size_t side = 0; side < 2; ++side) {
                // A waiting fixture has no stored sides, so one named outright is taken from its
                // entrant. A side still to be decided gives -1 and is passed over.
                const int team = f.Teams[side] >= 0                   ? f.Teams[side]
                                 : f.From[side].From == Entrant::Team ? f.From[side].A
                                                                      : -1;
                if (team >= 0 && !playing.insert({f.Round, team}).second) {
                    FailAt(i, "a side plays twice in round " + IntToText(f.Round + 1));
                }
            }
            if (f.Status != Fixture::Played) {
                continue;
            }
            // Matches of the same round may be played in any order, and Unneeded ones in earlier
            // rounds hold nothing up.
            for (std::size_t j = 0; j < f_.size(); ++j) {
                if (f_[j].Round < f.Round && f_[j].Status != Fixture::Played &&
                    f_[j].Status != Fixture::Unneeded) {
                    FailAt(i, "played before fixture " + IntToText(static_cast<int>(j) + 1) +
                                  " of an earlier round");
                }
            }
        }
    }

    // What only the format can see: a series closed too soon or too late.
    void CheckFormat() const
    {
        // Comes last, so the format judges a competition that has passed the general tests. Its
        // finding concerns the whole, so it is reported against the last fixture.
        if (const std::optional<std::string> what = c_.Format().Contradiction(c_)) {
            FailAt(f_.size() - 1, *what);
        }
    }

    const Competition& c_;
    const CompetitionLines& lines_;
    const std::vector<Fixture>& f_;
};

}  // namespace

std::optional<Contradiction> FindContradiction(const Competition& competition,
                                               const CompetitionLines& lines)
{
    // Only Found is turned into an answer; any other exception goes on to the caller.
    try {
        Checker(competition, lines).Run();
    } catch (const Found& found) {
        return found.What;
    }
    return std::nullopt;
}

}  // namespace tidewick
