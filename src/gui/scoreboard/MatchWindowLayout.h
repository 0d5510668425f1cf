#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/engine/Match.h"
#include "core/engine/ScoreboardField.h"
#include "core/setup/AggressionControls.h"

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tidewick {

// A header label and the part of the match header it shows; the label is named after the part.
struct HeaderLabel {
    const char* Name;
    std::string MatchHeader::*Text;
};

// The shown ones first, then the three the forms kept hidden.
inline constexpr std::array<HeaderLabel, 8> kHeaderLabels{{
    {"MatchTeams", &MatchHeader::MatchTeams},
    {"WeatherDisplayed", &MatchHeader::WeatherDisplayed},
    {"VenueDisplayed", &MatchHeader::VenueDisplayed},
    {"DateDisplayed", &MatchHeader::DateDisplayed},
    {"TempDisplayed", &MatchHeader::TempDisplayed},
    {"FriendlyHomeTeamDisplayed", &MatchHeader::FriendlyHomeTeamDisplayed},
    {"FriendlyAwayTeamDisplayed", &MatchHeader::FriendlyAwayTeamDisplayed},
    {"Batbowl", &MatchHeader::Batbowl},
}};

// The "+" and "-" under one aggression box.
struct AggressionPair {
    QPushButton* Up = nullptr;
    QPushButton* Down = nullptr;
};

// The controls of the match window, held by what they are; their objectNames are made once, as
// they are built.
struct MatchWindowControls {
    // Every read-only scoreboard field, in the order of ScoreboardFields().
    std::vector<QLineEdit*> Fields;
    std::array<QLabel*, kHeaderLabels.size()> Labels{};  // in the order of kHeaderLabels
    QPushButton* NextBall = nullptr;
    QPushButton* AutoPlay = nullptr;
    QPushButton* Worm = nullptr;
    QPushButton* Abandon = nullptr;
    QPushButton* Exit = nullptr;
    QPushButton* SaveText = nullptr;
    std::array<AggressionPair, 4> Aggression{};  // in the order of AggressionBox
    std::array<QGroupBox*, 2> Panels{};          // GroupBox1 home, GroupBox2 away
    QLabel* Heading = nullptr;                   // "Friendly Match - ", or a competition's stage
    std::array<QLabel*, 40> Images{};            // Image1 .. Image40

    QLineEdit* Field(const ScoreboardField& field) const;
    AggressionPair ButtonsOf(AggressionBox box) const
    {
        return Aggression[static_cast<std::size_t>(box)];
    }
};

// The aggression box the "+" and "-" of `box` move.
ScoreboardField AggressionField(AggressionBox box);

// The flag picture controls of a side (index in the team list): its picture in the home panel
// and in the away panel, as Image numbers.
int HomePanelImage(int teamIndex);
int AwayPanelImage(int teamIndex);

// Builds every control of the match window inside `window`: the header, the two innings panels
// (each showing its side's batting, aggression and the opposing bowlers), the row of chase boxes
// and buttons, and the commentary line.
QBoxLayout* BuildMatchWindow(QWidget* window, MatchWindowControls& controls);

}  // namespace tidewick
