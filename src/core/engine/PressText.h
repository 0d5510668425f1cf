#pragma once

#include <string>

#include "core/engine/Match.h"

namespace tidewick {

// The lines one press builds beside the model: the ball's headline and its commentary line.
// Without text only the innings and result messages are written into the line, since they are
// rare and are what a run without commentary still reports.
struct PressText {
    bool Enabled = true;
    std::string Headline;
    std::string Commentary;
};

// Hands the commentary line to the ticker. At a wicket this happens a second time in the same
// press, and only the line changes.
inline void HandToTicker(Match& match, const PressText& text)
{
    match.Ticker.Shown = true;
    match.Ticker.WicketFell = match.WicketFell;
    if (text.Enabled) {
        match.Ticker.Headline = text.Headline;
        match.Ticker.Line = text.Commentary;
    } else {
        match.Ticker.Headline.clear();
        match.Ticker.Line.clear();
    }
}

}  // namespace tidewick
