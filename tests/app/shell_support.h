#pragma once

// What the shell's tests share: the whole game (every window, built by Application) started in a
// scratch start-up folder that holds the shipped squads, on a scripted clock, with ways to find
// controls and press keys; what the windows ask is answered from a script.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/Windows.h"
#include "app/base/AppState.h"
#include "core/common/Random.h"
#include "match_window_support.h"

namespace shelltest {

// The offscreen platform says so each time a window is raised or sized; nothing a test needs.
inline void QuietOffscreenNotices()
{
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (previous != nullptr &&
                !message.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, message);
            }
        });
}

// Records that real play can beat in every direction but the lowest total, in file form.
inline QByteArray SampleRecordsFile()
{
    return "150\r\n3\r\nIndia\r\nUSA\r\n40\r\n5\r\nUSA\r\nEngland\r\n210\r\nIndia\r\nUSA\r\n"
           "57\r\n1\r\nRavi Menon\r\nIndia\r\nKenya\r\n4\r\n12\r\nJoe Bloggs\r\nEngland\r\n"
           "USA\r\n1\r\n60\r\nTom Smith\r\nKenya\r\nNepal\r\n";
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<cannot read " + path.toLatin1() + ">";
    }
    return file.readAll();
}

// The game started in a folder of its own. The records file, if given, is written there first. A
// records file that does not load is reported at start-up; `startupError` holds what the box
// said, empty when there was none.
class Game {
public:
    explicit Game(const QByteArray* records = nullptr, std::uint32_t clockMs = 36000000)
        : scratch(std::make_unique<QTemporaryDir>()),
          folder(scratch->path()),
          clock(clockMs),
          state(clock)
    {
        QDir squads(QStringLiteral(TIDEWICK_SQUAD_DIR));
        for (const QString& name : squads.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile::copy(squads.filePath(name), QDir(folder).filePath(name));
        }
        if (records != nullptr) {
            QFile file(RecordsPath());
            if (file.open(QIODevice::WriteOnly)) {
                file.write(*records);
            }
        }
        Start();
    }

    // A later run of the game in the folder an earlier run left behind.
    Game(const QString& earlierFolder, std::uint32_t clockMs)
        : folder(earlierFolder), clock(clockMs), state(clock)
    {
        Start();
    }

    ~Game()
    {
        app.reset();
        QDir::setCurrent(previousDir_);
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    tidewick::Windows& W() { return app->Registry(); }
    QString RecordsPath() const { return QDir(folder).filePath(QStringLiteral("records.cfg")); }

    std::unique_ptr<QTemporaryDir> scratch;  // the folder, when this run made it
    const QString folder;
    tidewick::ScriptedClock clock;
    tidewick::AppState state;
    // What the game's windows ask is answered from here, in the order the test scripts it.
    tidewick::testing::ScriptedPrompter prompts;
    std::unique_ptr<tidewick::Application> app;
    QString startupError;

private:
    // As the game starts: in its folder, the records loading as the windows are built.
    void Start()
    {
        QuietOffscreenNotices();
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(folder);
        prompts.PressIfAsked(QStringLiteral("ErrorBox"), QMessageBox::Ok);
        app = std::make_unique<tidewick::Application>(state, prompts);
        startupError = prompts.TextOf(QStringLiteral("ErrorBox"));
        prompts.ForgetUnaskedMaybes();
        app->Start();
    }

    QString previousDir_;
};

template <typename T>
T* Find(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qWarning("%s has no %s", qPrintable(window->objectName()), name);
    }
    return found;
}

inline QAbstractButton* Button(QWidget* window, const char* name)
{
    return Find<QAbstractButton>(window, name);
}

inline void Click(QWidget* window, const char* name)
{
    QAbstractButton* button = Button(window, name);
    QVERIFY(button != nullptr);
    QVERIFY2(button->isEnabled(), name);
    // A radio button answers only a click on its circle or its text, which sit at its left.
    const bool pushButton = qobject_cast<QPushButton*>(button) != nullptr;
    const QPoint where = pushButton ? button->rect().center() : QPoint(6, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

// A key pressed while `window` is the active window, delivered where the keyboard focus is, as
// the window system would.
inline void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

inline void Activate(QWidget* window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The user's own pick from a drop-down list: open it and click the item.
inline void Pick(QComboBox* list, int index)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex wanted = view->model()->index(index, 0);
    view->scrollTo(wanted);
    const QRect item = view->visualRect(wanted);
    QVERIFY(!item.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTRY_VERIFY(!view->isVisible());
}

}  // namespace shelltest
