// The match window driven as a player would: match start, the aggression buttons, a whole match
// played ball by ball through the ticker, the worms of that match, the records at the close, the
// scorecard through the save dialog, and the failures that reach the error box.
//
// The fixture squads make every ball certain (see match_window_support.h): England bat first
// and score one a ball off Eyre for balls 1 to 8, then lose a wicket a ball to Doyle, all out
// for 8 off 13; Australia score one a ball off Ellison and Dawson and pass 8 with the 9th ball.

#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>
#include <utility>
#include <vector>

#include "app/setup/ConfigurationWindow.h"
#include "app/shell/QuitWindow.h"
#include "core/engine/Scoreboard.h"
#include "core/records/GameRecords.h"
#include "match_window_support.h"

namespace {

// The order matters: aggressionButtonsFollowThePlayerMode compares a button's index with the count
// of enabled buttons, so the four home buttons must stay ahead of the four away ones. With one
// player the count is 4, and indexes 0 to 3 are the home side's.
const QStringList kAggressionButtons{"HomeBatAggUp",    "HomeBatAggDown", "HomeBowlAggUp",
                                     "HomeBowlAggDown", "AwayBatAggUp",   "AwayBatAggDown",
                                     "AwayBowlAggUp",   "AwayBowlAggDown"};

// The colours the fixture squads give the ticker strip: navy behind England, green behind
// Australia, and yellow for the phrase while Australia bat. theTickerPlaysEveryBall compares
// palettes with them exactly.
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);

// Measures how wide a label's text would be at another point size. A throwaway label takes the
// same font and text and is resized to fit them, so the label on screen is left as it was. The
// ticker test asks for one point more than the size in use, to prove that the next size up would
// not fit.
int WidthAt(const QLabel& label, int points)
{
    QLabel probe;
    QFont font = label.font();
    font.setPointSize(points);
    probe.setFont(font);
    probe.setText(label.text());
    probe.adjustSize();
    return probe.width();
}

// Compared byte for byte with the saved file, so the CRLF line ends, the blank lines and the lack
// of a line end after the result all count. Only players who batted or bowled are listed. A strike
// rate is runs per hundred balls with the fraction dropped: 8 off 13 is 61.5 and reads 61.
// Ashworth's 8 (9) is eight singles and the ball that bowled him. Australia lost none of their
// five wickets, hence the margin.
const QByteArray kScorecard =
    "Tidewick 2002 Scorecard\r\n"
    "==================\r\n"
    "\r\n"
    "England vs Australia from Gt Yarmouth - Attendance: 539\r\n"
    "\r\n"
    "Weather: Sunny, Date: 14 March, Temperature: 15C (59F)\r\n"
    "\r\n"
    "England Innings\r\n"
    "\r\n"
    "Alan Ashworth b Doyle 8 (9)\r\n"
    "Brian Bentley b Doyle 0 (1)\r\n"
    "Colin Cartwright b Doyle 0 (1)\r\n"
    "Derek Dawson b Doyle 0 (1)\r\n"
    "Eric Ellison b Doyle 0 (1)\r\n"
    "\r\n"
    "Total (For 5 Wickets, 13 Balls) 8\r\n"
    "Strike Rate: 61\r\n"
    "\r\n"
    "Evan Eyre 0/8 off 8 balls\r\n"
    "Dean Doyle 5/0 off 5 balls\r\n"
    "\r\n"
    "Australia Innings\r\n"
    "\r\n"
    "Adam Archer not out 9 (9)\r\n"
    "\r\n"
    "Total (For 0 Wickets, 9 Balls) 9\r\n"
    "Strike Rate: 100\r\n"
    "\r\n"
    "Eric Ellison 0/8 off 8 balls\r\n"
    "Derek Dawson 0/1 off 1 balls\r\n"
    "\r\n"
    "Australia win by 5 wickets";

// Reads without text translation, so CRLF pairs reach the comparison as they are on disk. A file
// that cannot be opened gives a marker text, which makes a failed comparison say so and keeps a
// missing file apart from an empty one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sets environment variables for as long as it lives, then puts back what was there.
class EnvironmentFor {
public:
    // Each old value is saved before the new one is set. A name should appear once in the list,
    // since the destructor restores in the same order as the list. The names are kept as pointers,
    // so they must outlive the object; string literals do.
    EnvironmentFor(std::initializer_list<std::pair<const char*, QString>> values)
    {
        for (const auto& [name, value] : values) {
            // qgetenv gives an empty value both for a variable that is unset and for one set to
            // nothing, so whether it was set is stored beside the value.
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, QFile::encodeName(value));
        }
    }
    // Restoring in the destructor covers the early returns too: a failed QVERIFY or QCOMPARE
    // leaves the test function at once, and the next test must still find the old environment.
    ~EnvironmentFor()
    {
        for (const Saved& saved : saved_) {
            if (saved.wasSet) {
                qputenv(saved.name, saved.value);
            } else {
                qunsetenv(saved.name);
            }
        }
    }
    // A copy would restore the same variables a second time, at whatever moment it happened to be
    // destroyed.
    EnvironmentFor(const EnvironmentFor&) = delete;
    EnvironmentFor& operator=(const EnvironmentFor&) = delete;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
};

}  // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which it calls around every
// test and every data row, and the slots ending in _data, which supply the rows for the test of
// the same name. The helpers stand in the plain private section so that they are not run as tests.
// Showing the match window is what starts a match, so a test sets up squads, teams and player
// count before it calls Show().
class FriendlyInGameTest : public QObject {
    Q_OBJECT

private:
    QString Text(const char* field) const { return game_->Text(field); }
    QPushButton* Button(const char* name) const { return game_->Button(name); }
    QLabel* Label(const char* name) const { return game_->Find<QLabel>(name); }
    QGroupBox* Panel(const char* name) const { return game_->Find<QGroupBox>(name); }

    // Waits until the window is really on screen, as the visibility checks and clicks that follow
    // need it there. Here and in the other helpers a failed QVERIFY returns from the helper alone:
    // the test is marked as failed, but the calling function runs on.
    void Show()
    {
        game_->watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
    }

    // One press of "&Next Ball" and the ball played out on the ticker.
    void PlayBall()
    {
        // Checked first because a click on a disabled button does nothing, and the failure would
        // then show up later as a ticker that never appeared.
        QVERIFY(Button("NextBall")->isEnabled());
        QTest::mouseClick(Button("NextBall"), Qt::LeftButton);
        QVERIFY(game_->ticker->isVisible());
        // Timer1 ends the headline phase and Timer2 the phrase phase, so the ticks must come in
        // this order. After the second the strip is gone and the scoreboard can be used again,
        // ready for another PlayBall().
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
    }

    void PlayMatch()
    {
        Show();
        // 22 balls are England's 13 and Australia's 9. The button check after the loop proves that
        // the match is over and that the squads still play out as the tests expect.
        for (int ball = 0; ball < 22; ++ball) {
            PlayBall();
        }
        QVERIFY(!Button("NextBall")->isEnabled());
    }

