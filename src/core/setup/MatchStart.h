#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/setup/Options.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// The eight "+" and "-" buttons of the aggression boxes, enabled or not.
struct AggressionButtons {
    bool HomeBatAggUp = false, HomeBatAggDown = false;
    bool HomeBowlAggUp = false, HomeBowlAggDown = false;
    bool AwayBatAggUp = false, AwayBatAggDown = false;
    bool AwayBowlAggUp = false, AwayBowlAggDown = false;

    friend bool operator==(const AggressionButtons&, const AggressionButtons&) = default;
};

// A human steers the home side with one player and both sides with two; the boxes start at 10,
// so a steered side's buttons can all be pressed.
AggressionButtons AggressionButtonsFor(int playerCount);

// Spectators come with the strength of the sides and the warmth of the day; `r` is the draw
// that makes each start of the same match different (80 to 120 per cent).
int AttendanceFor(const std::array<Squad, 2>& squads, int temperatureF, double r);

// The weather's scoring factor, trimmed on hot days above 18 degrees and on cold ones below 12
// (counted from 18). An unknown weather text leaves `previous` as the base.
double ConditionsFactorFor(std::string_view weather, int temperatureC, double previous);

// Turns the configured match into one ready for its first ball: loads both squads from
// `squadFiles` (home first), fills the scoreboard with its starting values, draws the
// attendance, sets the conditions, the batting order and the difficulty. A step that fails (a
// squad file, most likely) raises its Error and leaves the rest undone, with "&Next Ball"
// disabled so the half-prepared match cannot be played on.
AggressionButtons StartMatch(Match& match, Random& random, const Options& options,
                             const SquadFiles& squadFiles);
// The same with the files read from `startupDir` as they stand, as the game does.
AggressionButtons StartMatch(Match& match, Random& random, const Options& options,
                             const std::filesystem::path& startupDir);

// After a start that failed, the match window still shows the match before it, or at the first
// match of the run the captions its fields are made with ("GroupBox1", "CommentaryA"). The
// headline then says that the match cannot start and the commentary line gives the error, which
// names the file to mend; innings panels never captioned take the configured sides' names.
void ShowStartFailure(Match& match, const std::string& error);

}  // namespace tidewick
