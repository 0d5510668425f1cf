// The squad workshop on a laptop's screen, 1366 x 768, framed by a real window manager: it opens
// within the screen with every control in view, and lays out from 1280 x 720 up. Given a folder in
// TIDEWICK_SCREENSHOT_DIR, it leaves a picture of the window there.

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>
#include <optional>

#include "gui/pictures/Pictures.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowManagerSync.h"
#include "workshop/WorkshopWindow.h"

namespace {

const QString kShipped = QStringLiteral(TIDEWICK_SQUAD_DIR);
constexpr int kWait = 20000;

bool Framed(QWidget* window)
{
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed() && window->windowHandle()->frameMargins().top() > 0;
}

// Where `widget` stands on the screen.
QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// One match per pairing of the side in the editor, played to the end.
void RunTrial(QWidget& window)
{
    window.findChild<QSpinBox*>(QStringLiteral("MatchesBox"))->setValue(1);
    auto* test = window.findChild<QPushButton*>(QStringLiteral("TestButton"));
    QTest::mouseClick(test, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(test->isEnabled(), kWait);
}

// Types `text` into the first player's name, as the player would.
void TypeName(QWidget& window, const QString& text)
{
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("FullNameEdit1"));
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, text);
}

// Clicks Save. With `answer` the save must ask the workshop's question, answered so; the
// question's text is returned. Without, it must ask nothing.
QString Save(QWidget& window, tidewick::testing::ScriptedPrompter& prompts,
             std::optional<QMessageBox::StandardButton> answer = std::nullopt)
{
    const std::size_t before = prompts.Asked().size();
    if (answer) {
        prompts.Press(QStringLiteral("WorkshopQuestion"), *answer);
    }
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SaveButton")), Qt::LeftButton);
    if (!prompts.Done() || prompts.Asked().size() != before + (answer ? 1 : 0)) {
        return QStringLiteral("(not asked as scripted)");
    }
    return answer ? prompts.TextOf(QStringLiteral("WorkshopQuestion")) : QString();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class WorkshopDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlIsOnTheScreen();
    void twoWorkshopsSavingOneSquadNeverLoseTheFirstSave();

private:
    QTemporaryDir dir_;
};

void WorkshopDesktopTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    for (const QString& name : QDir(kShipped).entryList({"*.txt"})) {
        QVERIFY(QFile::copy(kShipped + "/" + name, dir_.filePath(name)));
    }
    tidewick::InstallFontSubstitutions();
}

