// What a screen reader is told about the windows: every control's name in the game's words and
// whose it is, the labels that caption fields, the tab order, and what is read out unasked.

#include <QtTest>

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "access_support.h"
#include "game_windows.h"
#include "gui/ErrorBox.h"
#include "gui/access/Accessibility.h"
#include "gui/access/AccessibleNames.h"
#include "gui/access/Announcer.h"
#include "shell_support.h"

using namespace shelltest;
using namespace accesstest;
using namespace windowstest;

namespace {

constexpr int kEngland = 4;
constexpr int kIndia = 6;
constexpr int kKenya = 8;
constexpr int kSriLanka = 15;

// A control is anything the player presses, picks from, reads a value in or looks at.
bool IsControl(QWidget* widget)
{
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QAbstractSlider*>(widget)) {
        return true;
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        return qobject_cast<QComboBox*>(field->parentWidget()) == nullptr;
    }
    const QString name = widget->objectName();
    return qobject_cast<QLabel*>(widget) &&
           (name.startsWith(QLatin1String("Image")) || name.startsWith(QLatin1String("Flag")));
}

QWidget* Control(QWidget* window, const char* name)
{
    return Find<QWidget>(window, name);
}

QRect Place(QWidget* control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// The controls the Tab key visits in a window, in its order.
std::vector<QWidget*> TabChainOf(QWidget* window)
{
    std::vector<QWidget*> chain;
    for (QWidget* next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain()) {
        if (next->window() == window && (next->focusPolicy() & Qt::TabFocus) &&
            next->isVisibleTo(window) && qobject_cast<QLineEdit*>(next) == nullptr) {
            chain.push_back(next);
        }
    }
    return chain;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Listen()); }
    void everyControlHasAName();
    void theTableNamesOnlyControlsThatExist();
    void namesSayWhoseInningsTheyBelongToForEachMatch();
    void labelsAreTheBuddiesOfWhatTheyCaption();
    void tabOrderFollowsTheReadingOrder();
    void controlsWhoseCaptionSaysLittleShowATip();
    void tossResultIsSaidAsItChanges_data();
    void tossResultIsSaidAsItChanges();
    void errorBoxIsReadOutAsItAppears();
};

// A control a screen reader cannot name is a blank to its user; and two fields under one name
// in the same window cannot be told apart.
void AccessibilityTest::everyControlHasAName()
{
    Game game;
    for (QWidget* window : AllWindows()) {
        QStringList fieldNames;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!IsControl(control)) {
                continue;
            }
            const QString where = window->objectName() + "." + control->objectName();
            const QString name = NameOf(control);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
            if (qobject_cast<QLineEdit*>(control)) {
                QVERIFY2(!fieldNames.contains(name), qPrintable(where + " " + name));
                fieldNames << name;
            }
        }
    }
}

// A row whose control is misspelt, or was renamed, would name nothing and say so nowhere else.
void AccessibilityTest::theTableNamesOnlyControlsThatExist()
{
    Game game;
    for (const tidewick::AccessibleRow& row : tidewick::AccessibleRows()) {
        QWidget* window = GameWindow(row.window);
        QVERIFY2(window != nullptr, row.window);
        const QStringList controls = tidewick::ControlsOf(row);
        QVERIFY(!controls.isEmpty());
        for (const QString& name : controls) {
            QVERIFY2(window->findChild<QWidget*>(name) != nullptr,
                     qPrintable(window->objectName() + "." + name));
        }
    }
    for (const tidewick::TabChain& chain : tidewick::TabChains()) {
        QWidget* window = GameWindow(chain.window);
        QVERIFY2(window != nullptr, chain.window);
        for (const char* name : chain.controls) {
            QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
        }
    }
}

