#include "app/access/ReaderHold.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>

#include "app/access/Announcer.h"

namespace tidewick {

namespace {

QSet<const QWidget*>& HeldWindows()
{
    static QSet<const QWidget*> windows;
    return windows;
}

// Whoever heard the events before the hold began: a test's recorder, or nobody, when the
// platform's bridge takes them straight from the accessibility layer.
QAccessible::UpdateHandler& Behind()
{
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
}

void PassOn(QAccessibleEvent* event);

// Whether the event is churn of a held window. An announcement is the one thing meant to be
// heard; but the lines of the last balls, kept for a reader that comes late, are greyed with
// the window like any control.
bool IsChurn(const QAccessibleEvent* event)
{
    const QObject* object = event->object();
    if (object == nullptr || !object->isWidgetType() ||
        !HeldWindows().contains(static_cast<const QWidget*>(object)->window())) {
        return false;
    }
    const bool announcement = qobject_cast<const LiveRegion*>(object) != nullptr;
    switch (event->type()) {
        case QAccessible::StateChanged:
            return static_cast<const QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
            return !announcement;
        case QAccessible::Focus:
            return true;
        // A field the reader is not in says nothing when its text changes: only the queue grows.
        case QAccessible::TextCaretMoved:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
            return !announcement && object != QApplication::focusWidget();
        default:
            return false;
    }
}

void Sift(QAccessibleEvent* event)
{
    if (!IsChurn(event)) {
        PassOn(event);
    }
}

void PassOn(QAccessibleEvent* event)
{
    if (Behind() != nullptr) {
        Behind()(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Sift);
}

// The sieve stands in the way only while a window is held, so the rest of the time the
// accessibility layer runs as Qt made it.
void Hold(const QWidget* window)
{
    if (HeldWindows().isEmpty()) {
        Behind() = QAccessible::installUpdateHandler(Sift);
    }
    HeldWindows().insert(window);
}

void Release(const QWidget* window)
{
    if (!HeldWindows().remove(window) || !HeldWindows().isEmpty()) {
        return;
    }
    // Someone who put his own handler in meanwhile keeps it.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(Behind());
    if (current != Sift) {
        QAccessible::installUpdateHandler(current);
    }
    Behind() = nullptr;
}

}  // namespace

ReaderHold::ReaderHold(QWidget* window) : QObject(window), window_(window) {}

ReaderHold::~ReaderHold()
{
    if (holding_) {
        Release(window_);
    }
}

void ReaderHold::Begin()
{
    if (holding_) {
        return;
    }
    holding_ = true;
    before_.clear();
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        before_.push_back({widget, widget->isEnabled(), widget->isVisible()});
    }
    focusBefore_ = QApplication::focusWidget();
    Hold(window_);
}

void ReaderHold::End()
{
    if (!holding_) {
        return;
    }
    holding_ = false;
    Release(window_);
    TellWhatChanged();
}

void ReaderHold::TellWhatChanged()
{
    for (const Control& control : before_) {
        QWidget* widget = control.widget;
        if (widget == nullptr) {
            continue;
        }
        if (widget->isEnabled() != control.enabled) {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(widget, changed);
            QAccessible::updateAccessibility(&event);
        }
        if (widget->isVisible() != control.visible) {
            QAccessibleEvent event(
                widget, widget->isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&event);
        }
    }
    before_.clear();
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus != focusBefore_ && focus->window() == window_) {
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace tidewick
