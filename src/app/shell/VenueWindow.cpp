#include "app/shell/VenueWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <string>

#include "core/setup/FixedLists.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/pictures/Pictures.h"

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

    heading_ = new QLabel(ToQt(std::string(venue.ScreenHeading)));
    heading_->setObjectName(QStringLiteral("Label1"));
    heading_->setFont(BoldFont(QStringLiteral("Copperplate Gothic Bold"), 32));
    heading_->setAlignment(Qt::AlignCenter);
    photo_ = new QLabel;
    photo_->setObjectName(QStringLiteral("Image1"));
    photo_->setFixedSize(kPhotoSize);
    photo_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    layout->addStretch();
    layout->addWidget(heading_, 0, Qt::AlignHCenter);
    layout->addWidget(photo_, 0, Qt::AlignHCenter);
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
    if (photo_->pixmap().isNull()) {
        photo_->setPixmap(VenuePixmap(venueListIndex_));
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
    if (watched == photo_ && event->type() == QEvent::MouseButtonPress) {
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
