#include "shell/VenueScreen.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ErrorBox.h"
#include "shell/Windows.h"
#include "ui/FriendlyInGame.h"
#include "ui/Pictures.h"

namespace tidewick {

namespace {

constexpr QSize kPhotoSize(350, 200);

}  // namespace

TVenueScreen::TVenueScreen(AppState&, Windows& windows, const VenueScreenLook& look)
    : GameWindow(look.FixedDialog ? Frame::Dialog : Frame::Sizeable),
      windows_(windows),
      venueName_(look.VenueName),
      venueListIndex_(look.VenueListIndex)
{
    setObjectName(QString::fromLatin1(look.FormName));
    setWindowTitle(QString::fromLatin1(look.Caption));

    Label1 = new QLabel(QString::fromLatin1(look.Heading));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(BoldFont(QStringLiteral("Copperplate Gothic Bold"), 32));
    Label1->setAlignment(Qt::AlignCenter);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kPhotoSize);
    Image1->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    layout->addStretch();
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addStretch();

    if (look.FixedDialog) {
        setFixedSize(392, 271);
    } else {
        resize(400, 300);
    }
    setFocusPolicy(Qt::StrongFocus);
}

// The photograph is drawn the first time the screen is shown, so the twelve of them cost
// nothing at start-up.
void TVenueScreen::showEvent(QShowEvent* event)
{
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(VenuePixmap(venueListIndex_));
    }
    GameWindow::showEvent(event);
}

void TVenueScreen::ShowMatch()
{
    RunHandler(this, [this] {
        BringToFront(windows_.FriendlyWatch);
        hide();
    });
}

void TVenueScreen::keyPressEvent(QKeyEvent* event)
{
    if (ProducesCharacter(*event)) {
        ShowMatch();
    } else {
        GameWindow::keyPressEvent(event);
    }
}

bool TVenueScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        ShowMatch();
        return true;
    }
    return GameWindow::eventFilter(watched, event);
}

void TVenueScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunHandler(this, [this] { BringToFront(windows_.FriendlyWatch); });
}

void ShowVenueScreen(const Windows& windows, const std::string& venueDisplayed)
{
    for (TVenueScreen* screen : windows.Venues) {
        if (screen->VenueName() == venueDisplayed) {
            BringToFront(screen);
            return;
        }
    }
}

}  // namespace tidewick
