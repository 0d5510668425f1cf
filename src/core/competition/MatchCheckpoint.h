#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/Match.h"
#include "core/engine/TickerColours.h"

namespace tidewick {

// A competition's match left between two balls, kept so that the next run goes on at the same
// ball: everything the match window and the engine read from one press to the next, as match
// start left it and the balls since have changed it. Resuming puts it back as it is; match start
// is not run again, so the squads, the attendance, the batting order and the difficulty factors
// stay those the match began with. The aggression buttons follow from the boxes
// (AggressionButtonsOf).
struct MatchCheckpoint {
    int Fixture = 0;
    // The fixture's side (kHome or kAway) that has the match window's home side.
    int MatchHome = kHome;
    Match State;
    // The generator as the last press left it; every press reseeds from the clock first, but a
    // press that fails part-way would go on from here.
    std::uint32_t Seed = 0;
    TickerColours Ticker;
};

// The first line of a checkpoint: it follows the competition's own text in "competition.cfg".
inline constexpr std::string_view kCheckpointHeading = "Tidewick 2002 match in play";

// The checkpoint as readable text with CR LF line ends, headed and versioned: one value a line,
// its name first.
std::string CheckpointText(const MatchCheckpoint& checkpoint);

// Raises an Error naming the line (counted from `firstLine`, the line the heading stands on in
// its file) when the text is not a checkpoint this game wrote, or holds a match the engine could
// not go on with.
MatchCheckpoint ParseCheckpoint(const std::string& bytes, int firstLine = 1);

}  // namespace tidewick