void WorkshopDesktopTest::everyControlIsOnTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(screen.size(), QSize(1366, 768));
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();

    tidewick::workshop::WorkshopWindow window(dir_.path().toStdString(), kShipped.toStdString());
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(Framed(&window), kWait);
    // Placed, and still there once the window manager has done all it was asked.
    QTRY_VERIFY_WITH_TIMEOUT(room.contains(window.windowHandle()->frameGeometry()), kWait);
    QVERIFY(tidewick::testing::WindowManagerCaughtUp(&window, kWait));
    QVERIFY2(room.contains(window.windowHandle()->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));

    const QSize placed = window.frameGeometry().size();
    RunTrial(window);

    const QString folder = qEnvironmentVariable("TIDEWICK_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        window.raise();
        QTest::qWait(600);
        const QRect shot = window.frameGeometry();
        const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
            0, shot.x(), shot.y(), shot.width(), shot.height());
        QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("SquadWorkshop.png"))));
    }

    // A name as long as a player may type does not push anything out of view.
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("FullNameEdit1"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QString(88, QLatin1Char('W')));
    RunTrial(window);
    QVERIFY(tidewick::testing::WindowManagerCaughtUp(&window, kWait));
    QCOMPARE(window.frameGeometry().size(), placed);
    // The name is cut in its column, whole in its tooltip, and the figures scroll into view.
    auto* players = window.findChild<QTableWidget*>(QStringLiteral("TrialPlayers"));
    QCOMPARE(players->item(0, 0)->toolTip(), QString(88, QLatin1Char('W')));
    QVERIFY(players->columnWidth(0) < players->viewport()->width() / 2);

    int looked = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool interactive = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                 qobject_cast<QLineEdit*>(control) != nullptr ||
                                 qobject_cast<QAbstractItemView*>(control) != nullptr ||
                                 control->objectName() == QLatin1String("MatchesBox") ||
                                 control->objectName() == QLatin1String("TrialProgress");
        if (!interactive || control->objectName().isEmpty() || !control->isVisibleTo(&window)) {
            continue;
        }
        ++looked;
        QVERIFY2(room.contains(OnScreen(control)), qPrintable(control->objectName()));
        QVERIFY2(
            window.rect().contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size())),
            qPrintable(control->objectName()));
    }
    // The list, 22 fields, two Pick buttons, Save and Restore, the trial's box, two buttons, its
    // progress and its two tables.
    QVERIFY2(looked >= 33, qPrintable(QString::number(looked)));

    // From 1280 x 720 up: the laid-out window, frame and all, fits that screen too.
    const QMargins frame = window.windowHandle()->frameMargins();
    QVERIFY2(window.minimumSizeHint().grownBy(frame).width() <= 1280,
             qPrintable(QString::number(window.minimumSizeHint().width())));
    QVERIFY2(window.minimumSizeHint().grownBy(frame).height() <= 720,
             qPrintable(QString::number(window.minimumSizeHint().height())));
}

// Two workshops open on one folder, Australia edited in both: the second save is refused,
// saying so, and the player may reload the first one's file or go on with the edit.
void WorkshopDesktopTest::twoWorkshopsSavingOneSquadNeverLoseTheFirstSave()
{
    const std::string folder = dir_.path().toStdString();
    // What the workshops ask is answered from the script each save gives.
    tidewick::testing::ScriptedPrompter prompts;
    tidewick::workshop::WorkshopWindow first(folder, kShipped.toStdString());
    tidewick::workshop::WorkshopWindow second(folder, kShipped.toStdString());
    first.show();
    second.show();
    QTRY_VERIFY_WITH_TIMEOUT(Framed(&first) && Framed(&second), kWait);
    const QString file = dir_.filePath(QStringLiteral("Australia.txt"));
    for (QWidget* window : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second)}) {
        window->findChild<QListWidget*>(QStringLiteral("SideList"))->setCurrentRow(0);
    }
    TypeName(first, QStringLiteral("First Author"));
    TypeName(second, QStringLiteral("Second Author"));

    QCOMPARE(Save(first, prompts), QString());
    QVERIFY(ReadAll(file).startsWith("First Author\r\n"));

    const QString changed = QStringLiteral(
                                "%1 was changed on disk since it was opened, so your "
                                "changes are not saved over it. Reload it from the "
                                "disk? Your changes here are then lost.")
                                .arg(file);
    QCOMPARE(Save(second, prompts, QMessageBox::No), changed);
    QVERIFY(ReadAll(file).startsWith("First Author\r\n"));
    auto* name = second.findChild<QLineEdit*>(QStringLiteral("FullNameEdit1"));
    QCOMPARE(name->text(), QStringLiteral("Second Author"));
    QVERIFY(second.windowTitle().endsWith('*'));

    QCOMPARE(Save(second, prompts, QMessageBox::Yes), changed);
    QCOMPARE(name->text(), QStringLiteral("First Author"));
    QVERIFY(!second.windowTitle().endsWith('*'));
    QVERIFY(ReadAll(file).startsWith("First Author\r\n"));
    // Reloaded, the second workshop saves over the file it now has.
    TypeName(second, QStringLiteral("Second Author"));
    QCOMPARE(Save(second, prompts), QString());
    QVERIFY(ReadAll(file).startsWith("Second Author\r\n"));
}

QTEST_MAIN(WorkshopDesktopTest)
#include "test_workshop_desktop.moc"
