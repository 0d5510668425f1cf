// A kept match of any bytes, as a damaged or hand-edited competition file may hold one: it is
// refused with an Error, or read into a match whose text reads back the same, and which the next
// press of "Next Ball" bowls on without reaching outside the match (the sanitizers watch that).

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/common/Error.h"
#include "core/common/Random.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/engine/Engine.h"

using namespace tidewick;
using namespace tidewick::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MatchCheckpoint kept;
    try {
        kept = ParseCheckpoint(bytes);
    } catch (const Error& e) {
        Require(std::string(e.what()).starts_with("line "), "the error names the line", e.what());
        return 0;
    }
    const std::string text = CheckpointText(kept);
    Require(CheckpointText(ParseCheckpoint(text)) == text, "the kept match reads back the same");

    ScriptedClock clock(43'200'000);
    Random random(clock);
    random.SetSeed(kept.Seed);
    for (int press = 0; press < 3 && kept.State.NextBallEnabled; ++press) {
        try {
            BowlBall(kept.State, random);
        } catch (const Error&) {
            // A figure beyond 32 bits from absurd ratings ends the press, as in the game.
        }
        clock.Advance(3700);
    }
    return 0;
}
