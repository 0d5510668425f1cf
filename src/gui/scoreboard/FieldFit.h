#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/ShownTexts.h"
#include "gui/scoreboard/MatchWindowLayout.h"

class QLineEdit;
class QWidget;

namespace tidewick {

// The width `field` needs to show `text` whole, frame and margins included.
int WidthToShow(const QLineEdit& field, const QString& text);

// Widens `field` (never narrows it) so that each of `texts` shows whole, but not past `ceiling`.
void WidenToShow(QLineEdit& field, const std::vector<std::string>& texts, int ceiling);

// From now on, a text too wide for `field` shows whole in its tooltip.
void ShowCutTextInToolTip(QLineEdit& field);

// Sizes the match window's name, how-out and commentary fields for the squads in `squadFolder`
// (the shipped squads, in the start-up folder), so every text those squads can give shows whole;
// a longer text, from an edited squad, shows whole in the field's tooltip.
void FitScoreboardTexts(const MatchWindowControls& controls,
                        const std::filesystem::path& squadFolder);

// The scoreboard's fields as the match window builds them, off screen, to measure names against:
// whether every text a squad with `names` can give shows whole once its field has grown as far as
// the match window lets it.
class ScoreboardRoom {
public:
    ScoreboardRoom();
    ~ScoreboardRoom();
    ScoreboardRoom(const ScoreboardRoom&) = delete;
    ScoreboardRoom& operator=(const ScoreboardRoom&) = delete;

    bool ShowsWhole(const NamesToFit& names) const;

private:
    std::unique_ptr<QWidget> scoreboard_;
    MatchWindowControls controls_;
};

}  // namespace tidewick