    // Compares scoreboard fields by name and stops at the first that differs. The message names
    // the field with both texts, because a bare failure inside this loop would not tell which of
    // up to forty fields was wrong.
    void ExpectFields(const QList<std::pair<const char*, const char*>>& expected)
    {
        for (const auto& [field, text] : expected) {
            QVERIFY2(Text(field) == QString::fromLatin1(text),
                     qPrintable(
                         QStringLiteral("%1 reads '%2', not '%3'").arg(field, Text(field), text)));
        }
    }

    std::unique_ptr<matchtest::Game> game_;
    std::unique_ptr<tidewick::ConfigurationWindow> conFriendly_;
    std::unique_ptr<tidewick::QuitWindow> verifyQuit_;

private slots:
    // Every test gets a new game, so records, scripted answers and squad files changed by one test
    // do not reach the next. The set-up window is built from parts of the game's state, so the
    // game has to come first.
    void init()
    {
        game_ = std::make_unique<matchtest::Game>();
        tidewick::AppState& state = game_->state;
        conFriendly_ = std::make_unique<tidewick::ConfigurationWindow>(
            state.Friendly, state.CurrentMatch, state.Rng, state.Toss);
        verifyQuit_ = std::make_unique<tidewick::QuitWindow>();
        // Joins the match window's ways out to the two other windows. The tests of "&Close", the
        // close box and "&Quit TK" depend on it: closing brings up conFriendly_, quitting brings
        // up verifyQuit_.
        tidewick::ConnectMatchExits(*game_->watch, *conFriendly_, *verifyQuit_);
    }
    void cleanup()
    {
        // The reverse of the order in init(), so the set-up window made from the game's state is
        // gone before that state is.
        verifyQuit_.reset();
        conFriendly_.reset();
        game_.reset();
    }

