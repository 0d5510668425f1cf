#include "app/shell/QuitWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Windows.h"
#include "app/base/ErrorBox.h"
#include "app/match/MatchWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/setup/TossWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/SplashWindow.h"

namespace tidewick {

QuitWindow::QuitWindow(AppState&, Windows& windows) : GameWindow(Frame::Dialog), windows_(windows)
{
    setObjectName(QStringLiteral("VerifyQuit"));
    setWindowTitle(QStringLiteral("Quit?"));

    auto* question = new QLabel(QStringLiteral("Quit Tidewick 2002?"));
    question->setAlignment(Qt::AlignCenter);
    Yes = new QPushButton(QStringLiteral("&Yes"));
    Yes->setObjectName(QStringLiteral("Yes"));
    No = new QPushButton(QStringLiteral("&No"));
    No->setObjectName(QStringLiteral("No"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Yes);
    buttons->addWidget(No);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(16);
    layout->addWidget(question);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Yes, &QPushButton::clicked, this, &QuitWindow::YesClick);
    connect(No, &QPushButton::clicked, this, &QuitWindow::NoClick);
}

// Each close runs its window's own handler: the match updates the records and brings back the
// configuration, the configuration brings back the main menu, and the main menu ends the
// program, which happens once this sequence is over.
void QuitWindow::YesClick()
{
    RunHandler(this, [this] {
        windows_.FriendlyWatch->close();
        windows_.ConFriendly->close();
        windows_.WelcomeMenu->close();
        windows_.TossAndChoose->close();
        close();
        windows_.SplashScreen->close();
    });
}

void QuitWindow::NoClick()
{
    RunHandler(this, [this] { close(); });
}

}  // namespace tidewick
