// A whole match on two squad files of any bytes, in whatever configuration the bytes pick: the
// start either succeeds or stops in the game's own words, and then "&Next Ball" is pressed as a
// spectator would. A match with no failing press is decided within 160 presses; a press that
// fails says "Invalid floating point operation" and bowls nothing; and after every press, failed
// or not, the scoreboard adds up. The records and the scorecard are then taken from it.
//
// Input: 14 bytes of configuration (players, home side, away side, venue, weather, season,
// difficulty, who bats first, the clock at the first press, the milliseconds between presses),
// then the home squad file up to the first NUL byte, then the away squad file.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/common/Colour.h"
#include "core/common/Error.h"
#include "core/engine/Engine.h"
#include "core/engine/Scoreboard.h"
#include "core/records/RecordsFile.h"
#include "core/records/RecordsUpdate.h"
#include "core/records/Scorecard.h"
#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/MatchStart.h"
#include "hardening_support.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

constexpr std::size_t kHeaderBytes = 14;
constexpr int kMostPresses = 2 * kInningsBalls;

struct Setting {
    FriendlySelections selections;
    int level = 0;  // 0: the difficulty bar never moved
    bool homeBatsFirst = true;
    std::uint32_t clockMs = 0;
    std::uint32_t gapMs = 0;
};

Setting SettingFrom(const std::uint8_t* b)
{
    Setting s;
    s.selections.PlayerCount = b[0] % 3;
    s.selections.HomeTeam = b[1] % kTeamCount;
    s.selections.AwayTeam = (s.selections.HomeTeam + 1 + b[2] % (kTeamCount - 1)) % kTeamCount;
    s.selections.Venue = b[3] % kVenueCount;
    s.selections.Weather = b[4] % kWeatherCount;
    s.selections.Season = b[5] % kSeasonCount;
    s.level = b[6] % 21;
    s.homeBatsFirst = (b[7] & 1) == 0;
    std::uint32_t clock = 0;
    std::memcpy(&clock, b + 8, sizeof clock);
    s.clockMs = clock % ScriptedClock::kMillisecondsPerDay;
    s.gapMs = static_cast<std::uint32_t>(b[12] | (b[13] << 8));
    return s;
}

// What reading one side's squad file must end in: nothing, or the message for its first bad
// rating, which names the side, the file and the line.
std::string SquadError(std::string_view bytes, std::string_view side, const std::string& team)
{
    const ReferenceLines lines(bytes);
    for (std::size_t n = 11; n <= 20; ++n) {
        if (!ReferenceReal(lines[n])) {
            return "Cannot read the " + std::string(side) + " squad \"" +
                   (ScratchDir() / SquadFileName(team)).string() + "\" at line " +
                   std::to_string(n) + ": " + FloatMessage(lines[n]);
        }
    }
    return {};
}

double RatingsSum(const Match& match)
{
    double sum = 0;
    for (const Squad& squad : match.Squads) {
        for (double r : squad.BatRating) {
            sum += r;
        }
        for (double r : squad.BowlRating) {
            sum += r;
        }
    }
    return sum;
}

// The attendance doubles the ratings' sum squared and may add a fifth: past 32 bits either way
// only when the sum is that large.
void CheckStart(const std::string& error, const std::string& expected, const Match& match)
{
    if (!expected.empty()) {
        Require(error == expected.substr(0, expected.find('\0')),
                "the start names the first bad rating", error);
        return;
    }
    const double sum = RatingsSum(match);
    const double base = 2 * (sum * sum + 2.0 * match.Header.TemperatureF);
    if (error.empty()) {
        Require(base < 2.2e9, "an attendance beyond whole numbers was taken");
        Require(match.Attendance >= 0 && match.NextBallEnabled, "a started match can be played");
    } else {
        Require(error == kInvalidOperation, "the start fails in the game's words", error);
        Require(!(base < 1.7e9), "a start failed on an attendance that fits", error);
    }
}

void CheckAfterPress(const Match& match, int press)
{
    const std::string fault = testing::ScoreboardFault(match);
    Require(fault.empty(), "the scoreboard adds up after press " + std::to_string(press), fault);
}

// What the match window and the screens after it take from the match must come out whole.
void TakeEverythingFrom(const Match& match)
{
    ForEachScoreboardField(match, [](std::string_view, const std::string&) {});
    GameRecords records;
    UpdateRecords(records, match);
    Require(!RecordsFileText(records).empty(), "the records have a text");
    Require(!ScorecardText(match).empty(), "the scorecard has a text");
    for (const std::string* colour :
         {&match.Ticker.BattingTextColour, &match.Ticker.BattingBackColour,
          &match.Ticker.FieldingTextColour, &match.Ticker.FieldingBackColour}) {
        try {
            ColourFromText(*colour);
        } catch (const Error& e) {
            Require(Says(e, IntegerMessage(*colour)), "a bad colour names its text", e.what());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeaderBytes) {
        return -1;
    }
    const Setting setting = SettingFrom(data);
    const std::string_view files(reinterpret_cast<const char*>(data) + kHeaderBytes,
                                 size - kHeaderBytes);
    const std::size_t split = files.find('\0');
    const std::string_view home = files.substr(0, split);
    const std::string_view away =
        split == std::string_view::npos ? std::string_view{} : files.substr(split + 1);

    ScriptedClock clock(setting.clockMs);
    Random random(clock);
    Options options;
    if (setting.level != 0) {
        options.SetDifficulty(setting.level);
    }
    FriendlyConfiguration configuration;
    configuration.SetSelections(setting.selections);
    TossState toss;
    Match match;
    configuration.HandOverToMatch(match, random, toss);
    if (match.PlayerCount != 0) {
        match.Header.Batbowl = setting.homeBatsFirst ? "bat" : "field";
    }
    PutFile(ScratchDir() / SquadFileName(match.Header.FriendlyHomeTeamDisplayed), home);
    PutFile(ScratchDir() / SquadFileName(match.Header.FriendlyAwayTeamDisplayed), away);

    std::string expected = SquadError(home, "home", match.Header.FriendlyHomeTeamDisplayed);
    if (expected.empty()) {
        expected = SquadError(away, "away", match.Header.FriendlyAwayTeamDisplayed);
    }
    std::string error;
    try {
        StartMatch(match, random, options, ScratchDir());
    } catch (const Error& e) {
        error = e.what();
    }
    CheckStart(error, expected, match);
    if (!error.empty()) {
        BowlBall(match, random);
        Require(match.Side(kHome).Balls == 0 && match.Side(kAway).Balls == 0,
                "a match that failed to start bowls nothing");
        return 0;
    }

    bool failed = false;
    for (int press = 1; press <= kMostPresses && match.NextBallEnabled; ++press) {
        clock.Advance(setting.gapMs);
        try {
            BowlBall(match, random);
        } catch (const Error& e) {
            Require(Says(e, kInvalidOperation), "a press fails in the game's words", e.what());
            failed = true;
        }
        CheckAfterPress(match, press);
    }
    Require(failed || !match.NextBallEnabled, "a match with no failed press ends in 160 presses");
    TakeEverythingFrom(match);
    return 0;
}
