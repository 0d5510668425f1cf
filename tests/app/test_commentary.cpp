// The commentary ticker: its two phases and what they lock and hide, the colours of a normal and
// a wicket ball, the fitting of a long phrase, the phase length from the speed option, and a
// colour line that is no colour.

#include <QtTest>

#include <QLabel>
#include <QLineEdit>

#include "match_window_support.h"

namespace {

// Expected colours in Qt's order of red, green, blue. The texts in HandOver put red in the lowest
// byte, so the same colour looks reversed there.
const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 128, 0);
const QColor kMaroon(128, 0, 0);

constexpr const char* kHeadline = "Ball 1: Evan Eyre to Alan Ashworth";

// The width a label would take with `text` at `points` in its font.
int WidthAt(const QLabel& label, const QString& text, int points)
{
    // A separate label does the measuring, so the label under test keeps its font and size. It
    // takes the same font apart from the point size, which makes the widths comparable.
    QLabel probe;
    QFont font = label.font();
    font.setPointSize(points);
    probe.setFont(font);
    probe.setText(text);
    probe.adjustSize();
    return probe.width();
}

}  // namespace

// Plays balls through the ticker strip of a match window. HandOver fills the ball in the game's
// state, ShowBall starts the headline phase, the end of Timer1 brings the phrase and the end of
// Timer2 closes the strip and unlocks the window. Most tests end the phases themselves with Tick,
// in that order, and look at labels, colours and hidden fields between the steps. The game is
// built anew for each test, so no ball or option carries over.
class CommentaryTest : public QObject {
    Q_OBJECT

private:
    // A reference into the state the ticker reads, so a change made here between two steps is seen
    // by the next one.
    tidewick::TickerBall& Ball() { return game_->state.CurrentMatch.Ticker; }
    QLabel* Label(const char* name) const { return game_->Find<QLabel>(name); }
    QColor StripBack() const { return game_->ticker->palette().color(QPalette::Window); }
    QColor LabelBack(const char* name) const
    {
        return Label(name)->palette().color(QPalette::Window);
    }
    QColor LabelText(const char* name) const
    {
        return Label(name)->palette().color(QPalette::WindowText);
    }
    // Asks for the field's own hidden flag, which does not depend on whether the window around it
    // is on the screen.
    bool FieldHidden(const char* name) const { return game_->Find(name)->isHidden(); }

    // England batting, Australia fielding, as the engine hands a ball over.
    void HandOver(const char* line, bool wicket)
    {
        tidewick::TickerBall& ball = Ball();
        ball.Shown = true;
        ball.Headline = kHeadline;
        ball.Line = line;
        ball.WicketFell = wicket;
        // The four colours are given in three notations on purpose: names, a decimal number and a
        // hexadecimal one.
        ball.BattingTextColour = "clWhite";
        ball.BattingBackColour = "clNavy";
        // 65535 is 00FFFF in hexadecimal: red and green full, blue none, hence yellow.
        ball.FieldingTextColour = "65535";
        ball.FieldingBackColour = "$008000";
    }

    // Both labels are checked, the hidden one too, so each change of colours has to reach the
    // whole strip.
    void ExpectColours(const QColor& back, const QColor& text)
    {
        QCOMPARE(StripBack(), back);
        for (const char* label : {"Label1", "Label2"}) {
            QCOMPARE(LabelBack(label), back);
            QCOMPARE(LabelText(label), text);
        }
    }

    void ExpectCentred(const char* name)
    {
        QLabel* label = Label(name);
        QCOMPARE(label->y(), 36);
        // The strip is 492 wide, so a label of 100 stands at 196. The division drops the half
        // pixel of an odd remainder, and a label of 101 stands at 195.
        QCOMPARE(label->x(), (492 - label->width()) / 2);
    }

