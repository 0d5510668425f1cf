#pragma once

#include <QHash>
#include <QString>

#include <array>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tidewick {

// The controls of the match window, found by the names the rest of the game uses for them.
struct MatchWindowControls {
    QHash<QString, QLineEdit*> Fields;  // every read-only scoreboard field
    QHash<QString, QLabel*> Labels;     // the header labels, the visible and the hidden ones
    QHash<QString, QPushButton*> Buttons;
    std::array<QGroupBox*, 2> Panels{};  // GroupBox1 home, GroupBox2 away
    QLabel* Heading = nullptr;           // "Friendly Match - ", or a competition's stage
    std::array<QLabel*, 40> Images{};    // Image1 .. Image40
};

// The flag picture controls of a side (index in the team list): its picture in the home panel
// and in the away panel, as Image numbers.
int HomePanelImage(int teamIndex);
int AwayPanelImage(int teamIndex);

// Builds every control of the match window inside `window`: the header, the two innings panels
// (each showing its side's batting, aggression and the opposing bowlers), the row of chase boxes
// and buttons, and the commentary line.
QBoxLayout* BuildMatchWindow(QWidget* window, MatchWindowControls& controls);

}  // namespace tidewick
