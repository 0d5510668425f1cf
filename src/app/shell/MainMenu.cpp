#include "shell/MainMenu.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "Version.h"
#include "records/Records.h"
#include "records/Stats.h"
#include "setup/CFriendly.h"
#include "shell/AboutTK.h"
#include "shell/ErrorBox.h"
#include "shell/Splash.h"
#include "shell/TKHelp.h"
#include "shell/TKOptions.h"
#include "shell/Text.h"
#include "shell/Windows.h"
#include "ui/Pictures.h"

namespace tidewick {

namespace {

QPushButton* MenuButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(100, 30);
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch();
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

QLabel* Heading(const QString& text, int pixels)
{
    auto* label = new QLabel(text);
    label->setFont(BoldFont(QStringLiteral("Comic Sans MS"), pixels));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TWelcomeMenu::TWelcomeMenu(AppState&, Windows& windows)
    : GameWindow(Frame::Fixed), windows_(windows)
{
    setObjectName(QStringLiteral("WelcomeMenu"));
    const QString version = QStringLiteral("Version ") + ToQt(std::string(kVersion));
    setWindowTitle(QStringLiteral("Welcome to Tidewick 2002 ") + version);

    Friendly = MenuButton(this, "Friendly", QStringLiteral("&Friendly"));
    Competitions = MenuButton(this, "Competitions", QStringLiteral("&Competition"));
    Statistics = MenuButton(this, "Statistics", QStringLiteral("&Statistics"));
    About = MenuButton(this, "About", QStringLiteral("&About"));
    Records = MenuButton(this, "Records", QStringLiteral("&Records"));
    Help = MenuButton(this, "Help", QStringLiteral("&Help"));
    Exit = MenuButton(this, "Exit", QStringLiteral("E&xit"));
    Options = MenuButton(this, "Options", QStringLiteral("&Options"));
    // The competition mode was never part of the game; its button stays as a promise.
    Competitions->setEnabled(false);
    SetDefaultButton(Friendly);
    SetCancelButton(Exit);

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(BatAndBallPixmap());
    picture->setFixedSize(113, 109);
    auto* titles = new QVBoxLayout;
    titles->addWidget(Heading(QStringLiteral("Tidewick 2002"), 32));
    titles->addWidget(Heading(version, 16));
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(titles, 1);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    rows->addLayout(ButtonRow({Friendly, Competitions}));
    rows->addLayout(ButtonRow({Statistics, About, Records}));
    rows->addLayout(ButtonRow({Help, Exit, Options}));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addLayout(rows);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Friendly, &QPushButton::clicked, this, &TWelcomeMenu::FriendlyClick);
    connect(Exit, &QPushButton::clicked, this, &TWelcomeMenu::ExitClick);
    connect(Options, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { BringToFront(windows_.OptionsForm); }); });
    connect(About, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { BringToFront(windows_.AboutTK2K); }); });
    connect(Help, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { BringToFront(windows_.HelpBox); }); });
    connect(Records, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { BringToFront(windows_.RecForm); }); });
    connect(Statistics, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { BringToFront(windows_.StatForm); }); });
}

void TWelcomeMenu::FriendlyClick()
{
    RunHandler(this, [this] {
        BringToFront(windows_.ConFriendly);
        hide();
    });
}

void TWelcomeMenu::ExitClick()
{
    RunHandler(this, [this] {
        close();
        windows_.SplashScreen->close();
    });
}

// However the main menu closes, the program ends with it; there is no confirmation.
void TWelcomeMenu::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunHandler(this, [this] { windows_.SplashScreen->close(); });
}

}  // namespace tidewick
