#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "core/competition/MatchCheckpoint.h"
#include "core/engine/Match.h"
#include "core/session/MatchContext.h"
#include "core/session/MatchSession.h"

class QPushButton;
class QWidget;

namespace tidewick {

// The one way the windows that hold a fixture (the career's, the competition's) offer a match
// kept part-way, send it back into the match window, and tell what became of a match the match
// window let go. Each holder keeps the match where it keeps its fixtures (the competition's
// keeper, the career's file); what the player is shown and can do is the same for both.

// Resume Match is the way on, and the default button, while a match is kept.
void OfferResume(QPushButton* resume, bool kept, bool enabled = true);

// Where the kept match stands, under its fixture's heading, and that Resume Match goes on.
QString KeptMatchLine(const std::string& heading, const Match& kept);

// What the match window's close made of the fixture's match when it did not count: kept, or left
// to be played again. None for a counted match, whose result each window tells its own way.
std::optional<QString> LeftPartWayText(FixtureClose close);

// The context the holder gives the kept match's fixture; `watched` when nobody played it.
using KeptMatchContext = std::function<MatchContext(const MatchCheckpoint& kept, bool watched)>;
using ResumeRequest = std::function<void(const MatchContext&, const MatchCheckpoint&)>;

// The kept match, taken from its holder, goes back into the match window at its ball: the window
// that offered it goes, and `request` sends the match with its fixture's context. The holder's
// file keeps the match until it is ended or kept again, so a game that dies meanwhile offers it
// once more.
void ResumeKeptMatch(QWidget* window, const MatchCheckpoint& kept,
                     const KeptMatchContext& contextOf, const ResumeRequest& request);

}  // namespace tidewick
