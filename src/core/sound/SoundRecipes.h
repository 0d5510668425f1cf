#pragma once

#include "core/sound/CueRules.h"
#include "core/sound/Synth.h"

namespace tidewick {

// Cues stay short and under speech, so that a screen reader reading the ticker is never drowned.
inline constexpr double kLoudestCueDbfs = -12;
inline constexpr double kLongestCueSeconds = 1.5;
// The murmur sits far below: at a boundary it swells by kMurmurSwell and still stays under -30.
inline constexpr double kMurmurPeakDbfs = -37;
inline constexpr double kMurmurSwell = 2.0;
inline constexpr double kMurmurSwellSeconds = 1.2;

// How far the murmur stands above its level `seconds` after a boundary: kMurmurSwell at once,
// falling evenly back to 1 over kMurmurSwellSeconds.
double MurmurSwellAt(double seconds);

// The sound of a cue, made from its recipe; empty for Cue::None.
synth::Samples MakeCue(Cue cue);

// A few seconds of the crowd's murmur whose end runs on into its start, to be played on a loop.
synth::Samples MakeMurmur();

// The ball's stroke with the crowd's answer a moment after it, in one sound no louder than a cue
// may be.
synth::Samples MixBall(const BallSound& sound);

// When the crowd's answer comes in after the stroke.
inline constexpr double kCrowdAfterStrokeSeconds = 0.25;

}  // namespace tidewick
