// The player's say over the game's sound: the options' controls, kept in sound.cfg for the next
// run, and the key that mutes at once in any window, a locked or shadowed one included.

#include <QtTest>

#include <QCheckBox>
#include <QScrollBar>
#include <QSlider>

#include "app/shell/OptionsWindow.h"
#include "app/shell/SplashWindow.h"
#include "gui/Prompter.h"
#include "gui/access/KeyMap.h"
#include "match_window_support.h"
#include "shell_support.h"
#include "support/RealDialogs.h"

using shelltest::Find;
using shelltest::Game;

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void theOptionsAreKeptForTheNextRun();
    void aFirstRunStartsWithTheSoundOn();
    void theMuteKeyTurnsTheSoundOffAndOnAndKeepsIt();
    void theMuteKeyWorksWhileABallLocksTheMatchWindow();
    void theMuteKeyWorksUnderAMessageBox();
    void thePhraseNotThePressBringsTheSound();
};

namespace {

QString SoundFile(const Game& game)
{
    return QDir(game.folder).filePath(QStringLiteral("sound.cfg"));
}

struct SoundControls {
    QCheckBox* sound;
    QSlider* volume;
    QCheckBox* crowd;
};

SoundControls ControlsOf(QWidget* options)
{
    return {Find<QCheckBox>(options, "SoundCheck"), Find<QSlider>(options, "VolumeSlider"),
            Find<QCheckBox>(options, "CrowdCheck")};
}

void OpenOptions(Game& game)
{
    tidewick::BringToFront(game.W().OptionsForm);
    QVERIFY(QTest::qWaitForWindowExposed(game.W().OptionsForm));
}

void PressMute(QWidget* where)
{
    QTest::keyClick(where, Qt::Key_M, Qt::ControlModifier);
}

}  // namespace

// The sound's three choices outlast the run; the difficulty and the commentary speed start again
// at their defaults, as every run does.
void SoundTest::theOptionsAreKeptForTheNextRun()
{
    QString folder;
    {
        Game first;
        first.scratch->setAutoRemove(false);
        folder = first.folder;
        QWidget* options = first.W().OptionsForm;
        OpenOptions(first);
        const SoundControls controls = ControlsOf(options);
        QVERIFY(controls.sound && controls.volume && controls.crowd);
        controls.sound->click();
        controls.volume->setValue(35);
        controls.crowd->click();
        Find<QScrollBar>(options, "DLScrollBar")->setValue(16);
        Find<QScrollBar>(options, "CSScrollBar")->setValue(25);
        QVERIFY(!QFile::exists(SoundFile(first)));  // kept as the window goes, not at each move
        shelltest::Click(options, "OK");
        QVERIFY(!options->isVisible());
        QCOMPARE(shelltest::ReadAll(SoundFile(first)),
                 QByteArray("Sound=Off\nVolume=35\nCrowd=Off\n"));
    }
    {
        Game next(folder, 36000000);
        QTRY_COMPARE(next.state.Sound, (tidewick::SoundSettings{false, 35, false}));
        OpenOptions(next);
        const SoundControls controls = ControlsOf(next.W().OptionsForm);
        QVERIFY(!controls.sound->isChecked());
        QCOMPARE(controls.volume->value(), 35);
        QVERIFY(!controls.crowd->isChecked());
        QCOMPARE(Find<QScrollBar>(next.W().OptionsForm, "DLScrollBar")->value(), 10);
        QCOMPARE(Find<QScrollBar>(next.W().OptionsForm, "CSScrollBar")->value(), 18);
        QCOMPARE(next.state.GameOptions.DifficultyLevel, 0.0);
    }
    QDir(folder).removeRecursively();
}