    // Each label is in its 14-point font unless the text is wider than 480 pixels there; then
    // it is in the largest size at which it is not.
    void ExpectFitted(QLabel* label)
    {
        const int points = label->font().pointSize();
        QCOMPARE(label->width(), WidthAt(*label, label->text(), points));
        // At one point the text can shrink no further, so there it may stay wider than 480.
        QVERIFY(label->width() <= 480 || points == 1);
        if (points < 14) {
            // One point more would have been too wide, which proves the size is the largest that
            // fits and not just a small one.
            QVERIFY(WidthAt(*label, label->text(), points + 1) > 480);
        }
    }

    std::unique_ptr<matchtest::Game> game_;

private slots:
    // QtTest calls this before each test and each data row. The match window must be shown,
    // because the strip is a child of it and counts as visible only while its parent is.
    void init()
    {
        game_ = std::make_unique<matchtest::Game>();
        game_->watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
    }
    // Runs after a failed test as well, so a strip left halfway through a ball goes with its game.
    void cleanup() { game_.reset(); }

    void stripShape()
    {
        tidewick::TickerWindow& strip = *game_->ticker;
        QCOMPARE(strip.size(), QSize(492, 101));
        // A part of the match window, never a window of its own to take the keyboard.
        QCOMPARE(strip.window(), game_->watch.get());
        QCOMPARE(strip.focusPolicy(), Qt::NoFocus);
        QVERIFY(strip.isHidden());
        // Each phase ends once; a repeating timer would fire again into the next phase.
        QVERIFY(game_->Timer("Timer1")->isSingleShot());
        QVERIFY(game_->Timer("Timer2")->isSingleShot());
        QCOMPARE(Label("Label1")->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(Label("Label2")->font().pixelSize(), 19);
    }

    void aBallPlaysHeadlineThenPhrase()
    {
        HandOver("Archer grabs a quick single to point", false);
        game_->ticker->ShowBall();

        // The headline phase: the strip over the middle of the locked window, the outcome hidden.
        QVERIFY(game_->ticker->isVisible());
        // One pixel of tolerance allows for rounding, as the centre of an even width falls between
        // two pixels.
        QVERIFY(qAbs(game_->ticker->geometry().center().x() - game_->watch->rect().center().x()) <=
                1);
        QVERIFY(qAbs(game_->ticker->geometry().center().y() - game_->watch->rect().center().y()) <=
                1);
        QVERIFY(game_->watch->Locked());
        QVERIFY(!Label("Label2")->isHidden());
        QVERIFY(Label("Label1")->isHidden());
        QCOMPARE(Label("Label2")->text(), QString::fromLatin1(kHeadline));
        ExpectCentred("Label2");
        ExpectColours(kNavy, kWhite);
        // A sample of the fields that would give the ball away before its phrase is read: totals,
        // rates, wickets, balls faced and the commentary lines. The names below stay up.
        for (const char* hidden : {"HomeTotalBox", "AwayRunRateBox", "HomeOutBox1", "AwayFacedBox5",
                                   "HomeBowlerWicketsBox3", "RunsNeededBox", "RunRateReqBox",
                                   "CommentaryA", "CommentaryB"}) {
            QVERIFY2(FieldHidden(hidden), hidden);
        }
        for (const char* shown : {"HomeNameBox1", "AwayBowlerBox4", "HomeBatAggBox"}) {
            QVERIFY2(!FieldHidden(shown), shown);
        }
        QVERIFY(game_->Timer("Timer1")->isActive());
        QVERIFY(!game_->Timer("Timer2")->isActive());

        // The phrase phase.
        matchtest::Tick(game_->Timer("Timer1"));
        QVERIFY(!Label("Label1")->isHidden());
        QVERIFY(Label("Label2")->isHidden());
        QCOMPARE(Label("Label1")->text(), QStringLiteral("Archer grabs a quick single to point"));
        QCOMPARE(Label("Label1")->font().pointSize(), 14);
        ExpectCentred("Label1");
        ExpectColours(kNavy, kWhite);
        QVERIFY(!game_->Timer("Timer1")->isActive());
        QVERIFY(game_->Timer("Timer2")->isActive());
        QVERIFY(game_->watch->Locked());

        // Over: the window is back, with its scoreboard.
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(!game_->ticker->isVisible());
        QVERIFY(!game_->watch->Locked());
        QVERIFY(!FieldHidden("HomeTotalBox"));
        QVERIFY(!FieldHidden("CommentaryB"));
        QVERIFY(!game_->Timer("Timer2")->isActive());
    }

    void aWicketPhraseTakesTheFieldingColours()
    {
        HandOver("Bowled him!", true);
        game_->ticker->ShowBall();
        // The headline keeps the batting side's colours even for a wicket, so the change comes
        // only with the phrase.
        ExpectColours(kNavy, kWhite);
        matchtest::Tick(game_->Timer("Timer1"));
        ExpectColours(kGreen, kYellow);
        matchtest::Tick(game_->Timer("Timer2"));

        // An ordinary ball after the wicket shows that the fielding colours do not stick.
        HandOver("Archer grabs a quick single to point", false);
        game_->ticker->ShowBall();
        ExpectColours(kNavy, kWhite);
        matchtest::Tick(game_->Timer("Timer1"));
        ExpectColours(kNavy, kWhite);
        matchtest::Tick(game_->Timer("Timer2"));
    }

    void aLongPhraseIsFittedAndTheNextShortOneIsNot()
    {
        const char* longLine =
            "Featherstonehaugh-Cholmondeley-Marjoribanks connects well with a pull but stopped "
            "for a single";
        HandOver(longLine, true);
        game_->ticker->ShowBall();
        matchtest::Tick(game_->Timer("Timer1"));
        QLabel* phrase = Label("Label1");
        // Makes sure the phrase is really too wide in the font of the machine running the test;
        // otherwise the fitting would not be tried at all.
        QVERIFY(WidthAt(*phrase, phrase->text(), 14) > 480);
        QVERIFY(phrase->font().pointSize() < 14);
        ExpectFitted(phrase);
        ExpectCentred("Label1");
        matchtest::Tick(game_->Timer("Timer2"));

        HandOver("Driven back past the bowler for one", false);
        game_->ticker->ShowBall();
        matchtest::Tick(game_->Timer("Timer1"));
        // The shrunken font belongs to one phrase only, and the next starts from 14 points again.
        QCOMPARE(phrase->font().pointSize(), 14);
        ExpectCentred("Label1");
        matchtest::Tick(game_->Timer("Timer2"));
    }

    void aSecondRequestWhileUpOnlyReplacesThePhrase()
    {
        HandOver("Archer grabs a quick single to point", false);
        game_->ticker->ShowBall();
        Ball().Headline = "Ball 2: somebody else";
        Ball().Line = "Bowled him!";
        Ball().WicketFell = true;
        // The headline is fixed when the strip goes up, but the phrase and its colours are read
        // when Timer1 ends. The second call therefore leaves "Ball 1" standing and the wicket
        // shows up afterwards.
        game_->ticker->ShowBall();
        QCOMPARE(Label("Label2")->text(), QString::fromLatin1(kHeadline));
        matchtest::Tick(game_->Timer("Timer1"));
        QCOMPARE(Label("Label1")->text(), QStringLiteral("Bowled him!"));
        ExpectColours(kGreen, kYellow);
        matchtest::Tick(game_->Timer("Timer2"));
    }

    void phaseLengthFollowsTheSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("phaseMs");
        // The phase is 100 ms for each step of speed, so 5 gives 500 and 30 gives 3000. A speed of
        // 0 counts as the default of 18.
        QTest::newRow("never set") << 0 << 1800;
        QTest::newRow("fastest") << 5 << 500;
        QTest::newRow("default") << 18 << 1800;
        QTest::newRow("slowest") << 30 << 3000;
    }
    void phaseLengthFollowsTheSpeed()
    {
        QFETCH(int, speed);
        QFETCH(int, phaseMs);
        // Set before ShowBall, after which both timers must have the new length.
        game_->state.GameOptions.SetCommentarySpeed(speed);
        HandOver("Archer grabs a quick single to point", false);
        game_->ticker->ShowBall();
        QCOMPARE(game_->Timer("Timer1")->interval(), phaseMs);
        QCOMPARE(game_->Timer("Timer2")->interval(), phaseMs);
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
    }

