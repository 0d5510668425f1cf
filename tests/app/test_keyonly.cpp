// The game with the keyboard alone, as a screen reader's user plays it: at every step the focused
// control's name and value, and what is read out without the focus moving.

#include <QtTest>

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "access_support.h"
#include "core/common/Random.h"
#include "core/setup/TossState.h"
#include "game_windows.h"
#include "gui/access/KeyMap.h"
#include "shell_support.h"

using namespace shelltest;
using namespace accesstest;
using windowstest::GameWindow;

namespace {

QWidget* Focused()
{
    return QApplication::focusWidget();
}

bool FocusedIsChecked()
{
    QAccessibleInterface* iface = Describe(Focused());
    return iface != nullptr && iface->state().checked;
}

// The focus as a screen reader says it: the caption it is labelled by, or its own name, then its
// value if it has one besides. A drop-down list's own name is its current item.
QString Said(QWidget* control)
{
    QString name = NameOf(control);
    const QString value = ValueOf(control);
    if (name.isEmpty() || name == value) {
        for (const auto& [label, relation] : Describe(control)->relations(QAccessible::Label)) {
            name = label->text(QAccessible::Name);
        }
    }
    return value.isEmpty() || value == name ? name : name + ": " + value;
}

// Which controls of a window are greyed and which are shown.
QHash<QWidget*, std::pair<bool, bool>> LookOf(QWidget* window)
{
    QHash<QWidget*, std::pair<bool, bool>> look;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        look.insert(control, {control->isEnabled(), control->isVisible()});
    }
    return look;
}

// The controls a reader was told of since the last call that are not announcements, each once.
QSet<QObject*> TakeToldChanged(QWidget* window)
{
    QSet<QObject*> told;
    for (const QPointer<QObject>& object : ToldChanged()) {
        auto* control = qobject_cast<QWidget*>(object.data());
        if (control != nullptr && control->window() == window &&
            control->objectName() != QLatin1String("Announcement") &&
            Describe(control)->role() != QAccessible::Notification) {
            told.insert(control);
        }
    }
    ToldChanged().clear();
    return told;
}

QSet<QObject*> ChangedSince(const QHash<QWidget*, std::pair<bool, bool>>& before, QWidget* window)
{
    QSet<QObject*> changed;
    const auto now = LookOf(window);
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (now.contains(it.key()) && now.value(it.key()) != it.value()) {
            changed.insert(it.key());
        }
    }
    return changed;
}

// Tab until the focus reaches the control of that name, every control passed having a name.
void TabTo(QWidget* window, const QString& name)
{
    for (int presses = 0; presses < 30 && Said(Focused()) != name; ++presses) {
        QVERIFY2(!Said(Focused()).isEmpty(), qPrintable(Focused()->objectName()));
        Key(window, Qt::Key_Tab);
    }
    QCOMPARE(Said(Focused()), name);
}

