/*
 * Lays out a grid of flags and buttons, one pair for each side, and turns a click into a signal
 * carrying that side's place in the team list. The constructor builds the controls with empty flag
 * labels and keeps the labels in flags_, which showEvent later fills with pictures. Team order
 * ties it together: the same index picks the SideList entry, the grid cell, the label and the
 * number sent out.
 */
#include "app/records/StatisticsWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cstddef>

#include <string>

#include "core/setup/FixedLists.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/pictures/Pictures.h"

namespace tidewick {

namespace {

constexpr int kColumns = 5;
constexpr QSize kFlagFrame(80, 55);
// An upright flag (Nepal's) is shrunk to the height of the others rather than standing taller.
constexpr QSize kUprightFlagFrame(38, 55);

// Expects a valid place in SideList, as the index is not checked.
QPixmap FlagFor(int team)
{
    const QPixmap flag = FlagPixmap(team);
    if (!SideList[static_cast<std::size_t>(team)].UprightFlag) {
        return flag;
    }
    // The frame is in page units but scaling works in pixels, hence the ratio: at a ratio of 2 the
    // flag is fitted within 76 by 110 pixels, then drawn within 38 by 55.
    QPixmap fitted = flag.scaled(kUprightFlagFrame * flag.devicePixelRatio(), Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(flag.devicePixelRatio());
    return fitted;
}

}  // namespace

StatisticsWindow::StatisticsWindow() : GameWindow(Frame::Sizeable)
{
    setObjectName(QStringLiteral("StatForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Team Statistics"));

    auto* heading = new QLabel(QStringLiteral("Team Statistics"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 24));
    heading->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    for (int team = 0; team < kFlagPictureCount; ++team) {
        const auto slot = static_cast<std::size_t>(team);
        auto* flag = new QLabel(this);
        const NationalSide& button = SideList[slot];
        flag->setObjectName(QStringLiteral("Flag") + ToQt(std::string(button.ControlName)));
        // The size is fixed while the label is still empty, so the grid does not shift when the
        // picture arrives.
        flag->setFixedSize(button.UprightFlag ? kUprightFlagFrame : kFlagFrame);
        flag->setAlignment(Qt::AlignCenter);
        auto* side = new QPushButton(ToQt(std::string(button.Name)), this);
        side->setObjectName(ToQt(std::string(button.ControlName)));
        side->setFixedWidth(96);
        connect(side, &QPushButton::clicked, this,
                [this, team] { RunHandler(this, [this, team] { emit sideRequested(team); }); });
        // Each band of five sides takes two grid rows, flags above buttons: team 7 has its flag at
        // row 2, column 2 and its button at row 3.
        const int row = (team / kColumns) * 2;
        const int column = team % kColumns;
        grid->addWidget(flag, row, column, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(side, row + 1, column, Qt::AlignHCenter | Qt::AlignTop);
        grid->setRowMinimumHeight(row + 1, 40);
        flags_[slot] = flag;
    }

    returnButton_ = new QPushButton(QStringLiteral("Return to Main Menu"), this);
    returnButton_->setObjectName(QStringLiteral("Button1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(returnButton_, 0, Qt::AlignHCenter);

    connect(returnButton_, &QPushButton::clicked, this, &StatisticsWindow::ReturnToMenu);
    // Esc goes back as it does from a side's page.
    SetCancelButton(returnButton_);
}

// The flags are drawn when the screen is first shown, not at start-up.
void StatisticsWindow::showEvent(QShowEvent* event)
{
    for (int team = 0; team < kFlagPictureCount; ++team) {
        QLabel* flag = flags_[static_cast<std::size_t>(team)];
        // An empty label marks a flag not yet drawn, so later showings skip the work.
        if (flag->pixmap().isNull()) {
            flag->setPixmap(FlagFor(team));
        }
    }
    // Enter returns to the menu until the player moves to a side; coming back from a side's
    // page, the focus is still on that side.
    if (focusWidget() == nullptr) {
        returnButton_->setFocus();
    }
    GameWindow::showEvent(event);
}

// The page is closed before the signal goes out, and the signal is sent whatever close() returns.
void StatisticsWindow::ReturnToMenu()
{
    RunHandler(this, [this] {
        close();
        emit mainMenuRequested();
    });
}

}  // namespace tidewick
