// A competition file of any bytes, as a damaged or hand-edited "competition.cfg" may hold: it is
// refused with an Error naming the line, or read into a competition that reads back the same and
// plays on to its end, every fixture played (or, in a series already decided, not needed), with
// a champion unless a series ends level, and every state on the way one the file accepts.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/common/Error.h"
#include "core/competition/Competition.h"
#include "core/competition/CompetitionFile.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

SideResult Innings(int runs, int wickets, int balls)
{
    SideResult side;
    side.Runs = runs;
    side.Wickets = wickets;
    side.Balls = balls;
    return side;
}

// Results as finished matches give them, in turn a win for either side and a tie.
FixtureResult ResultOfKind(int kind)
{
    FixtureResult result;
    result.FirstBat = kHome;
    switch (kind % 3) {
        case 0:
            result.Sides = {Innings(140, 3, 80), Innings(120, 5, 70)};
            break;
        case 1:
            result.Sides = {Innings(110, 4, 80), Innings(111, 2, 55)};
            break;
        default:
            result.Sides = {Innings(125, 5, 64), Innings(125, 5, 80)};
            break;
    }
    return result;
}

bool Done(const Fixture& fixture)
{
    return fixture.Status == Fixture::Played || fixture.Status == Fixture::Unneeded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Competition competition;
    try {
        competition = ParseCompetition(bytes);
    } catch (const Error& e) {
        Require(e.Message().starts_with("line "), "the error names the line", e.Message());
        return 0;
    }
    const std::string text = CompetitionText(competition);
    Require(CompetitionText(ParseCompetition(text)) == text, "the competition reads back the same");

    const std::size_t fixtures = competition.Fixtures().size();
    std::size_t played = 0;
    int kind = size > 0 ? data[size - 1] : 0;
    while (!competition.Finished()) {
        for (const int fixture : competition.CurrentRound()) {
            competition.RecordResult(fixture, ResultOfKind(kind++));
            Require(++played <= fixtures, "no fixture is played twice");
            try {
                ParseCompetition(CompetitionText(competition));
            } catch (const Error& e) {
                Violation("a state play reaches is one the file accepts", e.Message());
            }
        }
    }
    for (const Fixture& fixture : competition.Fixtures()) {
        Require(Done(fixture), "every fixture is played once the competition is over",
                fixture.Stage);
    }
    const bool levelSeries = competition.Setup().Format == &SeriesFormat() &&
                             competition.SeriesHalves()[0] == competition.SeriesHalves()[1];
    Require(competition.Champion().has_value() != levelSeries,
            "a finished competition has its champion, unless a series ends level");
    return 0;
}