void AccessibilityTest::namesSayWhoseInningsTheyBelongToForEachMatch()
{
    Game game;
    QWidget* watch = GameWindow("FriendlyWatch");
    struct Case {
        const char* control;
        const char* name;
    };
    // A side's bowlers are shown in the other side's innings, where they bowled.
    const Case sriLankaEngland[] = {
        {"HomeRunsBox1", "Sri Lanka innings, batsman 1, runs"},
        {"AwayOutBox5", "England innings, batsman 5, how out"},
        {"HomeBowlerBox3", "England innings, Sri Lanka bowler 3"},
        {"AwayBowlerWicketsBox4", "Sri Lanka innings, England bowler 4, wickets"},
        {"AwayBatAggUp", "England innings, Batting Aggression, +"},
        {"HomeBowlAggBox", "Sri Lanka innings, Bowling Aggression"},
        {"HomeRunRateBox", "Sri Lanka innings, Strike Rate"},
        {"RunsNeededBox", "Runs Needed"},
        {"NextBall", "Next Ball"},
    };
    StartWatchedMatch(kSriLanka, kEngland);
    for (const Case& c : sriLankaEngland) {
        QCOMPARE(NameOf(Control(watch, c.control)), QString::fromLatin1(c.name));
    }
    // The flag shown in each panel is named after its side.
    for (QLabel* flag : watch->findChildren<QLabel*>(QRegularExpression("^Image\\d+$"))) {
        if (flag->isVisibleTo(watch)) {
            QVERIFY2(NameOf(flag) == "Sri Lanka flag" || NameOf(flag) == "England flag",
                     qPrintable(NameOf(flag)));
        }
    }

    // The next match is between other sides, and the names follow.
    Click(watch, "Abandon");
    StartWatchedMatch(kIndia, kKenya);
    QCOMPARE(NameOf(Control(watch, "HomeRunsBox1")),
             QStringLiteral("India innings, batsman 1, runs"));
    QCOMPARE(NameOf(Control(watch, "HomeBowlerBox5")),
             QStringLiteral("Kenya innings, India bowler 5"));
    // A field's value is what it shows.
    QCOMPARE(ValueOf(Control(watch, "HomeBatAggBox")), QStringLiteral("10"));
}

void AccessibilityTest::labelsAreTheBuddiesOfWhatTheyCaption()
{
    Game game;
    struct Case {
        QWidget* window;
        const char* frame;  // the panel the caption and the control share, or null
        const char* caption;
        const char* control;
    };
    const Case cases[] = {
        {GameWindow("ConFriendly"), nullptr, "&Season", "FriendlySeason"},
        {GameWindow("TossAndChoose"), nullptr, "The Coin has come up as:", "DisplayCoin"},
        {GameWindow("TossAndChoose"), nullptr, "You will", "DisplayChoice"},
        {GameWindow("FriendlyWatch"), nullptr, "Weather:", "WeatherDisplayed"},
        {GameWindow("FriendlyWatch"), "GroupBox1", "Total", "HomeTotalBox"},
        {GameWindow("FriendlyWatch"), "GroupBox2", "Total", "AwayTotalBox"},
        {GameWindow("FriendlyWatch"), "GroupBox2", "Balls Faced", "AwayBallsBox"},
        {GameWindow("FriendlyWatch"), "GroupBox1", "Bowling Aggression", "HomeBowlAggBox"},
        {GameWindow("OptionsForm"), nullptr, "Choose\nCommentary\nSpeed", "CSScrollBar"},
        {GameWindow("RecForm"), nullptr, "Highest Ind. Score", "IndVal"},
    };
    for (const Case& c : cases) {
        QWidget* frame = c.frame != nullptr ? Find<QWidget>(c.window, c.frame) : c.window;
        QLabel* caption = nullptr;
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            if (label->text() == QLatin1String(c.caption)) {
                caption = label;
            }
        }
        QVERIFY2(caption != nullptr, c.caption);
        QWidget* control = Control(c.window, c.control);
        QCOMPARE(caption->buddy(), control);
        // The relation a screen reader follows from the control to its caption.
        bool labelled = false;
        for (const auto& [other, relation] : Describe(control)->relations(QAccessible::Label)) {
            labelled = labelled || other->object() == caption;
        }
        QVERIFY2(labelled, c.control);
    }
}

