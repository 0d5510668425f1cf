#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tidewick {

// The names of the two sides that accessible names speak of: home first, away second.
using SideNames = std::array<QString, 2>;

struct AccessibleRow;

// The objectNames of the controls one row of the table stands for.
QStringList ControlsOf(const AccessibleRow& row);

// Gives the controls of one window their accessible names and descriptions, makes the labels
// beside them their buddies and sets the tab order, all from the table of accessible names.
void DescribeWindow(QWidget* window, const SideNames& sides);

// Describes every window of the game, and the match window again each time it is shown: a new
// match may be between other sides, so `sides` is asked for their names at each showing.
void InstallAccessibility(const std::vector<std::unique_ptr<QWidget>>& windows,
                          const std::function<SideNames()>& sides);

}  // namespace tidewick
