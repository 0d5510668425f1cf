/*
 * Turns the knock-out part of a competition into boxes with a column and a row, and reads those
 * boxes out as text. BracketOf starts from the final and follows each entrant back to the tie it
 * came from, adding a bye box where a side skips the first round. Boxes are first stored in the
 * order the recursion finishes them, then sorted into drawing order, with the feeder indices
 * rewritten to match. BracketText relies on that final order.
 */
#include "core/competition/Bracket.h"

#include <algorithm>
#include <functional>

#include "core/common/NumberText.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

std::string TeamName(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

// A side already resolved goes by its team name, whatever it came from. Otherwise the label tells
// its source: group 0, place 1 reads "A1", and a winner is named by the stage of the earlier tie.
std::string SideLabel(const Competition& competition, const Fixture& f, std::size_t side)
{
    if (f.Teams[side] >= 0) {
        return TeamName(f.Teams[side]);
    }
    const Entrant& e = f.From[side];
    switch (e.From) {
        case Entrant::GroupPlace:
            return std::string(1, static_cast<char>('A' + e.A)) + IntToText(e.B);
        case Entrant::WinnerOf:
            return "Winner of " + competition.Fixtures()[static_cast<std::size_t>(e.A)].Stage;
        case Entrant::Team:
            break;
    }
    return TeamName(e.A);
}

}  // namespace

Bracket BracketOf(const Competition& competition)
{
    const std::vector<Fixture>& fixtures = competition.Fixtures();
    Bracket bracket;
    // The final is the last knock-out tie laid out; every other tie feeds it, round by round.
    int final = -1;
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        if (fixtures[i].KnockOut) {
            final = static_cast<int>(i);
        }
    }
    if (final < 0) {
        return bracket;
    }
    // Counts the longest chain of earlier ties behind a fixture. In a cup of five, one semi-final
    // is fed by the only first-round tie, so the final has depth 2 and the drawing 3 columns.
    const std::function<int(int)> depth = [&](int fixture) {
        int deepest = 0;
        for (const Entrant& e : fixtures[static_cast<std::size_t>(fixture)].From) {
            if (e.From == Entrant::WinnerOf) {
                deepest = std::max(deepest, 1 + depth(e.A));
            }
        }
        return deepest;
    };
    bracket.Columns = 1 + depth(final);

    // Boxes of the first column take the rows in turn, from the top; the others stand between
    // their feeders.
    int nextRow = 0;
    // Places both feeders before the box itself and returns the box's index in Boxes. That index
    // holds only until the sort below.
    const std::function<int(int, int)> place = [&](int fixture, int column) {
        const Fixture& f = fixtures[static_cast<std::size_t>(fixture)];
        BracketBox box;
        box.Fixture = fixture;
        box.Column = column;
        box.Stage = f.Stage;
        for (std::size_t side = 0; side < 2; ++side) {
            box.Sides[side] = SideLabel(competition, f, side);
            const Entrant& e = f.From[side];
            if (e.From == Entrant::WinnerOf) {
                // A side that enters here without an earlier tie gets a bye box one column back,
                // so a box past the first column has two feeders to stand between.
                box.Feeders[side] = place(e.A, column - 1);
            } else if (column > 0) {
                BracketBox bye;
                bye.Column = column - 1;
                bye.Row = nextRow++;
                bye.Stage = "Bye";
                bye.Sides[0] = box.Sides[side];
                // A bye is settled from the start in favour of its one side.
                bye.Winner = 0;
                bye.Text = bye.Sides[0] + " has a bye into " + f.Stage;
                box.Feeders[side] = static_cast<int>(bracket.Boxes.size());
                bracket.Boxes.push_back(bye);
            }
        }
        if (box.Feeders[0] >= 0 && box.Feeders[1] >= 0) {
            // Row is a double, so feeders in rows 0 and 1 put this box at 0.5.
            box.Row = (bracket.Boxes[static_cast<std::size_t>(box.Feeders[0])].Row +
                       bracket.Boxes[static_cast<std::size_t>(box.Feeders[1])].Row) /
                      2;
        } else {
            box.Row = nextRow++;
        }
        if (f.Status == Fixture::Played) {
            for (std::size_t side = 0; side < 2; ++side) {
                const SideResult& r = f.Result.Sides[side];
                box.Scores[side] = IntToText(r.Runs) + "/" + IntToText(r.Wickets);
            }
            box.Winner = f.Result.Winner;
            box.Decider = f.Result.Decider;
            box.Text = f.Stage + ": " + competition.ResultLine(fixture);
        } else {
            box.Text = f.Stage + ": " + box.Sides[0] + " v " + box.Sides[1];
        }
        bracket.Boxes.push_back(box);
        return static_cast<int>(bracket.Boxes.size()) - 1;
    };
    place(final, bracket.Columns - 1);
    bracket.Rows = nextRow;

    // Drawn and read column by column, each from the top; the feeders follow their boxes.
    std::vector<int> order(bracket.Boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // Orders indices rather than boxes, because the old positions are still needed to translate
    // the feeders.
    std::stable_sort(order.begin(), order.end(), [&bracket](int a, int b) {
        const BracketBox& x = bracket.Boxes[static_cast<std::size_t>(a)];
        const BracketBox& y = bracket.Boxes[static_cast<std::size_t>(b)];
        return x.Column != y.Column ? x.Column < y.Column : x.Row < y.Row;
    });
    // The inverse of order: where[old] is the new index. With five sides the first-round tie is
    // stored fifth but sorted fourth, so a feeder of 4 becomes 3.
    std::vector<int> where(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        where[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    std::vector<BracketBox> sorted;
    for (const int i : order) {
        BracketBox box = bracket.Boxes[static_cast<std::size_t>(i)];
        for (int& feeder : box.Feeders) {
            if (feeder >= 0) {
                feeder = where[static_cast<std::size_t>(feeder)];
            }
        }
        sorted.push_back(std::move(box));
    }
    bracket.Boxes = std::move(sorted);
    return bracket;
}

// Takes the boxes as they stand, each line ended by a newline; a bracket without boxes gives an
// empty string.
std::string BracketText(const Bracket& bracket)
{
    std::string text;
    for (const BracketBox& box : bracket.Boxes) {
        text += box.Text + "\n";
    }
    return text;
}

}  // namespace tidewick