// "+", "-", "Random" and a bare scroll bar say nothing of what they change: the pointer resting on
// one shows what it does, in words that name what it changes.
void AccessibilityTest::controlsWhoseCaptionSaysLittleShowATip()
{
    Game game;
    int tipped = 0;
    for (QWidget* window : AllWindows()) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            auto* button = qobject_cast<QAbstractButton*>(control);
            // The scroll bars of a text move its view and say so in their names.
            bool inText = false;
            for (QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
                inText = inText || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
            }
            const bool optionBar = qobject_cast<QAbstractSlider*>(control) != nullptr && !inText;
            const bool bare =
                optionBar ||
                (button != nullptr && QStringList{"+", "-", "Random"}.contains(button->text()));
            if (!bare) {
                continue;
            }
            const QString where = window->objectName() + "." + control->objectName();
            QVERIFY2(control->toolTip().size() > 20, qPrintable(where));
            ++tipped;
        }
    }
    // The eight aggression buttons, the five Random buttons, the two option bars and the volume.
    QCOMPARE(tipped, 16);
    const auto tip = [](const char* window, const char* control) {
        return Control(GameWindow(window), control)->toolTip();
    };
    QVERIFY(tip("FriendlyWatch", "AwayBowlAggUp").startsWith("Bowling Aggression up one"));
    QVERIFY(tip("FriendlyWatch", "HomeBatAggDown").startsWith("Batting Aggression down one"));
    QVERIFY(tip("ConFriendly", "RandomVenue").contains("venue"));
    QVERIFY(tip("OptionsForm", "DLScrollBar").startsWith("Difficulty Level"));
}

// Tab moves on along a line, down to the next line, or over to the next column; never back.
void AccessibilityTest::tabOrderFollowsTheReadingOrder()
{
    Game game;
    StartWatchedMatch(kSriLanka, kEngland);
    for (QWidget* window : AllWindows()) {
        const bool wasVisible = window->isVisible();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const std::vector<QWidget*> chain = TabChainOf(window);
        int rightmost = 0;
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const QRect before = Place(chain[i - 1]);
            const QRect after = Place(chain[i]);
            rightmost = std::max(rightmost, before.right());
            const bool alongTheLine = after.top() < before.bottom() &&
                                      after.bottom() > before.top() && after.left() > before.left();
            const bool nextLine = after.top() >= before.center().y();
            const bool nextColumn = after.left() > rightmost;
            QVERIFY2(alongTheLine || nextLine || nextColumn,
                     qPrintable(window->objectName() + ": " + chain[i - 1]->objectName() +
                                " then " + chain[i]->objectName()));
        }
        window->setVisible(wasVisible);
    }
}

void AccessibilityTest::tossResultIsSaidAsItChanges_data()
{
    QTest::addColumn<QStringList>("before");  // coin, choice
    QTest::addColumn<QStringList>("after");   // coin, choice, the question while one chooses
    QTest::addColumn<QString>("said");
    const QString ask = QStringLiteral("Choose which option to take, Player Two");
    QTest::newRow("won, a player chooses")
        << QStringList{"", ""} << QStringList{"Heads", "", ask}
        << "The Coin has come up as: Heads. Choose which option to take, Player Two.";
    QTest::newRow("lost, the computer chose")
        << QStringList{"", ""} << QStringList{"Tails", "field", ""}
        << "The Coin has come up as: Tails. You will field in the friendly match.";
    QTest::newRow("choice confirmed")
        << QStringList{"Heads", ""} << QStringList{"Heads", "bat", ask}
        << "You will bat in the friendly match.";
    QTest::newRow("confirmed again, the other way")
        << QStringList{"Heads", "bat"} << QStringList{"Heads", "field", ask}
        << "You will field in the friendly match.";
    QTest::newRow("the same again says nothing")
        << QStringList{"Heads", "bat"} << QStringList{"Heads", "bat", ask} << "";
    QTest::newRow("a new activation blanks it quietly")
        << QStringList{"Heads", "bat"} << QStringList{"", "", ""} << "";
}

void AccessibilityTest::tossResultIsSaidAsItChanges()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, said);
    QCOMPARE(tidewick::TossAnnouncement(before[0], after[0], before[1], after[1], after[2]), said);
}

void AccessibilityTest::errorBoxIsReadOutAsItAppears()
{
    Game game;
    TakeAnnounced();
    // The real box, which is what reads its text out.
    tidewick::QtPrompter real;
    const tidewick::PrompterInstalled asking(real);
    real.SetBeforeWaiting([](QDialog& box) {
        QMetaObject::invokeMethod(
            &box, [&box] { box.accept(); }, Qt::QueuedConnection);
    });
    tidewick::ShowErrorBox(nullptr, QStringLiteral("'navy' is not a valid integer value"));
    QCOMPARE(TakeAnnounced(), QStringList{"'navy' is not a valid integer value."});
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