    void everyControlIsThereByName()
    {
        // Walks the same list of fields that the scoreboard code provides, so a field added there
        // without a matching edit box in the window fails here.
        tidewick::ForEachScoreboardField(
            game_->state.CurrentMatch, [&](std::string_view name, const std::string&) {
                // A string_view need not end in a zero byte, but Find() takes a C string. The copy
                // in the QByteArray supplies the terminator.
                const QByteArray key(name.data(), static_cast<qsizetype>(name.size()));
                QLineEdit* field = game_->Find(key.constData());
                QVERIFY2(field != nullptr, key.constData());
                QVERIFY(field->isReadOnly());
                // A field that could take the focus would draw the keyboard away from "&Next
                // Ball", which Space is meant to press after each ball.
                QCOMPARE(field->focusPolicy(), Qt::NoFocus);
            });
        // The ampersand is part of what is tested: it sets the Alt key of each button, and other
        // tests press Alt+N, Alt+W and Alt+C.
        const QList<std::pair<const char*, const char*>> buttons{{"NextBall", "&Next Ball"},
                                                                 {"Worm", "&Worms"},
                                                                 {"Abandon", "&Close"},
                                                                 {"Exit", "&Quit TK"},
                                                                 {"SaveText", "&Save as Text"}};
        for (const auto& [name, caption] : buttons) {
            QVERIFY2(Button(name) != nullptr, name);
            QCOMPARE(Button(name)->text(), QString::fromLatin1(caption));
        }
        for (const QString& name : kAggressionButtons) {
            QPushButton* button = game_->watch->findChild<QPushButton*>(name);
            QVERIFY2(button != nullptr, qPrintable(name));
            // The window has not been shown in this test, so no match has started and no player
            // mode has been applied yet. The buttons must begin disabled.
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        // The numbers do not divide neatly between the panels: Image1 and Image30 are in the home
        // panel, Image13 and Image40 in the away panel. Look flags up by number, not by halves of
        // the range.
        for (int n = 1; n <= 40; ++n) {
            const QString name = QStringLiteral("Image%1").arg(n);
            QVERIFY2(game_->watch->findChild<QLabel*>(name) != nullptr, qPrintable(name));
        }
        for (const char* hidden :
             {"FriendlyHomeTeamDisplayed", "FriendlyAwayTeamDisplayed", "Batbowl"}) {
            // isHidden() tells whether a widget was itself hidden. isVisible() would be false for
            // every control here, as the window is not yet on screen, and would prove nothing.
            QVERIFY(Label(hidden)->isHidden());
        }
        QCOMPARE(Label("MatchTeams")->text(), QStringLiteral("England vs Australia"));
        QCOMPARE(game_->watch->windowTitle(), QStringLiteral("Friendly Match In Progress"));

        // Each panel: its side's card and the other side's bowlers.
        QVERIFY(Panel("GroupBox1")->isAncestorOf(game_->Find("HomeNameBox1")));
        QVERIFY(Panel("GroupBox1")->isAncestorOf(game_->Find("AwayBowlerBox3")));
        QVERIFY(Panel("GroupBox1")->isAncestorOf(game_->watch->findChild<QLabel*>("Image1")));
        QVERIFY(Panel("GroupBox2")->isAncestorOf(game_->Find("AwayRunRateBox")));
        QVERIFY(Panel("GroupBox2")->isAncestorOf(game_->Find("HomeBowlerWicketsBox5")));
        QVERIFY(Panel("GroupBox2")->isAncestorOf(game_->watch->findChild<QLabel*>("Image40")));
    }

    void matchStartFillsTheBoard()
    {
        // Text from an earlier match, which the start must overwrite. The field is expected to
        // read "Live from Gt Yarmouth" below.
        game_->state.CurrentMatch.CommentaryB = "left over";
        Show();
        // Ratings add up to 100 at 59 F: 2 x (100 x 100 + 118) = 20236, the first draw of the
        // day's generator is next to nothing, 80 per cent is 16188, a thirtieth 539.
        QCOMPARE(game_->watch->windowTitle(),
                 QStringLiteral("England vs Australia from Gt Yarmouth - Attendance: 539"));
        QCOMPARE(Panel("GroupBox1")->title(), QStringLiteral("England Innings"));
        QCOMPARE(Panel("GroupBox2")->title(), QStringLiteral("Australia Innings"));
        QCOMPARE(Label("VenueDisplayed")->text(), QStringLiteral("Gt Yarmouth"));
        // 59 F is (59 - 32) x 5 / 9 = 15 C, the same temperature that enters the attendance sum
        // above.
        QCOMPARE(Label("TempDisplayed")->text(), QStringLiteral("15C (59F)"));
        // Before the first ball, numbers read "0", even for players who may never bat or bowl,
        // while the way of getting out is empty. The chase fields also read "0", as there is no
        // target in the first innings.
        ExpectFields({{"HomeNameBox1", "Alan Ashworth"},
                      {"AwayNameBox5", "Evan Eyre"},
                      {"HomeBowlerBox3", "Colin Cartwright"},
                      {"AwayBowlerBox4", "Dean Doyle"},
                      {"HomeRunsBox1", "0"},
                      {"AwayFacedBox3", "0"},
                      {"HomeOutBox1", ""},
                      {"AwayBowlerWicketsBox5", "0"},
                      {"HomeTotalBox", "0"},
                      {"AwayBallsBox", "0"},
                      {"RunsNeededBox", "0"},
                      {"RunRateReqBox", "0"},
                      {"HomeBatAggBox", "10"},
                      {"AwayBowlAggBox", "10"},
                      {"CommentaryA", "England vs Australia"},
                      {"CommentaryB", "Live from Gt Yarmouth"}});
        QVERIFY(Button("NextBall")->isEnabled());
        // With the focus here from the start, a player can bowl the first ball from the keyboard.
        QCOMPARE(game_->watch->focusWidget(), Button("NextBall"));
        // England's flag in the home panel, Australia's in the away panel, no other.
        for (int n = 1; n <= 40; ++n) {
            QLabel* image = game_->watch->findChild<QLabel*>(QStringLiteral("Image%1").arg(n));
            // Compares two truths, so it fails both when one of the two flags is missing and when
            // any other flag is showing.
            QCOMPARE(!image->isHidden(), n == 3 || n == 13);
        }
        QCOMPARE(game_->watch->findChild<QLabel*>("Image3")->size(), QSize(80, 55));
    }

    void nepalsFlagStandsUpright()
    {
        // Who the players are does not matter here. The match only needs a readable squad file
        // under the home team's name to get started.
        matchtest::SquadLines nepal = matchtest::Australia();
        matchtest::WriteSquad(game_->folder.filePath("Nepal.txt"), nepal);
        game_->state.CurrentMatch.Header.FriendlyHomeTeamDisplayed = "Nepal";
        game_->state.CurrentMatch.Header.FriendlyAwayTeamDisplayed = "England";
        Show();
        // A team has a separate picture in each panel. England's is Image3 when at home and
        // Image15 here, where they are the away side.
        QLabel* nepalFlag = game_->watch->findChild<QLabel*>("Image30");
        QLabel* englandFlag = game_->watch->findChild<QLabel*>("Image15");
        QVERIFY(!nepalFlag->isHidden());
        QVERIFY(!englandFlag->isHidden());
        // Width and height change places for this flag, 55 x 80 against the usual 80 x 55, so it
        // is not squashed into the landscape shape.
        QCOMPARE(nepalFlag->size(), QSize(55, 80));
        QCOMPARE(englandFlag->size(), QSize(80, 55));
        // Both stand in their panel's lower right corner.
        const QRect panel = Panel("GroupBox1")->rect();
        // The flag's corner is turned into the panel's own coordinates, since a label's rect()
        // always starts at its own 0,0. It may then stand less than 20 pixels in from the panel's
        // right and bottom edges.
        const QPoint corner = nepalFlag->mapTo(Panel("GroupBox1"), nepalFlag->rect().bottomRight());
        QVERIFY(panel.right() - corner.x() < 20);
        QVERIFY(panel.bottom() - corner.y() < 20);
    }

    void aggressionButtonsFollowThePlayerMode_data()
    {
        // One player runs the home side with its four buttons, two players share all eight, and a
        // watched match has none enabled.
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("enabledCount");
        QTest::newRow("None (Watch)") << 0 << 0;
        QTest::newRow("One Player") << 1 << 4;
        QTest::newRow("Two Players") << 2 << 8;
    }
    void aggressionButtonsFollowThePlayerMode()
    {
        QFETCH(int, players);
        QFETCH(int, enabledCount);
        game_->state.CurrentMatch.PlayerCount = players;
        Show();
        for (int i = 0; i < kAggressionButtons.size(); ++i) {
            QPushButton* button = game_->watch->findChild<QPushButton*>(kAggressionButtons[i]);
            // Tests both directions in one line: with one player, indexes 0 to 3 must be enabled
            // and 4 to 7 disabled.
            QCOMPARE(button->isEnabled(), i < enabledCount);
        }
    }

    void aggressionButtonsStopAtTheirLimits()
    {
        Show();
        // The value starts at 10, so ten presses reach the upper limit of 20 exactly. At the limit
        // only the button that would go past it is disabled; the other must stay usable as the way
        // back.
        for (int press = 0; press < 10; ++press) {
            QTest::mouseClick(Button("HomeBatAggUp"), Qt::LeftButton);
        }
        QCOMPARE(Text("HomeBatAggBox"), QStringLiteral("20"));
        QVERIFY(!Button("HomeBatAggUp")->isEnabled());
        QVERIFY(Button("HomeBatAggDown")->isEnabled());
        QTest::mouseClick(Button("HomeBatAggUp"), Qt::LeftButton);  // disabled: nothing
        QCOMPARE(Text("HomeBatAggBox"), QStringLiteral("20"));
        QTest::mouseClick(Button("HomeBatAggDown"), Qt::LeftButton);
        QCOMPARE(Text("HomeBatAggBox"), QStringLiteral("19"));
        QVERIFY(Button("HomeBatAggUp")->isEnabled());

        // From 10, nine presses reach the lower limit, 1.
        for (int press = 0; press < 9; ++press) {
            QTest::mouseClick(Button("HomeBowlAggDown"), Qt::LeftButton);
        }
        QCOMPARE(Text("HomeBowlAggBox"), QStringLiteral("1"));
        QVERIFY(!Button("HomeBowlAggDown")->isEnabled());
        QVERIFY(Button("HomeBowlAggUp")->isEnabled());
        // Batting and bowling aggression are separate values: the nine presses on the bowling
        // button must not have moved the batting one from 19.
        QCOMPARE(Text("HomeBatAggBox"), QStringLiteral("19"));

        // The engine takes the human's values as they are.
        PlayBall();
        QCOMPARE(Text("HomeBatAggBox"), QStringLiteral("19"));
        QCOMPARE(Text("HomeBowlAggBox"), QStringLiteral("1"));
    }

    void theTickerPlaysEveryBall()
    {
        Show();
        bool fittedBelow14 = false;
        for (int ball = 1; ball <= 22; ++ball) {
            // Clicks and ticks are written out here instead of calling PlayBall(), because the
            // checks belong between the two phases of the ticker.
            QTest::mouseClick(Button("NextBall"), Qt::LeftButton);
            QLabel* headline = Label("Label2");
            QLabel* phrase = Label("Label1");
            QVERIFY(game_->ticker->isVisible());
            QVERIFY(game_->watch->Locked());
            // The totals and the commentary are already those of the ball being played, so they
            // are hidden until the ticker has told the story. The players' names give nothing away
            // and stay.
            QVERIFY(game_->Find("HomeTotalBox")->isHidden());
            QVERIFY(game_->Find("CommentaryB")->isHidden());
            QVERIFY(!game_->Find("HomeNameBox1")->isHidden());
            QVERIFY(!headline->isHidden());
            if (ball == 1) {
                QCOMPARE(headline->text(), QStringLiteral("Ball 1: Evan Eyre to Alan Ashworth"));
            }
            if (ball == 9) {
                // Eyre's spell ends with ball 8, so Doyle bowls the 9th. The count in the headline
                // starts again with the second innings: the match's 14th ball is Australia's ball
                // 1.
                QCOMPARE(headline->text(), QStringLiteral("Ball 9: Dean Doyle to Alan Ashworth"));
            }
            if (ball == 14) {
                QCOMPARE(headline->text(), QStringLiteral("Ball 1: Eric Ellison to Adam Archer"));
            }
            // England's colours while England bat; Australia's while Australia do.
            QCOMPARE(game_->ticker->palette().color(QPalette::Window), ball <= 13 ? kNavy : kGreen);

            matchtest::Tick(game_->Timer("Timer1"));
            QVERIFY(!phrase->isHidden());
            QVERIFY(headline->isHidden());
            // Balls 9 to 13 are the five wickets. In the phrase phase a wicket changes the strip
            // to the fielding side's colour, here Australia's green. In Australia's innings no
            // wicket falls and the strip is green in both phases.
            const bool wicket = ball >= 9 && ball <= 13;
            QCOMPARE(game_->ticker->palette().color(QPalette::Window),
                     wicket || ball > 13 ? kGreen : kNavy);
            if (ball > 13) {
                QCOMPARE(phrase->palette().color(QPalette::WindowText), kYellow);
            }
            const int points = phrase->font().pointSize();
            // 14 points is the largest size used. A smaller one is right only when a single point
            // more would pass 480 pixels: a phrase at 12 must be too wide at 13. Without this, a
            // phrase shrunk further than needed would go unnoticed.
            QVERIFY(points == 14 || WidthAt(*phrase, points + 1) > 480);
            QVERIFY(phrase->width() <= 480);
            fittedBelow14 = fittedBelow14 || points < 14;
            // The 13th and 22nd balls close an innings, and CommentaryB then carries the closing
            // line or the result instead of the ball's phrase.
            if (ball != 13 && ball != 22) {
                QCOMPARE(phrase->text(), Text("CommentaryB"));
            }

            matchtest::Tick(game_->Timer("Timer2"));
            QVERIFY(!game_->ticker->isVisible());
            QVERIFY(!game_->watch->Locked());
            QVERIFY(!game_->Find("HomeTotalBox")->isHidden());
        }
        // At least one phrase of the match must have been too long for 14 points, or the fitting
        // checked in the loop would never have been put to work.
        QVERIFY(fittedBelow14);
    }

    void aWholeMatch()
    {
        Show();
        for (int ball = 0; ball < 8; ++ball) {
            PlayBall();
        }
        // The rate is runs per hundred balls, so 8 off 8 reads 100. Ashworth is "not out" once he
        // is at the crease, while the second batsman's box stays empty until he comes in.
        ExpectFields({{"HomeRunsBox1", "8"},
                      {"HomeFacedBox1", "8"},
                      {"HomeOutBox1", "not out"},
                      {"HomeOutBox2", ""},
                      {"HomeTotalBox", "8"},
                      {"HomeBallsBox", "8"},
                      {"HomeRunRateBox", "100"},
                      {"AwayBowlerBallsBox5", "8"},
                      {"AwayBowlerRunsBox5", "8"},
                      {"CommentaryA", "Ball 8: Evan Eyre to Alan Ashworth"}});

        for (int ball = 9; ball <= 13; ++ball) {
            PlayBall();
        }
        ExpectFields({{"CommentaryB", "Innings Closed at 8 for 5 off 13 balls"},
                      {"HomeWicketsBox", "5"},
                      {"HomeBallsBox", "13"},
                      {"HomeRunRateBox", "61"},
                      {"HomeOutBox5", "b Doyle"}});
        // The end of an innings is not the end of the match: the same button opens Australia's
        // innings.
        QVERIFY(Button("NextBall")->isEnabled());

        for (int ball = 1; ball <= 8; ++ball) {
            PlayBall();
        }
        // 9 to make, 8 made, 72 balls left.
        ExpectFields({{"RunsNeededBox", "1"}, {"RunRateReqBox", "1"}, {"AwayTotalBox", "8"}});

        PlayBall();
        // Ball 9 goes to Dawson, as Ellison's spell ended at ball 8, and the single off it wins
        // the match. The whole board is checked because England's card and Australia's bowling
        // figures must still stand unchanged from the first innings. Box numbers follow the squad
        // order, so Ellison is bowler 5 and Dawson bowler 4.
        ExpectFields({
            {"CommentaryA", "Ball 9: Derek Dawson to Adam Archer"},
            {"CommentaryB", "Australia win by 5 wickets"},
            {"RunsNeededBox", "Won"},
            {"RunRateReqBox", "Won"},
            {"HomeRunsBox1", "8"},
            {"HomeFacedBox1", "9"},
            {"HomeOutBox1", "b Doyle"},
            {"HomeRunsBox2", "0"},
            {"HomeFacedBox2", "1"},
            {"HomeOutBox2", "b Doyle"},
            {"HomeRunsBox5", "0"},
            {"HomeFacedBox5", "1"},
            {"HomeOutBox5", "b Doyle"},
            {"HomeTotalBox", "8"},
            {"HomeWicketsBox", "5"},
            {"HomeBallsBox", "13"},
            {"HomeRunRateBox", "61"},
            {"AwayBowlerBallsBox5", "8"},
            {"AwayBowlerRunsBox5", "8"},
            {"AwayBowlerWicketsBox5", "0"},
            {"AwayBowlerBallsBox4", "5"},
            {"AwayBowlerRunsBox4", "0"},
            {"AwayBowlerWicketsBox4", "5"},
            {"AwayBowlerBallsBox3", "0"},
            {"AwayRunsBox1", "9"},
            {"AwayFacedBox1", "9"},
            {"AwayOutBox1", "not out"},
            {"AwayRunsBox2", "0"},
            {"AwayFacedBox2", "0"},
            {"AwayOutBox2", ""},
            {"AwayTotalBox", "9"},
            {"AwayWicketsBox", "0"},
            {"AwayBallsBox", "9"},
            {"AwayRunRateBox", "100"},
            {"HomeBowlerBallsBox5", "8"},
            {"HomeBowlerRunsBox5", "8"},
            {"HomeBowlerBallsBox4", "1"},
            {"HomeBowlerRunsBox4", "1"},
            {"HomeBowlerWicketsBox4", "0"},
            {"HomeBowlerBallsBox3", "0"},
        });
        QVERIFY(!Button("NextBall")->isEnabled());
    }

    void theWormsOfThePlayedMatch()
    {
        PlayMatch();
        // Key shortcuts reach only the active window, so activation is asked for and waited for
        // before the key is sent.
        game_->watch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        QTest::keyClick(game_->watch.get(), Qt::Key_W, Qt::AltModifier);
        // The shortcut presses the button through the event loop, so the result may come a moment
        // after keyClick returns. QTRY keeps processing events until it holds.
        QTRY_VERIFY(game_->worm->isVisible());
        game_->worm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->worm.get()));
        QTRY_COMPARE(Button("HomeTeam")->text(), QStringLiteral("England"));
        QTest::mouseClick(Button("HomeTeam"), Qt::LeftButton);
        // The pixel positions below are counted in the grabbed image, so they hold for a display
        // scale of 1.
        const QImage chart = game_->worm->grab().toImage();
        // One a ball up to (122, 292), then five wickets flat at 292 with a mark above each.
        QCOMPARE(chart.pixelColor(120, 293), QColor(0, 0, 255));
        QCOMPARE(chart.pixelColor(132, 292), QColor(0, 0, 255));
        // The chart moves 4 pixels a ball. Eight balls from the left line at 90 end at 122, so the
        // wickets stand at 126, 130, 134, 138 and 142. The first and last are tested here, and
        // 146, where a sixth would be, must show only the background.
        QCOMPARE(chart.pixelColor(126, 280), QColor(255, 0, 0));
        QCOMPARE(chart.pixelColor(142, 280), QColor(255, 0, 0));
        QCOMPARE(chart.pixelColor(146, 280), game_->worm->palette().color(QPalette::Window));
        QCOMPARE(chart.pixelColor(90, 200), QColor(0, 0, 0));
    }

    void closingUpdatesTheRecords()
    {
        tidewick::GameRecords& records = game_->state.Records;
        // A total that England's 8 must undercut, so the low record is seen to change. The others
        // are filled from whatever the new game starts with.
        records.LowTotal = {50, 2, "Kenya", "Canada"};
        PlayMatch();
        // Makes sure the set-up window is down, so that finding it visible afterwards can only
        // come from the close.
        conFriendly_->hide();
        QTest::mouseClick(Button("Abandon"), Qt::LeftButton);
        QVERIFY(game_->watch->isHidden());
        QVERIFY(conFriendly_->isVisible());
        // Runs, wickets, the side and its opponents. For bowling records the two figures are
        // wickets and runs, as in Doyle's 5 and 0.
        const tidewick::TeamTotalRecord highTotal{9, 0, "Australia", "England"};
        const tidewick::TeamTotalRecord lowTotal{8, 5, "England", "Australia"};
        const tidewick::StrikeRateRecord highRate{100, "Australia", "England"};
        const tidewick::BattingRecord highScore{9, 1, "Adam Archer", "Australia", "England"};
        const tidewick::BowlingRecord best{5, 0, "Dean Doyle", "Australia", "England"};
        // Ellison's 0/8 in the second innings is as bad as Eyre's in the first, and the record
        // must name Eyre.
        const tidewick::BowlingRecord worst{0, 8, "Evan Eyre", "Australia", "England"};
        QVERIFY(records.HighTotal == highTotal);
        QVERIFY(records.LowTotal == lowTotal);
        QVERIFY(records.HighStrikeRate == highRate);
        QVERIFY(records.HighScore == highScore);
        QVERIFY(records.BestBowling == best);
        QVERIFY(records.WorstBowling == worst);

        // Quitting later closes the long hidden window again: no second update, no set-up.
        conFriendly_->hide();
        records.HighTotal = {300, 0, "Kenya", "Canada"};
        // This is the entry that would betray a second update: 0 for 0 is easily beaten by Eyre's
        // 0 for 8. The high total of 300 would survive one in any case, so it is not checked.
        records.WorstBowling = {0, 0, "Nobody", "Kenya", "Canada"};
        game_->watch->close();
        QVERIFY(!conFriendly_->isVisible());
        QVERIFY(records.WorstBowling.Player == "Nobody");
    }

    void theCloseBoxClosesLikeTheButton()
    {
        Show();
        PlayBall();
        conFriendly_->hide();
        game_->watch->close();
        QVERIFY(game_->watch->isHidden());
        QVERIFY(conFriendly_->isVisible());
        // One ball gives England 1 off 1, a rate of 100. The record shows that closing an
        // unfinished match updates the records as well.
        QCOMPARE(game_->state.Records.HighStrikeRate.Rate, 100);
        QCOMPARE(game_->state.Records.HighStrikeRate.Team, std::string("England"));
    }

    void quitTkOnlyAsks()
    {
        Show();
        QTest::mouseClick(Button("Exit"), Qt::LeftButton);
        // The match must stay on screen with the question over it; only an answer in the other
        // window can end the program.
        QVERIFY(verifyQuit_->isVisible());
        QVERIFY(game_->watch->isVisible());
        QVERIFY(!conFriendly_->isVisible());
    }

    void theScorecardThroughTheSaveDialog()
    {
        PlayMatch();
        const QString chosen = game_->folder.filePath("Final");
        // The answer is queued before the click, because the dialog is asked for and answered
        // while the click is handled. Done() afterwards checks that the script was used up, so a
        // dialog that never opened fails the test.
        game_->prompts.Save("SaveDialog", chosen);
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        QCOMPARE(game_->prompts.Asked().size(), std::size_t{1});
        const tidewick::testing::AskedQuestion& asked = game_->prompts.Asked().front();
        QCOMPARE(asked.Caption, QStringLiteral("Save Scorecard as Text File"));
        QCOMPARE(asked.Filter, QStringLiteral("Text Files (*.txt)"));
        QCOMPARE(asked.Text, QStringLiteral("England v Australia"));
        QCOMPARE(FileBytes(chosen + ".txt"), kScorecard);
        // The name was chosen without a suffix, so the text must be in "Final.txt" and nothing may
        // be left under the bare "Final".
        QVERIFY(!QFile::exists(chosen));
    }

    // A name typed with its ".txt" is the file written; a second save of it asks to replace it.
    void aNameEndingInTxtIsTheFileWritten()
    {
        PlayMatch();
        const QString chosen = game_->folder.filePath("card.txt");
        game_->prompts.Save("SaveDialog", chosen);
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        QCOMPARE(FileBytes(chosen), kScorecard);
        // A suffix already typed is not added a second time.
        QVERIFY(!QFile::exists(chosen + ".txt"));

        // Answers are taken in the order they are queued: first the same name again, then "No" in
        // the box that the existing file brings up.
        game_->prompts.Save("SaveDialog", chosen).Press("ReplaceBox", QMessageBox::No);
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        QVERIFY2(game_->prompts.TextOf("ReplaceBox").contains("card.txt already exists"),
                 qPrintable(game_->prompts.TextOf("ReplaceBox")));
        QVERIFY(!QFile::exists(chosen + ".txt"));
    }

    // The replacement is asked about by the file written, "Final.txt", not the name chosen, and
    // only "Yes" replaces it.
    void theFileBehindTheAddedSuffixIsNotReplacedUnasked_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QByteArray>("left");
        // Each row pairs the answer with the bytes the file must hold afterwards: the old text
        // after "No", the whole scorecard after "Yes".
        QTest::newRow("no") << QMessageBox::No << QByteArray("an earlier match");
        QTest::newRow("yes") << QMessageBox::Yes << kScorecard;
    }

    void theFileBehindTheAddedSuffixIsNotReplacedUnasked()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QByteArray, left);
        PlayMatch();
        const QString chosen = game_->folder.filePath("Final");
        // The old file has the name that will be written, not the name chosen. A check of the
        // chosen name alone would find nothing there and replace it without asking.
        QFile old(chosen + ".txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier match");
        // Closing writes the buffered text to disk, so the program meets a complete file and the
        // final comparison reads true contents.
        old.close();

        game_->prompts.Save("SaveDialog", chosen).Press("ReplaceBox", answer);
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        // The save dialog was the first question, so the last one asked is the replacement box.
        const tidewick::testing::AskedQuestion& replace = game_->prompts.Asked().back();
        QCOMPARE(replace.Text, QDir::toNativeSeparators(chosen + ".txt") +
                                   " already exists.\nDo you want to replace it?");
        QCOMPARE(replace.Caption, QStringLiteral("Save Scorecard as Text File"));
        QCOMPARE(replace.Buttons, QMessageBox::Yes | QMessageBox::No);
        // "No" is the default, so Enter pressed without reading keeps the old file.
        QCOMPARE(replace.Default, QMessageBox::No);
        QCOMPARE(FileBytes(chosen + ".txt"), left);
    }

    // The dialog opens in the player's own folders: the desktop as the desktop's settings name it,
    // else the documents, else home; the game's own folder is never one of them.
    void theSaveDialogStartsInThePlayersOwnFolder_data()
    {
        QTest::addColumn<QStringList>("made");  // folders made under the scratch home
        QTest::addColumn<QString>("start");     // where the dialog opens, under that home
        QTest::addColumn<bool>("homeIsTheGamesFolder");
        // Bureau and Desktop both exist in this row, so only the settings file can make Bureau
        // win. Each later row takes away the folder that won before it, to bring out the next
        // choice.
        QTest::newRow("desktop named in the settings")
            << QStringList{"Bureau", "Desktop", "Documents"} << "Bureau" << false;
        QTest::newRow("desktop") << QStringList{"Desktop", "Documents"} << "Desktop" << false;
        QTest::newRow("documents") << QStringList{"Documents"} << "Documents" << false;
        QTest::newRow("home") << QStringList{} << "" << false;
        // With home ruled out as the game's own folder and no other folder made, the dialog is
        // left with the root. The leading slash marks this start as a full path.
        QTest::newRow("home is the game's folder") << QStringList{} << "/" << true;
    }

    void theSaveDialogStartsInThePlayersOwnFolder()
    {
        QFETCH(QStringList, made);
        QFETCH(QString, start);
        QFETCH(bool, homeIsTheGamesFolder);
        QTemporaryDir scratch;
        const QString home = homeIsTheGamesFolder ? game_->folder.path() : scratch.path();
        for (const QString& folder : made) {
            QVERIFY(QDir(home).mkpath(folder));
        }
        // The settings folder is made for every row, but only the Bureau row writes a file in it.
        // The others thus run with no desktop named, whatever the real user's settings say.
        QVERIFY(QDir(scratch.path()).mkpath("config"));
        if (made.contains("Bureau")) {
            QFile dirs(scratch.filePath("config/user-dirs.dirs"));
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            dirs.write("XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
        }
        // Must be alive when "&Save as Text" is clicked, as that is when the folder is looked up.
        // The destructor gives the real HOME back at the end of the row.
        const EnvironmentFor environment{{"HOME", home},
                                         {"XDG_CONFIG_HOME", scratch.filePath("config")}};
        // A start with a slash is used as it stands. Others are joined to home, and cleanPath
        // drops the slash that an empty start would leave at the end, so "" becomes home itself.
        const QString expected =
            start.startsWith('/') ? start : QDir::cleanPath(home + QLatin1Char('/') + start);

        Show();
        // No file name stands for a cancelled dialog: only the folder it opened in matters here.
        game_->prompts.Save("SaveDialog", std::nullopt);
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        const QString opened = game_->prompts.Asked().front().Folder;
        QCOMPARE(opened, expected);
        // Compared as directories too, so another spelling of the game's folder would not slip
        // past the text comparison.
        QVERIFY(QDir(opened) != QDir(game_->folder.path()));
    }

    // A scorecard named after a squad would have replaced the squad file, as ".txt" is added to
    // every name: such a name is refused, in any letter case and whether the squad is there or
    // not (Sri Lanka's is not); the squad stays whole and the dialog stays open.
    void theSaveDialogRefusesTheGamesOwnFiles()
    {
        Show();
        const QByteArray squad = FileBytes(game_->folder.filePath("England.txt"));
        for (const char* name : {"England", "ENGLAND", "SL"}) {
            // A new prompter for each name keeps Done() and TextOf() about that name alone,
            // without answers or questions from the round before.
            tidewick::testing::ScriptedPrompter prompts;
            // The second Save is the proof that the dialog comes back after the refusal. If it did
            // not, that answer would be left over and Done() would fail.
            prompts.Save("SaveDialog", game_->folder.filePath(QString::fromLatin1(name)))
                .Press("KeptFileBox", QMessageBox::Ok)
                .Save("SaveDialog", std::nullopt);
            QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
            QVERIFY2(prompts.Done(), name);
            const QString refusal = prompts.TextOf("KeptFileBox");
            QCOMPARE(refusal, QDir::toNativeSeparators(
                                  game_->folder.filePath(QString::fromLatin1(name) + ".txt")) +
                                  " is one of the game's own files: a scorecard saved as it "
                                  "would replace it.\nPlease choose another name or folder.");
        }
        QCOMPARE(FileBytes(game_->folder.filePath("England.txt")), squad);
        // The whole folder is listed, so a file written under a changed letter case or for the
        // absent squad would show up as well.
        QCOMPARE(QDir(game_->folder.path()).entryList(QDir::Files),
                 QStringList({"Australia.txt", "England.txt"}));
    }

    // A scorecard beside the squads under a name of its own is no squad's file.
    void aNameBesideTheSquadsThatIsNoneOfTheirsIsSaved()
    {
        // The match is played to its end because the saved text is compared with the full
        // scorecard.
        PlayMatch();
        game_->prompts.Save("SaveDialog", game_->folder.filePath("England v Australia"));
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        QCOMPARE(FileBytes(game_->folder.filePath("England v Australia.txt")), kScorecard);
    }

    void cancellingTheDialogWritesNothing()
    {
        Show();
        game_->prompts.Save("SaveDialog", std::nullopt);
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        // Looks for both traces a stray save could leave: a doubled suffix, or a file under the
        // name the dialog suggests.
        QCOMPARE(QDir(game_->folder.path()).entryList({"*.txt.txt", "England v*"}), QStringList{});
    }

    void aScorecardThatCannotBeWrittenGoesToTheErrorBox()
    {
        Show();
        // A missing parent folder makes the write fail whatever rights the tests run with, which a
        // write-protected folder would not.
        const QString chosen = game_->folder.filePath("no such folder/Final");
        // The box names the file and offers Retry; Cancel lets the save go.
        game_->prompts.Save("SaveDialog", chosen).Press("ErrorBox", QMessageBox::Cancel);
        QTest::mouseClick(Button("SaveText"), Qt::LeftButton);
        QVERIFY(game_->prompts.Done());
        QCOMPARE(game_->prompts.TextOf("ErrorBox"),
                 QStringLiteral("Cannot save the scorecard in \"%1.txt\": File not found.")
                     .arg(chosen));
        // A failed save must not end or lock the match.
        QVERIFY(Button("NextBall")->isEnabled());
    }

    void aMissingSquadFileLeavesTheNewFlagsAndNoBall()
    {
        Show();
        // One ball is played so that the old board holds a 1, which the failed start must be seen
        // to leave alone.
        PlayBall();
        game_->watch->hide();

        tidewick::MatchHeader& header = game_->state.CurrentMatch.Header;
        header.FriendlyHomeTeamDisplayed = "India";
        header.FriendlyAwayTeamDisplayed = "Kenya";
        const QString reason = QStringLiteral("Cannot read the home squad \"") +
                               game_->folder.filePath(QStringLiteral("India.txt")) +
                               QStringLiteral("\": File not found");
        // Queued before Show(), because the error box comes up while the match is being started.
        // Both squads are missing, but only the home one is reported: the start stops at the first
        // failure.
        game_->prompts.Press("ErrorBox", QMessageBox::Ok);
        Show();
        QVERIFY(game_->prompts.Done());
        QCOMPARE(game_->prompts.TextOf("ErrorBox"), reason + QLatin1Char('.'));
        QCOMPARE(Text("CommentaryA"), QStringLiteral("This match cannot start"));
        QCOMPARE(Text("CommentaryB"), reason);
        QVERIFY(!Button("NextBall")->isEnabled());
        for (int n = 1; n <= 40; ++n) {
            QLabel* image = game_->watch->findChild<QLabel*>(QStringLiteral("Image%1").arg(n));
            // The flags already belong to the new teams, Image4 to India at home and Image17 to
            // Kenya away, while the titles and the card below are still those of the old match.
            QCOMPARE(!image->isHidden(), n == 4 || n == 17);
        }
        QCOMPARE(Panel("GroupBox1")->title(), QStringLiteral("England Innings"));
        QCOMPARE(Text("HomeBallsBox"), QStringLiteral("1"));

        // A later start that finds its squads plays again.
        game_->watch->hide();
        matchtest::WriteSquad(game_->folder.filePath("India.txt"), matchtest::England());
        matchtest::WriteSquad(game_->folder.filePath("Kenya.txt"), matchtest::Australia());
        Show();
        QVERIFY(Button("NextBall")->isEnabled());
        QCOMPARE(Panel("GroupBox1")->title(), QStringLiteral("India Innings"));
        QCOMPARE(Text("HomeBallsBox"), QStringLiteral("0"));
    }

    void aBadColourLineReachesTheErrorBoxAtEveryBall()
    {
        matchtest::SquadLines england = matchtest::England();
        // The line is text where a number is expected. The match still starts; the fault comes up
        // as a ball is played, so an answer is queued for each ball.
        england.backColour = "navy";
        matchtest::WriteSquad(game_->folder.filePath("England.txt"), england);
        Show();
        for (int ball = 1; ball <= 2; ++ball) {
            game_->prompts.Press("ErrorBox", QMessageBox::Ok);
            PlayBall();
            QVERIFY(game_->prompts.Done());
            QCOMPARE(game_->prompts.TextOf("ErrorBox"),
                     QStringLiteral("'navy' is not a valid integer value."));
            // The ball counts in spite of the error, and the window must be unlocked afterwards,
            // or the match could not go on.
            QCOMPARE(Text("HomeBallsBox"), QString::number(ball));
            QVERIFY(!game_->watch->Locked());
        }
    }

    // Auto Play is for a watched match. Switched on by its key, it bowls at once; the key
    // stops it even while a ball is on the ticker, and that ball is the last.
    void autoPlayIsAToggleOnItsKeyEvenWhileABallPlays()
    {
        // Zero players makes this a watched match, and must be set before Show().
        game_->state.CurrentMatch.PlayerCount = 0;
        Show();
        game_->watch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        QPushButton* autoPlay = Button("AutoPlay");
        // An accelerator presses its button as a click would, after the press is seen.
        QTest::keyClick(game_->watch.get(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(autoPlay->isChecked());
        QTRY_VERIFY(game_->ticker->isVisible());
        QVERIFY(game_->watch->Locked());
        QVERIFY(!Button("NextBall")->isEnabled());
        QVERIFY(!Button("Worm")->isEnabled());
        // The other buttons are locked while a ball plays. This one stays enabled because it is
        // the only way to stop the run.
        QVERIFY(autoPlay->isEnabled());

        QTest::keyClick(game_->watch.get(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(!autoPlay->isChecked());
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(!game_->watch->Locked());
        QVERIFY(!game_->watch->findChild<QTimer*>(QStringLiteral("AutoPlayPause"))->isActive());
        // Lets any ball already waiting in the event queue start now, so that the hidden ticker
        // below means that none was coming.
        QCoreApplication::processEvents();
        QVERIFY(!game_->ticker->isVisible());
        QCOMPARE(Text("HomeBallsBox"), QStringLiteral("1"));

        // A click switches it on again between balls.
        QTest::mouseClick(autoPlay, Qt::LeftButton);
        QVERIFY(autoPlay->isChecked());
        QTRY_VERIFY(game_->ticker->isVisible());
        // The count moves as soon as the ball is bowled, before the ticker has played it out, so
        // it reads 2 with no ticks sent.
        QCOMPARE(Text("HomeBallsBox"), QStringLiteral("2"));
    }

    // Between two auto-played balls the scoreboard is up and enabled, to be read, for a phase of
    // the ticker; only then comes the next ball.
    void theScoreboardStandsBetweenAutoPlayedBalls()
    {
        game_->state.CurrentMatch.PlayerCount = 0;
        Show();
        auto* pause = game_->watch->findChild<QTimer*>(QStringLiteral("AutoPlayPause"));
        QVERIFY(pause != nullptr);
        Button("AutoPlay")->setChecked(true);
        for (int ball = 1; ball <= 3; ++ball) {
            QTRY_VERIFY(game_->ticker->isVisible());
            // Pause and ticker take turns: while a ball is on the strip, the timer for the next
            // one must not run.
            QVERIFY(!pause->isActive());
            matchtest::Tick(game_->Timer("Timer1"));
            matchtest::Tick(game_->Timer("Timer2"));
            QCoreApplication::processEvents();
            QVERIFY(!game_->ticker->isVisible());
            QVERIFY(!game_->watch->Locked());
            QLineEdit* balls = game_->Find("HomeBallsBox");
            QVERIFY(balls->isVisible());
            QVERIFY(balls->isEnabled());
            QCOMPARE(balls->text(), QString::number(ball));
            QVERIFY(pause->isActive());
            // A tenth of a second a step of the commentary speed, 30 steps: a phase is 3 s.
            QCOMPARE(pause->interval(), 3000);
            // Ends the pause, which brings on the ball that the top of the loop waits for.
            matchtest::Tick(pause);
        }
    }

    // The close box's question comes up answerable by keys over a ball in play, and the ball
    // waits for the answer with the time its phase had left.
    void aBoxOpenedDuringAutoPlayIsAnsweredWhilePlayWaits()
    {
        game_->state.CurrentMatch.PlayerCount = 0;
        Show();
        Button("AutoPlay")->setChecked(true);
        QTRY_VERIFY(game_->ticker->isVisible());
        QTimer* headline = game_->Timer("Timer1");
        bool asked = false;
        bool answerable = false;
        bool answered = false;
        bool heldDuringAsk = false;
        // The callback is asked when the window is told to close, and Stay refuses the close. It
        // returns a value, so QVERIFY, which leaves a function with a plain return, cannot be used
        // inside. The findings go into flags that are checked afterwards.
        game_->watch->SetLeaving([&] {
            asked = true;
            QMessageBox box(QMessageBox::Question, QStringLiteral("Leave the Match?"),
                            QStringLiteral("Leave?"), QMessageBox::Yes | QMessageBox::No,
                            game_->watch.get());
            // Ties Escape to "No", so the key press below gives a definite answer that
            // clickedButton() can report.
            box.setEscapeButton(QMessageBox::No);
            // Shown without a loop of its own, so the callback can go on to inspect the timers and
            // send the key itself. A box that shared the match window's lock would be disabled and
            // deaf to keys.
            box.show();
            answerable = box.isEnabled();
            heldDuringAsk = !headline->isActive() && !game_->Timer("Timer2")->isActive();
            QTest::keyClick(&box, Qt::Key_Escape);
            answered = box.clickedButton() == box.button(QMessageBox::No);
            return tidewick::MatchLeaving::Stay;
        });
        // close() returns false when the window refuses, as it must after Stay.
        QVERIFY(!game_->watch->close());
        QVERIFY(asked);
        QVERIFY(answerable);
        QVERIFY(answered);
        QVERIFY(heldDuringAsk);
        // Played on: the ball goes on from its headline, and Auto Play with the ball after it.
        QVERIFY(game_->watch->isVisible());
        QVERIFY(headline->isActive());
        matchtest::Tick(headline);
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(game_->watch->findChild<QTimer*>(QStringLiteral("AutoPlayPause"))->isActive());

        // Asked between balls, the next ball waits too.
        heldDuringAsk = false;
        auto* pause = game_->watch->findChild<QTimer*>(QStringLiteral("AutoPlayPause"));
        game_->watch->SetLeaving([&] {
            heldDuringAsk = !pause->isActive();
            return tidewick::MatchLeaving::Stay;
        });
        QVERIFY(!game_->watch->close());
        QVERIFY(heldDuringAsk);
        QVERIFY(pause->isActive());
        // The callback refers to variables of this function, so it is taken out before they go and
        // before cleanup() destroys the window.
        game_->watch->SetLeaving({});
    }

    // "Quit TK" between two auto-played balls: the next ball waits while "Quit?" is up, and
    // comes once it is answered "No".
    void autoPlayWaitsWhileQuitIsAsked()
    {
        game_->state.CurrentMatch.PlayerCount = 0;
        Show();
        auto* pause = game_->watch->findChild<QTimer*>(QStringLiteral("AutoPlayPause"));
        Button("AutoPlay")->setChecked(true);
        QTRY_VERIFY(game_->ticker->isVisible());
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(pause->isActive());
        QTest::mouseClick(Button("Exit"), Qt::LeftButton);
        QTRY_VERIFY(verifyQuit_->isVisible());
        // The question holds the pause between balls; answering "No" below must start it again,
        // with the count still at 1 because no ball was bowled meanwhile.
        QVERIFY(!pause->isActive());
        QTest::mouseClick(verifyQuit_->findChild<QPushButton*>(QStringLiteral("No")),
                          Qt::LeftButton);
        QVERIFY(!verifyQuit_->isVisible());
        QVERIFY(pause->isActive());
        QCOMPARE(Text("HomeBallsBox"), QStringLiteral("1"));
    }

    // The worm charts are read beside the match: the match's keys work from them, Esc puts them
    // away, and they go when the match window closes.
    void theWormsGoWithTheMatchAndLeaveItsKeys()
    {
        Show();
        game_->watch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        QWidget* worms = game_->worm.get();
        QTest::keyClick(game_->watch.get(), Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(worms->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(worms));
        // The key is sent to the worm window, which has no "&Next Ball" of its own, and must still
        // bowl a ball in the match.
        QTest::keyClick(worms, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(Text("HomeBallsBox"), QStringLiteral("1"));
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
        // The worms' own key stays theirs: "&Clear Graph", not the match's "&Close".
        worms->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(worms));
        QTest::keyClick(worms, Qt::Key_C, Qt::AltModifier);
        // Gives a wrongly routed Alt+C time to close the match before the next check says that it
        // did not.
        QCoreApplication::processEvents();
        QVERIFY(game_->watch->isVisible());
        QTest::keyClick(worms, Qt::Key_Escape);
        QVERIFY(!worms->isVisible());
        QVERIFY(game_->watch->isVisible());

        game_->watch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        QTest::keyClick(game_->watch.get(), Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(worms->isVisible());
        // The worm window is opened again first, since Escape had put it away and its going with
        // the match could not be seen otherwise.
        QVERIFY(game_->watch->close());
        QVERIFY(!worms->isVisible());
    }

    void theAcceleratorsPressTheButtons()
    {
        Show();
        game_->watch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        QTest::keyClick(game_->watch.get(), Qt::Key_N, Qt::AltModifier);
        // The ball is counted when it is bowled, so this confirms that the key worked before the
        // ticker is run on.
        QTRY_COMPARE(Text("HomeBallsBox"), QStringLiteral("1"));
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
        // A window system that lent the activation to the strip gives it back.
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        QTest::keyClick(game_->watch.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(Text("HomeBallsBox"), QStringLiteral("2"));
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        // The keyboard is back on "&Next Ball" after each ball: Space bowls the next.
        QCOMPARE(QApplication::focusWidget(), Button("NextBall"));
        QTest::keyClick(Button("NextBall"), Qt::Key_Space);
        QTRY_COMPARE(Text("HomeBallsBox"), QStringLiteral("3"));
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        conFriendly_->hide();
        QTest::keyClick(game_->watch.get(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(game_->watch->isHidden());
        QVERIFY(conFriendly_->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots above. The class is
// declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(FriendlyInGameTest)
#include "test_friendlyingame.moc"
