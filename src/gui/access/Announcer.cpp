#include "gui/access/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QStringList>
#include <QTimer>

namespace tidewick {

namespace {

// How long a line that has been said stays to be read: a reader queues what it is told and comes
// to each object later, by which time the game may well have said several lines more.
constexpr int kKeptForReaderMs = 30000;

QAccessibleInterface* LiveRegionInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("tidewick::LiveRegion") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void InstallLiveRegions()
{
    static const bool installed = (QAccessible::installFactory(LiveRegionInterface), true);
    Q_UNUSED(installed);
}

LiveRegion::LiveRegion(QWidget* window) : QWidget(window)
{
    setObjectName(QString::fromLatin1(kObjectName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    window->installEventFilter(this);
}

void LiveRegion::Say(const QString& text)
{
    setAccessibleName(text);
    if (parentWidget()->isVisible()) {
        Appear();
    } else {
        pending_ = true;
    }
}

// A notification is read when it turns up, so every line turns up anew.
void LiveRegion::Appear()
{
    pending_ = false;
    hide();
    show();
}

bool LiveRegion::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show && pending_) {
        Appear();
    } else if (event->type() == QEvent::Hide) {
        // Hidden for good, so the window's next showing does not bring the old line back.
        hide();
    }
    return false;
}

QString TossAnnouncement(const QString& coinBefore, const QString& coin,
                         const QString& choiceBefore, const QString& choice,
                         const QString& question, const QString& played)
{
    QStringList said;
    const bool tossed = coin != coinBefore && !coin.isEmpty();
    if (tossed) {
        said << QStringLiteral("The Coin has come up as: %1.").arg(coin);
    }
    if (!choice.isEmpty() && (tossed || choice != choiceBefore)) {
        said << QStringLiteral("You will %1 in %2.").arg(choice, played);
    } else if (tossed && !question.isEmpty()) {
        said << question + QLatin1Char('.');
    }
    return said.join(QLatin1Char(' '));
}

void Announce(QWidget* window, const QString& text)
{
    InstallLiveRegions();
    // A new region for every line: a reader keeps the names of the objects it has met, and would
    // read the last line again from an old one. The old one keeps its line until the reader has
    // had time to come to it.
    const QString name = QString::fromLatin1(LiveRegion::kObjectName);
    if (auto* old = window->findChild<LiveRegion*>(name, Qt::FindDirectChildrenOnly)) {
        old->setObjectName(QString());
        QTimer::singleShot(kKeptForReaderMs, old, &QObject::deleteLater);
    }
    (new LiveRegion(window))->Say(text);
}

}  // namespace tidewick
