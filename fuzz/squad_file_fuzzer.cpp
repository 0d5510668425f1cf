// A squad file of any bytes: it loads, or it stops at its first rating that is no number with
// that line's exact text in the message; everything read before the bad line is kept as written.

#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/common/Colour.h"
#include "core/common/Error.h"
#include "core/setup/SquadFile.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

bool SameReal(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The ticker converts the colour lines when it shows a ball: a value, or the integer message.
void CheckColour(const std::string& text)
{
    try {
        ColourFromText(text);
    } catch (const Error& e) {
        Require(Says(e, IntegerMessage(text)), "a bad colour names its text", e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PutFile(ScratchDir() / "Kenya.txt", bytes);

    // Which rating line, if any, must stop the reading.
    const ReferenceLines lines(bytes);
    std::size_t badLine = 0;
    for (std::size_t n = 11; n <= 20 && badLine == 0; ++n) {
        if (!ReferenceReal(lines[n])) {
            badLine = n;
        }
    }

    Squad squad;
    try {
        LoadSquad(squad, ScratchDir(), "Kenya");
        Require(badLine == 0, "a squad with a bad rating line loads", lines[badLine]);
    } catch (const Error& e) {
        Require(badLine != 0, "a good squad fails to load", e.what());
        Require(Says(e, FloatMessage(lines[badLine])), "the message names the bad line", e.what());
        Require(e.Line() == static_cast<int>(badLine), "the error points at the bad line");
    }

    const std::size_t read = badLine == 0 ? 22 : badLine - 1;
    for (std::size_t i = 0; i < 5; ++i) {
        Require(squad.PlayerName[i] == lines[1 + i], "full names as written");
        Require(squad.ShortName[i] == lines[6 + i], "short names as written");
        const std::size_t bat = 11 + i, bowl = 16 + i;
        Require(SameReal(squad.BatRating[i], bat <= read ? *ReferenceReal(lines[bat]) : 0.0),
                "batting ratings as written", lines[bat]);
        Require(SameReal(squad.BowlRating[i], bowl <= read ? *ReferenceReal(lines[bowl]) : 0.0),
                "bowling ratings as written", lines[bowl]);
    }
    Require(squad.TextColour == (read == 22 ? lines[21] : ""), "text colour as written");
    Require(squad.BackColour == (read == 22 ? lines[22] : ""), "background colour as written");
    CheckColour(squad.TextColour);
    CheckColour(squad.BackColour);
    return 0;
}
