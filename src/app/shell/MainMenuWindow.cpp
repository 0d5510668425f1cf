#include "app/shell/MainMenuWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "Version.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/pictures/Pictures.h"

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

QString VersionText()
{
    return QStringLiteral("Version ") + ToQt(std::string(kVersion));
}

QLabel* Heading(const QString& text, int pixels)
{
    auto* label = new QLabel(text);
    label->setFont(BoldFont(QStringLiteral("Comic Sans MS"), pixels));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

MainMenuWindow::MainMenuWindow() : GameWindow(Frame::Fixed)
{
    setObjectName(QStringLiteral("WelcomeMenu"));
    setWindowTitle(QStringLiteral("Welcome to Tidewick 2002 ") + VersionText());
    CreateButtons();
    LayOut();
    ConnectButtons();
}

void MainMenuWindow::CreateButtons()
{
    Friendly = MenuButton(this, "Friendly", QStringLiteral("&Friendly"));
    Competitions = MenuButton(this, "Competitions", QStringLiteral("&Competition"));
    Careers = MenuButton(this, "Careers", QStringLiteral("Car&eer"));
    Statistics = MenuButton(this, "Statistics", QStringLiteral("&Statistics"));
    About = MenuButton(this, "About", QStringLiteral("&About"));
    Records = MenuButton(this, "Records", QStringLiteral("&Records"));
    Help = MenuButton(this, "Help", QStringLiteral("&Help"));
    Exit = MenuButton(this, "Exit", QStringLiteral("E&xit"));
    Options = MenuButton(this, "Options", QStringLiteral("&Options"));
    // The competition mode was never part of the game; its button stays as a promise.
    SetDefaultButton(Friendly);
    SetCancelButton(Exit);
}

void MainMenuWindow::LayOut()
{
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(BatAndBallPixmap());
    picture->setFixedSize(113, 109);
    auto* titles = new QVBoxLayout;
    titles->addWidget(Heading(QStringLiteral("Tidewick 2002"), 32));
    titles->addWidget(Heading(VersionText(), 16));
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(titles, 1);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    rows->addLayout(ButtonRow({Friendly, Competitions, Careers}));
    rows->addLayout(ButtonRow({Statistics, About, Records}));
    rows->addLayout(ButtonRow({Help, Exit, Options}));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addLayout(rows);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MainMenuWindow::ConnectButtons()
{
    connect(Friendly, &QPushButton::clicked, this, &MainMenuWindow::FriendlyClick);
    // The competition takes the menu's place, as the friendly's configuration does.
    connect(Competitions, &QPushButton::clicked, this, [this] {
        RunHandler(this, [this] {
            emit competitionRequested();
            hide();
        });
    });
    // So does the careers window.
    connect(Careers, &QPushButton::clicked, this, [this] {
        RunHandler(this, [this] {
            emit careerRequested();
            hide();
        });
    });
    connect(Exit, &QPushButton::clicked, this, &MainMenuWindow::ExitClick);
    // These open a window beside the menu, which stays.
    const auto opens = [this](QPushButton* button, void (MainMenuWindow::*request)()) {
        connect(button, &QPushButton::clicked, this,
                [this, request] { RunHandler(this, [this, request] { emit(this->*request)(); }); });
    };
    opens(Options, &MainMenuWindow::optionsRequested);
    opens(About, &MainMenuWindow::aboutRequested);
    opens(Help, &MainMenuWindow::helpRequested);
    opens(Records, &MainMenuWindow::recordsRequested);
    opens(Statistics, &MainMenuWindow::statisticsRequested);
}

void MainMenuWindow::FriendlyClick()
{
    RunHandler(this, [this] {
        emit friendlyRequested();
        hide();
    });
}

void MainMenuWindow::ExitClick()
{
    RunHandler(this, [this] {
        close();
        emit programEndRequested();
    });
}

// However the main menu closes, the program ends with it; there is no confirmation.
void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunHandler(this, [this] { emit programEndRequested(); });
}

}  // namespace tidewick
