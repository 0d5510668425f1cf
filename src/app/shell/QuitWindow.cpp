#include "shell/CheckQuit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/CFriendly.h"
#include "setup/CoinToss.h"
#include "shell/ErrorBox.h"
#include "shell/MainMenu.h"
#include "shell/Splash.h"
#include "shell/Windows.h"
#include "ui/FriendlyInGame.h"

namespace tidewick {

TVerifyQuit::TVerifyQuit(AppState&, Windows& windows) : GameWindow(Frame::Dialog), windows_(windows)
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

    connect(Yes, &QPushButton::clicked, this, &TVerifyQuit::YesClick);
    connect(No, &QPushButton::clicked, this, &TVerifyQuit::NoClick);
}

// Each close runs its window's own handler: the match updates the records and brings back the
// configuration, the configuration brings back the main menu, and the main menu ends the
// program, which happens once this sequence is over.
void TVerifyQuit::YesClick()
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

void TVerifyQuit::NoClick()
{
    RunHandler(this, [this] { close(); });
}

}  // namespace tidewick
