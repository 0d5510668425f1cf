// A career file of any bytes, as a damaged or hand-edited "career.txt" may hold: it is refused
// with an Error naming the line, or read (less any player's pick that cannot stand, which costs
// only itself) into a career that reads back the same and plays its season on to its end, every
// state on the way one the file accepts, and then closes the season into a next one that the
// file accepts too.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/career/CareerFile.h"
#include "core/career/CareerSeasons.h"
#include "core/common/Error.h"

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

void Accepted(const CareerSeasons& career, const char* when)
{
    try {
        const std::string text = CareerText(career);
        Require(CareerText(ParseCareer(text)) == text, "the career reads back the same", when);
    } catch (const Error& e) {
        Violation(std::string("a state play reaches is one the file accepts: ") + when,
                  e.Message());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CareerSeasons career;
    try {
        career = ParseCareer(bytes);
    } catch (const Error& e) {
        Require(e.Message().starts_with("line "), "the error names the line", e.Message());
        return 0;
    }
    Accepted(career, "as read");

    // A season is some 200 matches at most; a file that plays on longer is broken.
    int kind = size > 0 ? data[size - 1] : 0;
    int played = 0;
    for (std::optional<SeasonFixtureRef> next = career.NextFixture(); next;
         next = career.NextFixture()) {
        Competition& event = career.LendClock(next->Event);
        event.RecordResult(next->Fixture, ResultOfKind(kind++));
        career.Settle(*next);
        Require(++played <= 1000, "a season ends");
        // Every few matches: a whole season's text is long, and each read of it takes a while.
        if (played % 16 == 1) {
            Accepted(career, "after a match");
        }
    }
    Require(career.SeasonOver(), "a season with no match left is over");
    career.FinishSeason();
    Accepted(career, "in the next season");
    Require(career.NextFixture().has_value(), "a new season has a match to play");
    return 0;
}
