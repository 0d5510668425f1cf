#include "records/Stats.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cstddef>

#include "shell/ErrorBox.h"
#include "shell/MainMenu.h"
#include "shell/Windows.h"
#include "ui/Pictures.h"

namespace tidewick {

namespace {

struct SideButton {
    const char* name;
    const char* caption;
};

// The side buttons in team order, which is also the order of the flags.
constexpr std::array<SideButton, kFlagPictureCount> kSideButtons = {{
    {"Australia", "Australia"},
    {"Bangladesh", "Bangladesh"},
    {"Canada", "Canada"},
    {"Denmark", "Denmark"},
    {"England", "England"},
    {"Holland", "Holland"},
    {"India", "India"},
    {"Ireland", "Ireland"},
    {"Kenya", "Kenya"},
    {"Namibia", "Namibia"},
    {"Nepal", "Nepal"},
    {"NZ", "New Zealand"},
    {"Pakistan", "Pakistan"},
    {"Scotland", "Scotland"},
    {"SA", "South Africa"},
    {"SriLanka", "Sri Lanka"},
    {"UAE", "UAE"},
    {"USA", "USA"},
    {"WI", "West Indies"},
    {"Zimbabwe", "Zimbabwe"},
}};

constexpr int kColumns = 5;
constexpr int kNepal = 10;
constexpr QSize kFlagFrame(80, 55);
// Nepal's upright flag is shrunk to the height of the others rather than standing taller.
constexpr QSize kNepalFrame(38, 55);

QPixmap FlagFor(int team)
{
    const QPixmap flag = FlagPixmap(team);
    if (team != kNepal) {
        return flag;
    }
    QPixmap fitted = flag.scaled(kNepalFrame * flag.devicePixelRatio(), Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(flag.devicePixelRatio());
    return fitted;
}

}  // namespace

TStatForm::TStatForm(AppState&, Windows& windows) : GameWindow(Frame::Sizeable), windows_(windows)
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
        const SideButton& button = kSideButtons[slot];
        flag->setObjectName(QStringLiteral("Flag") + QString::fromLatin1(button.name));
        flag->setFixedSize(team == kNepal ? kNepalFrame : kFlagFrame);
        flag->setAlignment(Qt::AlignCenter);
        auto* side = new QPushButton(QString::fromLatin1(button.caption), this);
        side->setObjectName(QString::fromLatin1(button.name));
        side->setFixedWidth(96);
        side->setEnabled(false);
        const int row = (team / kColumns) * 2;
        const int column = team % kColumns;
        grid->addWidget(flag, row, column, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(side, row + 1, column, Qt::AlignHCenter | Qt::AlignTop);
        grid->setRowMinimumHeight(row + 1, 40);
        flags_[slot] = flag;
    }

    Button1 = new QPushButton(QStringLiteral("Return to Main Menu"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);

    connect(Button1, &QPushButton::clicked, this, &TStatForm::Button1Click);
}

// The flags are drawn when the screen is first shown, not at start-up.
void TStatForm::showEvent(QShowEvent* event)
{
    for (int team = 0; team < kFlagPictureCount; ++team) {
        QLabel* flag = flags_[static_cast<std::size_t>(team)];
        if (flag->pixmap().isNull()) {
            flag->setPixmap(FlagFor(team));
        }
    }
    GameWindow::showEvent(event);
}

void TStatForm::Button1Click()
{
    RunHandler(this, [this] {
        close();
        BringToFront(windows_.WelcomeMenu);
    });
}

}  // namespace tidewick
