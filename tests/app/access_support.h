#pragma once

// What the accessibility tests share: the accessibility layer switched on with a recorder in
// place of the platform's bridge, so a test hears what a screen reader would be told.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace accesstest {

// Every line read out as a notification appeared, in order.
inline QStringList& Announced()
{
    static QStringList lines;
    return lines;
}

// The object each of them appeared in. A reader keeps the name of an object it has met, so a
// line shown in the object of an earlier one may be read as the earlier line.
inline QList<const QObject*>& AnnouncedBy()
{
    static QList<const QObject*> objects;
    return objects;
}

// The controls a reader was told had been greyed or ungreyed, shown or hidden: each such event
// queues up at the reader's end.
inline QList<QPointer<QObject>>& ToldChanged()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

// The fields a reader was told had new text or a moved caret.
inline QList<QPointer<QObject>>& ToldRewritten()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

inline void RecordUpdate(QAccessibleEvent* event)
{
    const bool greyed = event->type() == QAccessible::StateChanged &&
                        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
    if (greyed || event->type() == QAccessible::ObjectShow ||
        event->type() == QAccessible::ObjectHide) {
        ToldChanged() << event->object();
    }
    switch (event->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
            ToldRewritten() << event->object();
            break;
        default:
            break;
    }
    if (event->type() != QAccessible::ObjectShow) {
        return;
    }
    QAccessibleInterface* shown = event->accessibleInterface();
    if (shown != nullptr && shown->role() == QAccessible::Notification) {
        Announced() << shown->text(QAccessible::Name);
        AnnouncedBy() << shown->object();
    }
}

// As a screen reader does: the platform's accessibility switched on, and its events heard.
inline bool Listen()
{
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform == nullptr) {
        return false;
    }
    QAccessible::installUpdateHandler(RecordUpdate);
    platform->setActive(true);
    return QAccessible::isActive();
}

// The lines read out since the last call.
inline QStringList TakeAnnounced()
{
    QStringList lines = Announced();
    Announced().clear();
    return lines;
}

inline QAccessibleInterface* Describe(QWidget* widget)
{
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

inline QString NameOf(QWidget* widget)
{
    QAccessibleInterface* iface = Describe(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

inline QString ValueOf(QWidget* widget)
{
    QAccessibleInterface* iface = Describe(widget);
    return iface != nullptr ? iface->text(QAccessible::Value) : QStringLiteral("<no interface>");
}

}  // namespace accesstest
