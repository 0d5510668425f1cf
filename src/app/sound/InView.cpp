/*
 * Watches a window's show, hide and state events and passes on whether it can be seen.
 */
#include "app/sound/InView.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tidewick {

InView::InView(QWidget* window, std::function<void(bool)> changed)
    : QObject(window), window_(window), changed_(std::move(changed))
{
    window->installEventFilter(this);
}

bool InView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == window_ &&
        (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange)) {
        // The state is read when the timer fires, so a show followed at once by a hide reports
        // false twice.
        QTimer::singleShot(0, this,
                           [this] { changed_(window_->isVisible() && !window_->isMinimized()); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tidewick
