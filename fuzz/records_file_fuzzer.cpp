// A records file of any bytes: it loads, or it stops at its first number line that is no whole
// number, naming that line's exact text. Whatever was read is saved back whole: loading the
// saved file gives the same records, and a file already in the game's own form is saved back
// byte for byte.

#include <array>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/common/Error.h"
#include "core/records/RecordsFile.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

constexpr std::size_t kLines = 26;
// The lines that hold numbers, counted from 1; the others hold texts.
constexpr std::array<bool, kLines + 1> kNumberLine{
    false, true,  true,  false, false, true,  true,  false, false, true, false, false, true, true,
    false, false, false, true,  true,  false, false, false, true,  true, false, false, false};

// The values of lines 1 to 26 as the game holds them, in file order.
std::array<std::string, kLines + 1> Values(const GameRecords& r)
{
    using std::to_string;
    return {"",
            to_string(r.HighTotal.Runs),
            to_string(r.HighTotal.Wickets),
            r.HighTotal.Team,
            r.HighTotal.Opponent,
            to_string(r.LowTotal.Runs),
            to_string(r.LowTotal.Wickets),
            r.LowTotal.Team,
            r.LowTotal.Opponent,
            to_string(r.HighStrikeRate.Rate),
            r.HighStrikeRate.Team,
            r.HighStrikeRate.Opponent,
            to_string(r.HighScore.Runs),
            to_string(r.HighScore.NotOut),
            r.HighScore.Player,
            r.HighScore.Team,
            r.HighScore.Opponent,
            to_string(r.BestBowling.Wickets),
            to_string(r.BestBowling.Runs),
            r.BestBowling.Player,
            r.BestBowling.Team,
            r.BestBowling.Opponent,
            to_string(r.WorstBowling.Wickets),
            to_string(r.WorstBowling.Runs),
            r.WorstBowling.Player,
            r.WorstBowling.Team,
            r.WorstBowling.Opponent};
}

// A file exactly as the game writes one: 26 lines, each ending in CR LF and holding neither a CR
// nor a Ctrl-Z, numbers with no blanks, sign or leading zeros but a "-" for a negative value,
// and nothing after the last line.
bool Canonical(const std::string& bytes)
{
    std::size_t at = 0;
    for (std::size_t n = 1; n <= kLines; ++n) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            return false;
        }
        const std::string line = bytes.substr(at, end - at);
        if (line.find_first_of("\r\x1a") != std::string::npos) {
            return false;
        }
        if (kNumberLine[n]) {
            const auto value = ReferenceInt(line);
            if (!value || std::to_string(*value) != line) {
                return false;
            }
        }
        at = end + 2;
    }
    return at == bytes.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto file = ScratchDir() / "records.cfg";
    PutFile(file, bytes);

    const ReferenceLines lines(bytes);
    std::size_t badLine = 0;
    for (std::size_t n = 1; n <= kLines && badLine == 0; ++n) {
        if (kNumberLine[n] && !ReferenceInt(lines[n])) {
            badLine = n;
        }
    }

    GameRecords records;
    try {
        LoadRecords(records, file);
        Require(badLine == 0, "a file with a bad number line loads", lines[badLine]);
    } catch (const Error& e) {
        Require(badLine != 0, "a good file fails to load", e.what());
        Require(Says(e, IntegerMessage(lines[badLine])), "the message names the bad line",
                e.what());
        Require(e.Line() == static_cast<int>(badLine), "the error points at the bad line");
    }
    const auto values = Values(records);
    for (std::size_t n = 1; n <= kLines; ++n) {
        const bool read = badLine == 0 || n < badLine;
        std::string expected = kNumberLine[n] ? "0" : "";
        if (read) {
            expected = kNumberLine[n] ? std::to_string(*ReferenceInt(lines[n])) : lines[n];
        }
        Require(values[n] == expected, "line " + std::to_string(n) + " as read", values[n]);
    }

    SaveRecords(records, file);
    const std::string saved = FileBytes(file);
    Require(saved == RecordsFileText(records), "the save writes the records' text");
    GameRecords again;
    LoadRecords(again, file);
    Require(again == records, "the saved file loads as the records that were saved");
    if (Canonical(bytes)) {
        Require(saved == bytes, "a file in the game's own form is saved back byte for byte");
    }
    return 0;
}