// Splash screen, main menu, "&Friendly": the configuration window with the keyboard on it.
void OpenConfiguration()
{
    QVERIFY(QTest::qWaitForWindowActive(GameWindow("SplashScreen")));
    // Nothing on the splash screen but its picture says how to go on.
    QVERIFY(TakeAnnounced().contains(QStringLiteral("Press any key to go on.")));
    Key(GameWindow("SplashScreen"), Qt::Key_Space);
    QWidget* menu = GameWindow("WelcomeMenu");
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(Said(Focused()), QStringLiteral("Friendly"));
    Key(menu, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(GameWindow("ConFriendly")->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(GameWindow("ConFriendly")));
    QCOMPARE(Said(Focused()), QStringLiteral("Home Team: England"));
}

// Whether a reading of the score says what the scoreboard shows: the batting side's total,
// wickets and balls, and in a chase the runs needed and the strike rate required (only the
// target before the chase's first ball).
bool ScoreAgreesWithTheBoard(QWidget* watch, const QString& said)
{
    static const QRegularExpression reading(QStringLiteral(
        "^(.+) batting: (\\d+) for (\\d+) off (\\d+) balls\\.(?: Runs Needed: (\\d+)\\.(?: "
        "Required Strike Rate: (-?\\d+)\\.)?)?(?: Win chance: .+%, .+%, tie \\d+%)?$"));
    const QRegularExpressionMatch parts = reading.match(said);
    if (!parts.hasMatch()) {
        return false;
    }
    const auto shown = [watch](const QString& name) {
        return ValueOf(Find<QLineEdit>(watch, qPrintable(name)));
    };
    const bool home = parts.captured(1) == Find<QLabel>(watch, "FriendlyHomeTeamDisplayed")->text();
    const QString side = home ? QStringLiteral("Home") : QStringLiteral("Away");
    const QString other = home ? QStringLiteral("Away") : QStringLiteral("Home");
    if (parts.captured(2) != shown(side + "TotalBox") ||
        parts.captured(3) != shown(side + "WicketsBox") ||
        parts.captured(4) != shown(side + "BallsBox")) {
        return false;
    }
    if (parts.captured(5).isEmpty()) {
        return true;
    }
    if (parts.captured(6).isEmpty()) {
        return parts.captured(4) == "0" &&
               parts.captured(5).toInt() == shown(other + "TotalBox").toInt() + 1;
    }
    return parts.captured(5) == shown(QStringLiteral("RunsNeededBox")) &&
           parts.captured(6) == shown(QStringLiteral("RunRateReqBox"));
}

// The coin by the game's generator: reseeded from the clock, one draw below 1000 (a second one
// if the first is 500); above 500 is tails. Then, when the computer chooses, its draw: above 500
// it fields first, below 500 it bats.
struct Toss {
    bool heads;
    QString computerChoice;
};

Toss TossAt(std::uint32_t clockMs)
{
    tidewick::ScriptedClock clock(clockMs);
    tidewick::Random random(clock);
    random.Reseed();
    int coin = random.RandomInt(1000);
    if (coin == 500) {
        coin = random.RandomInt(1000);
    }
    const int choice = random.RandomInt(1000);
    return {coin < 500, QString::fromStdString(tidewick::TossChoiceText(choice))};
}

// The first clock from `from` at which a call of heads wins or loses, as wanted.
std::uint32_t ClockWhereHeads(bool wins, std::uint32_t from)
{
    std::uint32_t clock = from;
    while (TossAt(clock).heads != wins) {
        ++clock;
    }
    return clock;
}

}  // namespace

class KeyOnlyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Listen()); }
    void aWatchedMatchIsHeardBallByBall();
    void theTossOfAOnePlayerMatch_data();
    void theTossOfAOnePlayerMatch();
    void theKeysClashWithNothing();
};

