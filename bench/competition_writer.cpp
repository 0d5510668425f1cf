// The competition writer of bench/kill-loops.sh: saves a World Cup after every result, as the
// competition window does, until it is killed; with a second argument it only says whether the
// file loads ("whole") or is refused ("refused").
#include <filesystem>
#include <iostream>
#include <vector>

#include "core/common/Error.h"
#include "core/competition/Competition.h"
#include "core/competition/CompetitionFile.h"
#include "core/setup/FixedLists.h"

using namespace tidewick;

namespace {

SideResult Innings(int runs, int wickets, int balls)
{
    SideResult side;
    side.Runs = runs;
    side.Wickets = wickets;
    side.Balls = balls;
    return side;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: competition_writer FILE [check]\n";
        return 2;
    }
    const std::filesystem::path file = argv[1];
    if (argc > 2) {
        try {
            LoadCompetitionFile(file);
            std::cout << "whole\n";
        } catch (const Error&) {
            std::cout << "refused\n";
        }
        return 0;
    }
    std::vector<int> all;
    for (int i = 0; i < kTeamCount; ++i) {
        all.push_back(i);
    }
    Competition cup({&WorldCupFormat(), all, 1, 3, {}}, 43200000);
    int played = 0;
    while (!cup.Finished()) {
        for (const int fixture : cup.CurrentRound()) {
            FixtureResult result;
            result.FirstBat = kHome;
            result.Sides = {Innings(140 + played % 7, 3, kInningsBalls), Innings(120, 5, 70)};
            ++played;
            cup.RecordResult(fixture, result);
            SaveCompetition(file, cup);
        }
    }
    return 0;
}
