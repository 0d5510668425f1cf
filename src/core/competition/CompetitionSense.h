#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/competition/Competition.h"

namespace tidewick {

// Where the parts of a competition stood in its file, counted from 1, so that a contradiction
// names the line to mend. A competition built in memory has no lines: they stay 0.
struct CompetitionLines {
    int Tables = 0;
    int Fixtures = 0;
    std::vector<int> Fixture;  // the line of each fixture, in order
};

struct Contradiction {
    int Line = 0;
    std::string What;
};

// Whether a competition read from a file is one that play can have reached: the fixtures are
// the format's, laid out in rounds that follow one another (a tie after the ties that feed it, no
// side twice in a round or against itself), each fixture's sides are the ones its places give,
// nothing is played before the rounds ahead of it, and every result agrees with its scores. Such
// a competition always plays on to its end. The first contradiction, or nothing.
std::optional<Contradiction> FindContradiction(const Competition& competition,
                                               const CompetitionLines& lines);

}  // namespace tidewick