// No file yet: the sound on at 70 with the crowd, and no file written until something changes.
void SoundTest::aFirstRunStartsWithTheSoundOn()
{
    Game game;
    OpenOptions(game);
    const SoundControls controls = ControlsOf(game.W().OptionsForm);
    QVERIFY(controls.sound->isChecked());
    QCOMPARE(controls.volume->value(), 70);
    QVERIFY(controls.crowd->isChecked());
    shelltest::Click(game.W().OptionsForm, "Cancel");
    QVERIFY(!QFile::exists(SoundFile(game)));
}

void SoundTest::theMuteKeyTurnsTheSoundOffAndOnAndKeepsIt()
{
    Game game;
    QWidget* splash = game.W().SplashScreen;
    QVERIFY(QTest::qWaitForWindowActive(splash));
    PressMute(splash);
    QVERIFY(!game.state.Sound.SoundOn);
    QCOMPARE(shelltest::ReadAll(SoundFile(game)), QByteArray("Sound=Off\nVolume=70\nCrowd=On\n"));
    // The options show it when they next come up.
    OpenOptions(game);
    QVERIFY(!ControlsOf(game.W().OptionsForm).sound->isChecked());
    PressMute(game.W().OptionsForm);
    QVERIFY(game.state.Sound.SoundOn);
    QCOMPARE(shelltest::ReadAll(SoundFile(game)), QByteArray("Sound=On\nVolume=70\nCrowd=On\n"));
    // A held key mutes once, not at every repeat.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(game.W().OptionsForm, &held);
    QVERIFY(game.state.Sound.SoundOn);
}

// The match window's controls take no input while a ball plays; the mute key still works there.
void SoundTest::theMuteKeyWorksWhileABallLocksTheMatchWindow()
{
    matchtest::Game match;
    match.watch->show();
    QVERIFY(QTest::qWaitForWindowExposed(match.watch.get()));
    int presses = 0;
    tidewick::InstallEveryWindowKey(tidewick::kMuteSound, match.watch.get(), [&] { ++presses; });
    match.Button("NextBall")->click();
    QVERIFY(match.ticker->isVisible());
    QVERIFY(!match.Button("NextBall")->isEnabled());
    PressMute(match.watch.get());
    QCOMPARE(presses, 1);
    // Only the one key: M alone and Ctrl with another letter do nothing.
    QTest::keyClick(match.watch.get(), Qt::Key_M);
    QTest::keyClick(match.watch.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(presses, 1);
}

void SoundTest::theMuteKeyWorksUnderAMessageBox()
{
    QWidget owner;
    int presses = 0;
    tidewick::InstallEveryWindowKey(tidewick::kMuteSound, &owner, [&] { ++presses; });
    tidewick::testing::RealDialogs dialogs;
    dialogs.Then([&](QDialog& box) {
        PressMute(&box);
        box.accept();
    });
    tidewick::MessageQuestion question;
    question.Name = QStringLiteral("SoundQuestion");
    question.Caption = QStringLiteral("Tidewick 2002");
    question.Text = QStringLiteral("A question");
    tidewick::Prompts().Ask(nullptr, question);
    QCOMPARE(dialogs.Shown(), 1);
    QCOMPARE(presses, 1);
}

// The ground answers what the ticker's phrase tells, as it comes up at the end of the headline's
// phase; the press only starts the headline.
void SoundTest::thePhraseNotThePressBringsTheSound()
{
    matchtest::Game match;
    match.watch->show();
    QVERIFY(QTest::qWaitForWindowExposed(match.watch.get()));
    QSignalSpy phrase(match.ticker.get(), &tidewick::TickerWindow::phraseShown);
    match.Button("NextBall")->click();
    QVERIFY(match.ticker->isVisible());
    QCOMPARE(phrase.count(), 0);
    matchtest::Tick(match.Timer("Timer1"));
    QCOMPARE(phrase.count(), 1);
    matchtest::Tick(match.Timer("Timer2"));
    QCOMPARE(phrase.count(), 1);
}

QTEST_MAIN(SoundTest)
#include "test_sound.moc"
