#include "app/shell/VenueWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <string>

#include "app/base/ErrorBox.h"
#include "app/base/Text.h"
#include "app/pictures/Pictures.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

constexpr QSize kPhotoSize(350, 200);

}  // namespace

VenueWindow::VenueWindow(int venueListIndex)
    : VenueWindow(venueListIndex, VenueList.at(static_cast<std::size_t>(venueListIndex)))
{
}

VenueWindow::VenueWindow(int venueListIndex, const Venue& venue)
    : PassingScreen(venue.FixedScreen ? Frame::Dialog : Frame::Sizeable),
      venueListIndex_(venueListIndex)
{
    setObjectName(ToQt(std::string(venue.ScreenName)));
    setWindowTitle(ToQt(std::string(venue.ScreenCaption)));

    Label1 = new QLabel(ToQt(std::string(venue.ScreenHeading)));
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

    if (venue.FixedScreen) {
        setFixedSize(392, 271);
    } else {
        resize(400, 300);
    }
}

// The photograph is drawn the first time the screen is shown, so the twelve of them cost
// nothing at start-up.
void VenueWindow::showEvent(QShowEvent* event)
{
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(VenuePixmap(venueListIndex_));
    }
    PassingScreen::showEvent(event);
}

void VenueWindow::PassOn()
{
    RunHandler(this, [this] {
        emit matchRequested();
        hide();
    });
}

bool VenueWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        PassOn();
        return true;
    }
    return PassingScreen::eventFilter(watched, event);
}

void VenueWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunHandler(this, [this] { emit matchRequested(); });
}

}  // namespace tidewick
