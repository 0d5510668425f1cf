#pragma once

#include <QHash>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

class QLineEdit;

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
void FitScoreboardTexts(const QHash<QString, QLineEdit*>& fields,
                        const std::filesystem::path& squadFolder);

}  // namespace tidewick