void KeyOnlyTest::aWatchedMatchIsHeardBallByBall()
{
    Game game;
    OpenConfiguration();
    QWidget* configuration = GameWindow("ConFriendly");
    // Down the home list: the next side, picked as the player's own choice, and said as it is
    // picked, since a closed list tells a reader nothing of its new choice.
    TakeAnnounced();
    Key(configuration, Qt::Key_Down);
    QCOMPARE(Said(Focused()), QStringLiteral("Home Team: Holland"));
    QCOMPARE(TakeAnnounced(), QStringList{QStringLiteral("Home Team: Holland")});
    // Tab reaches the players' group at its selected choice, and passes the others by; Up
    // selects the choice above.
    TabTo(configuration, QStringLiteral("One Player"));
    QVERIFY(FocusedIsChecked());
    Key(configuration, Qt::Key_Up);
    QCOMPARE(Said(Focused()), QStringLiteral("None (Watch)"));
    QVERIFY(FocusedIsChecked());
    Key(configuration, Qt::Key_Tab);
    QCOMPARE(Said(Focused()), QStringLiteral("Play Match"));
    Key(configuration, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Said(Focused()), QStringLiteral("None (Watch)"));
    // Enter plays the match: a watched match goes straight to the ground.
    Key(configuration, Qt::Key_Return);
    QWidget* venue = GameWindow("CleethorpesForm");
    QVERIFY(QTest::qWaitForWindowActive(venue));
    QVERIFY(TakeAnnounced().contains(QStringLiteral("Press any key to go on.")));
    Key(venue, Qt::Key_Space);
    QWidget* watch = GameWindow("FriendlyWatch");
    QVERIFY(QTest::qWaitForWindowActive(watch));
    QCOMPARE(Said(Focused()), QStringLiteral("Next Ball"));
    QVERIFY(!Describe(Focused())->text(QAccessible::Description).isEmpty());

    QWidget* ticker = GameWindow("CommDispForm");
    auto* timer1 = ticker->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = ticker->findChild<QTimer*>(QStringLiteral("Timer2"));
    auto* headlineField = Find<QLineEdit>(watch, "CommentaryA");
    auto* commentaryField = Find<QLineEdit>(watch, "CommentaryB");
    const QRegularExpression headlinePattern(QStringLiteral("^Ball (\\d+): .+ to .+$"));
    TakeAnnounced();
    int ball = 0;
    int presses = 0;
    QString lastHeard;
    while (Focused() != nullptr && NameOf(Focused()) == QLatin1String("Next Ball") &&
           Focused()->isEnabled() && presses < 200) {
        game.clock.Advance(997);
        const auto lookBefore = LookOf(watch);
        TakeToldChanged(watch);
        ToldRewritten().clear();
        // Space presses the focused button. The score key says nothing while the ball plays and
        // the scoreboard is hidden.
        Key(watch, Qt::Key_Space);
        ++presses;
        QVERIFY(ticker->isVisible());
        Key(watch, Qt::Key_F2);
        // The headline is heard as it appears: this ball's number, the bowler, the batsman. The
        // count starts again with the second innings.
        const QStringList headline = TakeAnnounced();
        QCOMPARE(headline.size(), 1);
        const QRegularExpressionMatch number = headlinePattern.match(headline.first());
        QVERIFY2(number.hasMatch(), qPrintable(headline.first()));
        const int shown = number.captured(1).toInt();
        QVERIFY2(shown == ball + 1 || shown == 1, qPrintable(headline.first()));
        ball = shown;

        // Then what happened, in place of the headline.
        matchtest::Tick(timer1);
        const QStringList said = TakeAnnounced();
        QCOMPARE(said.size(), 1);
        const QString phrase = said.first();
        QPointer<QWidget> headlineRegion =
            qobject_cast<QWidget*>(const_cast<QObject*>(AnnouncedBy()[AnnouncedBy().size() - 2]));
        QPointer<QWidget> phraseRegion =
            qobject_cast<QWidget*>(const_cast<QObject*>(AnnouncedBy().constLast()));
        QVERIFY(AnnouncedBy().size() >= 2 &&
                AnnouncedBy().constLast() != AnnouncedBy()[AnnouncedBy().size() - 2]);
        QVERIFY(!phrase.isEmpty());
        QCOMPARE(phrase, Find<QLabel>(ticker, "Label1")->text());
        matchtest::Tick(timer2);

        // The scoreboard says what was heard; a line the ticker did not play, the close of an
        // innings or the result, is heard as the scoreboard shows it.
        QCOMPARE(ValueOf(headlineField), headline.first());
        const QString line = ValueOf(commentaryField);
        QCOMPARE(TakeAnnounced(), line == phrase ? QStringList() : QStringList{line});
        lastHeard = line;
        QCOMPARE(QApplication::activeWindow(), watch);
        // The window greyed and its scoreboard hidden for the ball: a reader hears only of the
        // controls that end the ball otherwise than they began it, or its queue would drown
        // the headlines of a fast commentary.
        QCoreApplication::processEvents();
        QCOMPARE(TakeToldChanged(watch), ChangedSince(lookBefore, watch));
        // Nor is it told of the dozen fields each ball rewrites: it reads them when asked.
        QVERIFY(std::none_of(ToldRewritten().begin(), ToldRewritten().end(),
                             [watch](const QPointer<QObject>& field) {
                                 auto* control = qobject_cast<QWidget*>(field.data());
                                 return control != nullptr && control->window() == watch;
                             }));

        // Between balls the score key reads the state of play as the scoreboard shows it.
        if (presses % 20 == 1 || ball == 1) {
            Key(watch, Qt::Key_F2);
            const QStringList score = TakeAnnounced();
            QCOMPARE(score.size(), 1);
            QVERIFY2(ScoreAgreesWithTheBoard(watch, score.first()), qPrintable(score.first()));
            QCOMPARE(NameOf(Focused()), QStringLiteral("Next Ball"));
        }
        // The lines of a ball stay to be read after the strip has gone, however soon the next
        // ball comes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(headlineRegion != nullptr && phraseRegion != nullptr);
        QCOMPARE(NameOf(headlineRegion), headline.first());
        QCOMPARE(NameOf(phraseRegion), phrase);
    }
    // Two innings of at most 80 balls; the last line heard is the result.
    QVERIFY(presses > 10 && presses <= 160);
    QVERIFY(!Find<QWidget>(watch, "NextBall")->isEnabled());
    QVERIFY2(
        lastHeard.contains(QLatin1String(" win by ")) || lastHeard.endsWith(QLatin1String("Tied")),
        qPrintable(lastHeard));
}