    void theTimersPlayTheBallOutOnTheirOwn()
    {
        // The fastest speed gives two phases of 500 ms, well within the five seconds that
        // QTRY_VERIFY waits by default.
        game_->state.GameOptions.SetCommentarySpeed(5);
        HandOver("Bowled him!", true);
        game_->ticker->ShowBall();
        QTRY_VERIFY(!Label("Label1")->isHidden());
        QCOMPARE(StripBack(), kGreen);
        QTRY_VERIFY(!game_->ticker->isVisible());
        QVERIFY(!game_->watch->Locked());
        QVERIFY(!FieldHidden("HomeTotalBox"));
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("name") << "clNavy" << kNavy;
        QTest::newRow("name in capitals") << "CLNAVY" << kNavy;
        QTest::newRow("name in mixed case") << "ClNaVy" << kNavy;
        // The lowest byte is red, so $0000FF is red and not blue, and the decimal 255 in the next
        // row is the same number.
        QTest::newRow("hexadecimal") << "$0000FF" << QColor(255, 0, 0);
        QTest::newRow("decimal") << "255" << QColor(255, 0, 0);
        QTest::newRow("blue byte highest") << "$00FF0000" << QColor(0, 0, 255);
        // The desktop's colours differ between machines, so these rows take what they expect from
        // the running application's palette.
        QTest::newRow("desktop button face")
            << "clBtnFace" << QApplication::palette().color(QPalette::Button);
        QTest::newRow("desktop window text")
            << "clWindowText" << QApplication::palette().color(QPalette::Text);
    }
    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        HandOver("Archer grabs a quick single to point", false);
        // Only the batting background is replaced, which the strip shows from the headline on, so
        // one look after ShowBall is enough.
        Ball().BattingBackColour = text.toStdString();
        game_->ticker->ShowBall();
        QCOMPARE(StripBack(), colour);
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
    }

    void aColourThatIsNoColourStopsTheActivationButNotTheBall()
    {
        // A ball with good colours goes first, so that there are stored colours for the failing
        // one to fall back on.
        HandOver("Archer grabs a quick single to point", true);
        game_->ticker->ShowBall();
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));

        // The background converts before the bad text colour; nothing after it does.
        HandOver("Bowled him!", true);
        Ball().BattingBackColour = "clMaroon";
        Ball().BattingTextColour = "navy";
        Ball().FieldingBackColour = "clWhite";
        // The answer is queued ahead because the error box comes up inside ShowBall.
        game_->prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Ok);
        game_->ticker->ShowBall();
        QVERIFY(game_->prompts.Done());
        QCOMPARE(game_->prompts.TextOf(QStringLiteral("ErrorBox")),
                 QStringLiteral("'navy' is not a valid integer value."));

        const tidewick::TickerColours& kept = game_->state.Ticker;
        // Maroon, 128 of red in the lowest byte, was stored before the text colour failed. The
        // other three still have the first ball's values, and the wicket background is not the
        // white just handed over.
        QCOMPARE(kept.TickerBackColour, 0x000080u);
        QCOMPARE(kept.TickerTextColour, 0xFFFFFFu);
        QCOMPARE(kept.WicketBackColour, 0x008000u);
        QCOMPARE(kept.WicketTextColour, 0x00FFFFu);
        // Shown in the colours stored before, with the scoreboard left up, window locked.
        ExpectColours(kNavy, kWhite);
        // The failure comes before the step that hides the scoreboard but does not keep the timer
        // from starting, so the ball still plays to its end and unlocks the window.
        QVERIFY(!FieldHidden("HomeTotalBox"));
        QVERIFY(game_->watch->Locked());
        QVERIFY(game_->Timer("Timer1")->isActive());

        matchtest::Tick(game_->Timer("Timer1"));
        ExpectColours(kGreen, kYellow);
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(!game_->watch->Locked());
        QVERIFY(!game_->ticker->isVisible());
    }
};

QTEST_MAIN(CommentaryTest)
#include "test_commentary.moc"