void KeyOnlyTest::theTossOfAOnePlayerMatch_data()
{
    QTest::addColumn<bool>("headsWins");
    QTest::newRow("Player One wins and bats first") << true;
    QTest::newRow("Player One loses and the computer chooses") << false;
}

void KeyOnlyTest::theTossOfAOnePlayerMatch()
{
    QFETCH(bool, headsWins);
    const std::uint32_t clock = ClockWhereHeads(headsWins, 36000000);
    Game game(nullptr, clock);
    OpenConfiguration();
    // One Player is the starting choice; Enter plays the match, and the toss comes first.
    Key(GameWindow("ConFriendly"), Qt::Key_Return);
    QWidget* toss = GameWindow("TossAndChoose");
    QVERIFY(QTest::qWaitForWindowActive(toss));
    QCOMPARE(Said(Focused()), QStringLiteral("Toss the Coin"));
    TakeAnnounced();

    // An accelerator presses its button a moment later, as a click would.
    Key(toss, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(Said(Focused()), QStringLiteral("Heads"));
    QTRY_VERIFY(FocusedIsChecked());
    Key(toss, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!Announced().isEmpty());
    const QString coin = headsWins ? QStringLiteral("Heads") : QStringLiteral("Tails");
    if (headsWins) {
        QCOMPARE(TakeAnnounced(),
                 QStringList{"The Coin has come up as: Heads. Choose which option to take, "
                             "Player One."});
        Key(toss, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(Said(Focused()), QStringLiteral("Bat First"));
        QTRY_VERIFY(FocusedIsChecked());
        Key(toss, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!Announced().isEmpty());
        QCOMPARE(TakeAnnounced(), QStringList{"You will bat in the friendly match."});
    } else {
        QCOMPARE(TakeAnnounced(),
                 QStringList{QStringLiteral("The Coin has come up as: Tails. You will %1 in the "
                                            "friendly match.")
                                 .arg(TossAt(clock).computerChoice)});
    }
    QCOMPARE(Find<QLabel>(toss, "DisplayCoin")->text(), coin);
    // Both ways, "&Start the Match!" is the next key, and the ground is announced by its window.
    Key(toss, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(GameWindow("CleethorpesForm")->isVisible());
    QVERIFY(!toss->isVisible());

    // In the match the player steers the home side by keys, the focus staying on "&Next Ball";
    // the away side is the computer's, and its keys do nothing.
    QWidget* venue = GameWindow("CleethorpesForm");
    QVERIFY(QTest::qWaitForWindowActive(venue));
    Key(venue, Qt::Key_Space);
    QWidget* watch = GameWindow("FriendlyWatch");
    QVERIFY(QTest::qWaitForWindowActive(watch));
    TakeAnnounced();
    const QString team = Find<QLabel>(watch, "FriendlyHomeTeamDisplayed")->text();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* box;
        const char* value;
        const char* said;  // after the side's name; empty for nothing
    } presses[] = {
        {Qt::Key_F5, Qt::NoModifier, "HomeBatAggBox", "11", " innings, Batting Aggression: 11"},
        {Qt::Key_F6, Qt::NoModifier, "HomeBatAggBox", "10", " innings, Batting Aggression: 10"},
        {Qt::Key_F8, Qt::NoModifier, "HomeBowlAggBox", "9", " innings, Bowling Aggression: 9"},
        {Qt::Key_F7, Qt::NoModifier, "HomeBowlAggBox", "10", " innings, Bowling Aggression: 10"},
        {Qt::Key_F5, Qt::ShiftModifier, "AwayBatAggBox", "10", ""},
        {Qt::Key_F8, Qt::ShiftModifier, "AwayBowlAggBox", "10", ""},
    };
    for (const auto& press : presses) {
        Key(watch, press.key, press.modifiers);
        QCOMPARE(Find<QLineEdit>(watch, press.box)->text(), QString::fromLatin1(press.value));
        QCOMPARE(TakeAnnounced(),
                 *press.said == '\0' ? QStringList() : QStringList{team + press.said});
        QCOMPARE(NameOf(Focused()), QStringLiteral("Next Ball"));
    }
    // A held key presses once.
    Key(watch, Qt::Key_F5);
    for (int repeat = 0; repeat < 3; ++repeat) {
        qt_sendShortcutOverrideEvent(watch, 0, Qt::Key_F5, Qt::NoModifier, QString(), true);
    }
    QCOMPARE(Find<QLineEdit>(watch, "HomeBatAggBox")->text(), QStringLiteral("11"));
    // Each button names its key.
    QVERIFY(Find<QWidget>(watch, "HomeBatAggUp")->toolTip().endsWith(QStringLiteral("\nKey: F5")));
    QVERIFY(Find<QWidget>(watch, "AwayBowlAggDown")
                ->toolTip()
                .endsWith(QStringLiteral("\nKey: Shift+F8")));
}

// The game's own keys clash with no accelerator of their window, nor with one another, and leave
// F1 (the guide, in every window) and Alt+A (auto play, in the match window) free. A key of every
// window clashes with nothing in any window.
void KeyOnlyTest::theKeysClashWithNothing()
{
    Game game;
    QList<QPair<QString, QKeySequence>> taken;
    const QString everyWindow = QString::fromLatin1(tidewick::kEveryWindow);
    for (const tidewick::GameKey& key : tidewick::GameKeys()) {
        const QKeySequence sequence(QString::fromLatin1(key.keys));
        const QString window = QString::fromLatin1(key.window);
        const QString where = window + " " + key.keys;
        QVERIFY2(!sequence.isEmpty(), qPrintable(where));
        for (const auto& [otherWindow, otherSequence] : taken) {
            const bool sameWindow =
                otherWindow == window || otherWindow == everyWindow || window == everyWindow;
            QVERIFY2(!sameWindow || otherSequence != sequence, qPrintable(where));
        }
        taken.append({window, sequence});
        QVERIFY2(sequence != QKeySequence(Qt::Key_F1), qPrintable(where));
        QVERIFY2(sequence != QKeySequence(Qt::ALT | Qt::Key_A), qPrintable(where));
        const std::vector<QWidget*> windows = window == everyWindow
                                                  ? windowstest::AllWindows()
                                                  : std::vector<QWidget*>{GameWindow(key.window)};
        for (QWidget* inWindow : windows) {
            QVERIFY2(inWindow != nullptr, qPrintable(where));
            for (QAbstractButton* button : inWindow->findChildren<QAbstractButton*>()) {
                QVERIFY2(sequence != QKeySequence::mnemonic(button->text()),
                         qPrintable(where + " and " + button->text()));
            }
        }
    }
}

QTEST_MAIN(KeyOnlyTest)
#include "test_keyonly.moc"
