// The competition window with the whole game behind it: from the main menu to a champion by keys,
// a watched match of the competition in the real match window, and a competition taken up again
// by the next run of the game.

#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "../core/failing_sink.h"
#include "app/competition/BracketView.h"
#include "app/competition/CompetitionWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/setup/TossWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/QuitWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "core/competition/Bracket.h"
#include "core/competition/CompetitionFile.h"
#include "core/history/MatchHistory.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

QString NextText(const Windows& w)
{
    return Find<QLabel>(w.CompForm, "CompNext")->text();
}

// The splash screen, then Alt+C on the main menu.
void OpenCompetition(Windows& w)
{
    QVERIFY(QTest::qWaitForWindowActive(w.SplashScreen));
    Key(w.SplashScreen, Qt::Key_G);
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    Key(w.WelcomeMenu, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(w.CompForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.CompForm));
    QVERIFY(!w.WelcomeMenu->isVisible());
}

// A list moved to `index` by its keys, as a player does from the label's Alt key.
void ChooseByKeys(QWidget* window, Qt::Key alt, QComboBox* list, int index)
{
    Key(window, alt, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), list);
    Key(window, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        Key(window, Qt::Key_Down);
    }
    QCOMPARE(list->currentIndex(), index);
}

// A button's Alt key presses it as a click the player sees: down, and up a moment later.
void Press(QWidget* window, Qt::Key key, const char* button)
{
    QAbstractButton* pressed = Button(window, button);
    QVERIFY2(pressed->isEnabled(), button);
    Key(window, key, Qt::AltModifier);
    QTRY_VERIFY(!pressed->isDown());
}

// Simulate the player's matches and Next Round the others until the champion is known.
void PlayOutByKeys(Windows& w)
{
    for (int step = 0; step < 200 && !NextText(w).startsWith(QLatin1String("Champion")); ++step) {
        if (Button(w.CompForm, "CompSimulate")->isEnabled()) {
            Press(w.CompForm, Qt::Key_M, "CompSimulate");
        } else {
            QVERIFY2(Button(w.CompForm, "CompNextRound")->isEnabled(), qPrintable(NextText(w)));
            Press(w.CompForm, Qt::Key_N, "CompNextRound");
        }
    }
}

// Every field and label of the match window by its name, and its caption: what the player sees
// of the match between balls. The strip's lines are not seen then, and the next ball rewrites
// them.
QMap<QString, QString> Scoreboard(QWidget* match)
{
    QMap<QString, QString> shown;
    for (const QLineEdit* field : match->findChildren<QLineEdit*>()) {
        shown.insert(field->objectName(), field->text());
    }
    const QWidget* strip = match->findChild<QWidget*>(QStringLiteral("CommDispForm"));
    // The win chance comes from the look ahead's thread whenever it is ready, so it is no part
    // of the scoreboard a resumed match must show at once.
    const QWidget* chance = match->findChild<QWidget*>(QStringLiteral("WinChancePanel"));
    for (const QLabel* label : match->findChildren<QLabel*>()) {
        const auto within = [label](const QWidget* part) {
            return part != nullptr && part->isAncestorOf(label);
        };
        if (!label->objectName().isEmpty() && !within(strip) && !within(chance)) {
            shown.insert(label->objectName(), label->text());
        }
    }
    shown.insert(QStringLiteral("caption"), match->windowTitle());
    return shown;
}

// The names whose texts differ, with both texts: empty when the two agree.
QString Differences(const QMap<QString, QString>& now, const QMap<QString, QString>& before)
{
    QString differ;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (now.value(it.key(), QStringLiteral("<none>")) != it.value()) {
            differ += it.key() + QStringLiteral(": ") + now.value(it.key()) +
                      QStringLiteral(" instead of ") + it.value() + QLatin1Char('\n');
        }
    }
    return now.size() == before.size() ? differ : differ + QStringLiteral("other fields");
}

// Balls pressed and played out one by one, the clock moving on as a player's would.
void PlayBalls(Game& game, int balls)
{
    Windows& w = game.W();
    for (int ball = 0; ball < balls; ++ball) {
        Click(w.FriendlyWatch, "NextBall");
        matchtest::Tick(w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer1")));
        matchtest::Tick(w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer2")));
        game.clock.Advance(1237 + static_cast<std::uint32_t>(ball));
    }
}

// The competition's kept match back in its window by Alt+R.
void ResumeByKeys(Windows& w)
{
    QVERIFY(Button(w.CompForm, "CompResume")->isEnabled());
    QVERIFY(!Button(w.CompForm, "CompWatch")->isEnabled());
    QVERIFY2(NextText(w).contains(QLatin1String(", kept at ")), qPrintable(NextText(w)));
    Press(w.CompForm, Qt::Key_R, "CompResume");
    QTRY_VERIFY(w.FriendlyWatch->isVisible());
    QVERIFY(!w.CompForm->isVisible());
}

int PlayedFixtures(const tidewick::Competition& competition)
{
    return static_cast<int>(std::count_if(
        competition.Fixtures().begin(), competition.Fixtures().end(),
        [](const tidewick::Fixture& f) { return f.Status == tidewick::Fixture::Played; }));
}

}  // namespace

class CompetitionTest : public QObject {
    Q_OBJECT

private slots:
    void ACupFromTheMenuToItsChampionByKeysWithAWatchedMatch();
    void ACompetitionIsTakenUpAgainByTheNextRun();
    void AMatchLeftPartWayIsKeptAndResumedAtTheSameBall();
    void TheBracketIsDrawnAndReadTieByTie();
    void TwoPlayersTossAsTheCompetitionNamesThem();
    void ASaveThatFailsNamesTheFileAndRetryLosesNothing();
    void AWatcherWatchesOrSimulatesAnyMatch();
    void NothingOnScreenOutlivesTheCompetitionItShows();
    void AFinishedSeriesSaysWhoWonIt();
    void LeavingDuringAutoPlayIsAskedWhileTheBallWaits();
};

void CompetitionTest::ACupFromTheMenuToItsChampionByKeysWithAWatchedMatch()
{
    Game game;
    Windows& w = game.W();
    const tidewick::FriendlySelections friendlyBefore = game.state.Friendly.Selections();
    OpenCompetition(w);
    QVERIFY(!Button(w.CompForm, "CompPlay")->isEnabled());

    // A knock-out cup of all twenty, England the player's side.
    ChooseByKeys(w.CompForm, Qt::Key_F, Find<QComboBox>(w.CompForm, "CompFormat"), 2);
    ChooseByKeys(w.CompForm, Qt::Key_Y, Find<QComboBox>(w.CompForm, "CompPlayers"), 1);
    ChooseByKeys(w.CompForm, Qt::Key_1, Find<QComboBox>(w.CompForm, "CompSide1"), 4);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    const auto& competition = w.CompForm->Current();
    QVERIFY(competition.has_value());
    QCOMPARE(competition->Fixtures().size(), std::size_t{19});
    QVERIFY(QFile::exists(QDir(game.folder).filePath("competition.cfg")));

    // England's first match watched, in the real match window under the cup's heading.
    while (!Button(w.CompForm, "CompWatch")->isEnabled()) {
        Press(w.CompForm, Qt::Key_N, "CompNextRound");
    }
    const QString heading = NextText(w).section(QLatin1Char(':'), 0, 0);
    QVERIFY2(heading.startsWith(QLatin1String("Knock-out Cup - ")), qPrintable(heading));
    // Play goes to the toss over the competition; cancelled, the player is back here.
    Press(w.CompForm, Qt::Key_P, "CompPlay");
    QTRY_VERIFY(w.TossAndChoose->isVisible());
    QVERIFY(w.CompForm->isVisible());
    Click(w.TossAndChoose, "Cancel");
    QTRY_VERIFY(!w.TossAndChoose->isVisible());
    QVERIFY(w.CompForm->isVisible());
    Activate(w.CompForm);

    Press(w.CompForm, Qt::Key_W, "CompWatch");
    QVERIFY(!w.CompForm->isVisible());
    QWidget* venue = nullptr;
    QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                venue->objectName().endsWith(QLatin1String("Form")));
    Key(venue, Qt::Key_Space);
    QWidget* watch = w.FriendlyWatch;
    QTRY_VERIFY(watch->isVisible());
    QVERIFY(watch->windowTitle().contains(QLatin1String("England")));
    bool headed = false;
    for (QLabel* label : watch->findChildren<QLabel*>()) {
        headed |= label->text() == heading + QStringLiteral(" - ");
    }
    QVERIFY(headed);
    auto* timer1 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer2"));
    QAbstractButton* nextBall = Button(watch, "NextBall");
    const std::size_t playedBefore = static_cast<std::size_t>(std::count_if(
        competition->Fixtures().begin(), competition->Fixtures().end(),
        [](const tidewick::Fixture& f) { return f.Status == tidewick::Fixture::Played; }));
    // "&Auto Play" presses on by itself, a ball each time the ticker has played one out.
    QAbstractButton* autoPlay = Button(watch, "AutoPlay");
    auto* pause = watch->findChild<QTimer*>(QStringLiteral("AutoPlayPause"));
    QVERIFY(!autoPlay->isChecked());
    QVERIFY(autoPlay->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(watch));
    Key(watch, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(autoPlay->isChecked());
    int balls = 0;
    do {
        QTRY_VERIFY(w.CommDispForm->isVisible());
        ++balls;
        matchtest::Tick(timer1);
        matchtest::Tick(timer2);
        QVERIFY(!w.CommDispForm->isVisible());
        game.clock.Advance(1237);
        // The scoreboard is up to be read before the next ball.
        QVERIFY(!w.FriendlyWatch->Locked());
        if (nextBall->isEnabled()) {
            matchtest::Tick(pause);
        }
    } while (w.CommDispForm->isVisible() && balls < 200);
    QTRY_VERIFY(!nextBall->isEnabled());
    QVERIFY(balls > 10 && balls <= 160);
    QVERIFY(tidewick::MatchFinished(game.state.CurrentMatch));
    const int home = game.state.CurrentMatch.Side(tidewick::kHome).Total;
    const int away = game.state.CurrentMatch.Side(tidewick::kAway).Total;
    Click(watch, "Abandon");
    QTRY_VERIFY(w.CompForm->isVisible());
    QVERIFY(!w.ConFriendly->isVisible());
    const std::size_t playedAfter = static_cast<std::size_t>(std::count_if(
        competition->Fixtures().begin(), competition->Fixtures().end(),
        [](const tidewick::Fixture& f) { return f.Status == tidewick::Fixture::Played; }));
    QCOMPARE(playedAfter, playedBefore + 1);
    // The result counted is the one the match window showed.
    bool found = false;
    for (const tidewick::Fixture& f : competition->Fixtures()) {
        if (f.Status == tidewick::Fixture::Played && f.Result.Sides[0].Runs == home &&
            f.Result.Sides[1].Runs == away && (f.Teams[0] == 4 || f.Teams[1] == 4)) {
            found = true;
        }
    }
    QVERIFY(found);
    // The configuration's friendly was never touched by the competition's match.
    QVERIFY(game.state.Friendly.Selections() == friendlyBefore);

    Activate(w.CompForm);
    PlayOutByKeys(w);
    QVERIFY2(NextText(w).startsWith(QLatin1String("Champion: ")), qPrintable(NextText(w)));
    QVERIFY(competition->Finished());
    const QString champion = NextText(w).mid(10);
    // The bracket is drawn, the knock-out table it stands for read out in its description.
    auto* bracket = Find<tidewick::BracketView>(w.CompForm, "CompBracket");
    QVERIFY(bracket->isVisible());
    QVERIFY(!Find<QPlainTextEdit>(w.CompForm, "CompTable")->isVisible());
    QVERIFY2(bracket->accessibleDescription().contains(QStringLiteral("\nFinal: ") + champion),
             qPrintable(bracket->accessibleDescription()));
    QVERIFY(Find<QPlainTextEdit>(w.CompForm, "CompLeaders")
                ->toPlainText()
                .startsWith(QStringLiteral("Most runs\n")));
    const auto saved =
        tidewick::LoadCompetition(QDir(game.folder).filePath("competition.cfg").toStdString());
    QVERIFY(saved.has_value());
    QCOMPARE(tidewick::CompetitionText(*saved), tidewick::CompetitionText(*competition));
    QCOMPARE(QString::fromStdString(
                 std::string(tidewick::TeamList[static_cast<std::size_t>(*saved->Champion())])),
             champion);

    // The main menu again by Esc.
    Key(w.CompForm, Qt::Key_Escape);
    QTRY_VERIFY(w.WelcomeMenu->isVisible());
    QVERIFY(!w.CompForm->isVisible());
}

void CompetitionTest::ACompetitionIsTakenUpAgainByTheNextRun()
{
    QString folder;
    const auto removeFolder = qScopeGuard([&folder] {
        if (!folder.isEmpty()) {
            QDir(folder).removeRecursively();
        }
    });
    std::string between;
    {
        Game game;
        game.scratch->setAutoRemove(false);
        folder = game.folder;
        Windows& w = game.W();
        OpenCompetition(w);
        // A watched World Cup: no player, so every round is the computer's.
        ChooseByKeys(w.CompForm, Qt::Key_Y, Find<QComboBox>(w.CompForm, "CompPlayers"), 0);
        Press(w.CompForm, Qt::Key_S, "CompStart");
        QVERIFY(w.CompForm->Current().has_value());
        Press(w.CompForm, Qt::Key_N, "CompNextRound");
        Press(w.CompForm, Qt::Key_N, "CompNextRound");
        between = tidewick::CompetitionText(*w.CompForm->Current());
        Press(w.CompForm, Qt::Key_E, "CompMainMenu");
        QTRY_VERIFY(w.WelcomeMenu->isVisible());
        Key(w.WelcomeMenu, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(w.SplashScreen->ProgramEnded());
    }
    Game next(folder, 50000000);
    Windows& w = next.W();
    OpenCompetition(w);
    const auto& resumed = w.CompForm->Current();
    QVERIFY(resumed.has_value());
    QCOMPARE(tidewick::CompetitionText(*resumed), between);
    QCOMPARE(resumed->CurrentRound().front(), 16);  // the third round of the groups
    PlayOutByKeys(w);
    QVERIFY(resumed->Champion().has_value());

    // A finished competition is replaced at once, and kept as the backup.
    const std::string finished = tidewick::CompetitionText(*resumed);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    QVERIFY(next.prompts.Asked().empty());
    // The backup is the file as it was, the results appended since it was last written whole
    // among it: read, it is the finished competition.
    const QString backup = QDir(folder).filePath("competition.cfg.bak");
    const std::optional<tidewick::Competition> kept =
        tidewick::LoadCompetition(backup.toStdString());
    QVERIFY(kept.has_value());
    QCOMPARE(tidewick::CompetitionText(*kept), finished);

    // One under way is replaced only once the player says so over the window: Esc and Enter keep
    // it, as the default answer does.
    const std::string fresh = tidewick::CompetitionText(*resumed);
    const std::string backupBefore = ReadAll(backup).toStdString();
    next.prompts.Press(QStringLiteral("ReplaceCompetitionBox"), QMessageBox::No);
    Activate(w.CompForm);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    QVERIFY(next.prompts.Done());
    const tidewick::testing::AskedQuestion& asked = next.prompts.Asked().back();
    QVERIFY(asked.Parent == w.CompForm);
    QCOMPARE(asked.Default, QMessageBox::No);
    QCOMPARE(asked.Escape, QMessageBox::No);
    QCOMPARE(asked.ButtonText(QMessageBox::No), QStringLiteral("&Keep This One"));
    QCOMPARE(asked.ButtonText(QMessageBox::Yes), QStringLiteral("&Start the New One"));
    QVERIFY2(asked.Text.contains(QLatin1String("competition.cfg.bak")), qPrintable(asked.Text));
    QCOMPARE(tidewick::CompetitionText(*resumed), fresh);
    QCOMPARE(ReadAll(backup).toStdString(), backupBefore);

    Find<QComboBox>(w.CompForm, "CompFormat")->setCurrentIndex(2);
    Activate(w.CompForm);
    next.prompts.Press(QStringLiteral("ReplaceCompetitionBox"), QMessageBox::Yes);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    QVERIFY(next.prompts.Done());
    QCOMPARE(resumed->Setup().Format, &tidewick::CupFormat());
    QCOMPARE(ReadAll(backup).toStdString(), fresh);
    QCOMPARE(ReadAll(QDir(folder).filePath("competition.cfg")).toStdString(),
             tidewick::CompetitionText(*resumed));
}

// Left by the quit confirmation, ended from outside, and resumed by the next run each time at the
// same ball: the match counts once, in the table, the history and the records, when it ends.
void CompetitionTest::AMatchLeftPartWayIsKeptAndResumedAtTheSameBall()
{
    QString folder;
    const auto removeFolder = qScopeGuard([&folder] {
        if (!folder.isEmpty()) {
            QDir(folder).removeRecursively();
        }
    });
    const QString file = QStringLiteral("competition.cfg");
    // Records every finished match beats: the highest total is a single run.
    const QByteArray weak = "1\r\n0\r\nIndia\r\nUSA\r\n" + SampleRecordsFile().mid(20);
    QMap<QString, QString> left;
    {
        Game game(&weak);
        game.scratch->setAutoRemove(false);
        folder = game.folder;
        Windows& w = game.W();
        OpenCompetition(w);
        // A league of all twenty, England's first match watched.
        ChooseByKeys(w.CompForm, Qt::Key_F, Find<QComboBox>(w.CompForm, "CompFormat"), 1);
        ChooseByKeys(w.CompForm, Qt::Key_Y, Find<QComboBox>(w.CompForm, "CompPlayers"), 1);
        ChooseByKeys(w.CompForm, Qt::Key_1, Find<QComboBox>(w.CompForm, "CompSide1"), 4);
        Press(w.CompForm, Qt::Key_S, "CompStart");
        Press(w.CompForm, Qt::Key_W, "CompWatch");
        QWidget* venue = nullptr;
        QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                    venue->objectName().endsWith(QLatin1String("Form")));
        Key(venue, Qt::Key_Space);
        QTRY_VERIFY(w.FriendlyWatch->isVisible());
        PlayBalls(game, 23);

        // Closing asks over the match; Esc plays on, with nothing kept.
        game.prompts.Press(QStringLiteral("LeaveMatchBox"), QMessageBox::No);
        QVERIFY(!w.FriendlyWatch->close());
        QVERIFY(game.prompts.Done());
        const tidewick::testing::AskedQuestion& asked = game.prompts.Asked().back();
        QVERIFY(asked.Parent == w.FriendlyWatch);
        QVERIFY2(asked.Text.contains(QLatin1String("resume it")), qPrintable(asked.Text));
        QCOMPARE(asked.Default, QMessageBox::No);
        QCOMPARE(asked.Escape, QMessageBox::No);
        QCOMPARE(asked.ButtonText(QMessageBox::No), QStringLiteral("&Play On"));
        QCOMPARE(asked.ButtonText(QMessageBox::Yes), QStringLiteral("&Leave and Keep"));
        QVERIFY(w.FriendlyWatch->isVisible());
        QVERIFY(!tidewick::LoadCompetitionFile(QDir(folder).filePath(file).toStdString()).Kept);

        // "&Quit TK", "&Yes", and the match kept: the game ends.
        left = Scoreboard(w.FriendlyWatch);
        Click(w.FriendlyWatch, "Exit");
        QTRY_VERIFY(w.VerifyQuit->isVisible());
        game.prompts.Press(QStringLiteral("LeaveMatchBox"), QMessageBox::Yes);
        Click(w.VerifyQuit, "Yes");
        QVERIFY(game.prompts.Done());
        QTRY_VERIFY(w.SplashScreen->ProgramEnded());
        QCOMPARE(PlayedFixtures(*w.CompForm->Current()), 0);
        // Nothing of the match has counted for the records yet.
        QCOMPARE(ReadAll(game.RecordsPath()), weak);
    }
    QVERIFY(tidewick::LoadCompetitionFile(QDir(folder).filePath(file).toStdString()).Kept);

    QMap<QString, QString> ended;
    {
        Game next(folder, 50000000);
        Windows& w = next.W();
        OpenCompetition(w);
        ResumeByKeys(w);
        QVERIFY2(Differences(Scoreboard(w.FriendlyWatch), left).isEmpty(),
                 qPrintable(Differences(Scoreboard(w.FriendlyWatch), left)));
        PlayBalls(next, 31);
        ended = Scoreboard(w.FriendlyWatch);
        // A logout asks nobody and keeps the match.
        next.app->EndUnattended();
        QVERIFY(w.SplashScreen->ProgramEnded());
        QVERIFY(next.prompts.Asked().empty());
    }

    Game last(folder, 60000000);
    Windows& w = last.W();
    OpenCompetition(w);
    ResumeByKeys(w);
    QVERIFY2(Differences(Scoreboard(w.FriendlyWatch), ended).isEmpty(),
             qPrintable(Differences(Scoreboard(w.FriendlyWatch), ended)));
    QAbstractButton* nextBall = Button(w.FriendlyWatch, "NextBall");
    for (int ball = 0; ball < 160 && nextBall->isEnabled(); ++ball) {
        PlayBalls(last, 1);
    }
    QVERIFY(!nextBall->isEnabled());
    const tidewick::Match& match = last.state.CurrentMatch;
    QVERIFY(tidewick::MatchFinished(match));
    const int home = match.Side(tidewick::kHome).Total;
    const int away = match.Side(tidewick::kAway).Total;
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY(w.CompForm->isVisible());

    // Counted once: one fixture played, with the window's figures, one line of history.
    const tidewick::Competition& league = *w.CompForm->Current();
    QCOMPARE(PlayedFixtures(league), 1);
    bool found = false;
    for (const tidewick::Fixture& f : league.Fixtures()) {
        if (f.Status == tidewick::Fixture::Played) {
            const int england = f.Teams[0] == 4 ? 0 : 1;
            found = f.Result.Sides[static_cast<std::size_t>(england)].Runs == home &&
                    f.Result.Sides[static_cast<std::size_t>(1 - england)].Runs == away;
        }
    }
    QVERIFY(found);
    QVERIFY(!w.CompForm->Kept());
    const auto disk = tidewick::LoadCompetitionFile(QDir(folder).filePath(file).toStdString());
    QVERIFY(disk.Held && !disk.Kept);
    QCOMPARE(ReadAll(QDir(folder).filePath(QStringLiteral("history.txt"))).count("\r\n"), 1);
    // And for the records, with the whole match.
    QCOMPARE(last.state.Records.HighTotal.Runs, std::max(home, away));
    QVERIFY(
        ReadAll(last.RecordsPath()).startsWith(QByteArray::number(std::max(home, away)) + "\r\n"));
    QVERIFY(Button(w.CompForm, "CompWatch")->isEnabled() ||
            Button(w.CompForm, "CompNextRound")->isEnabled());
}

// A cup of five: three sides drawn with byes, one first-round tie, two semi-finals, a final.
void CompetitionTest::TheBracketIsDrawnAndReadTieByTie()
{
    tidewick::Competition cup({&tidewick::CupFormat(), {0, 4, 7, 9, 13}, 1, 3, {}}, 43200000);
    const tidewick::SquadSnapshot squads(QStringLiteral(TIDEWICK_SQUAD_DIR).toStdString());
    tidewick::SimulateFixture(cup, cup.CurrentRound().front(), squads);

    tidewick::BracketView view;
    view.SetBracket(tidewick::BracketOf(cup));
    view.resize(view.sizeHint());
    QImage blank(view.size(), QImage::Format_RGB32);
    blank.fill(view.palette().color(QPalette::Window));
    QImage drawn = blank;
    view.render(&drawn);
    // Boxes, lines, names and the winner's mark: a good part of the picture is drawn on.
    int inked = 0;
    bool marked = false;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            inked += drawn.pixel(x, y) != blank.pixel(x, y) ? 1 : 0;
            marked = marked || QColor(drawn.pixel(x, y)) == QColor(0x00, 0xA0, 0x00);
        }
    }
    QVERIFY2(inked > drawn.width() * drawn.height() / 10, qPrintable(QString::number(inked)));
    QVERIFY(marked);

    // Every tie and every bye in the description, as the fixtures name them, in order of play.
    const QStringList lines = view.accessibleDescription().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 7);
    const QString played =
        QString::fromStdString(cup.Fixtures()[0].Stage + ": " + cup.ResultLine(0));
    QCOMPARE(lines.filter(QStringLiteral(" has a bye into Semi-final ")).size(), 3);
    QVERIFY(lines.contains(played));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Semi-final [12]: "))).size(), 2);
    QVERIFY(
        lines.last().startsWith(QLatin1String("Final: Winner of Semi-final 1 v Winner of "
                                              "Semi-final 2")));
    QCOMPARE(view.focusPolicy(), Qt::TabFocus);
}

// A series between two players, Player 1 on the second side of the list and Player 2 on
// Australia: the home side's player calls, each named by his side, the match named as the
// series', and the away player who wins and bats first sends his own side in.
void CompetitionTest::TwoPlayersTossAsTheCompetitionNamesThem()
{
    Game game;
    Windows& w = game.W();
    OpenCompetition(w);
    ChooseByKeys(w.CompForm, Qt::Key_F, Find<QComboBox>(w.CompForm, "CompFormat"), 3);
    ChooseByKeys(w.CompForm, Qt::Key_Y, Find<QComboBox>(w.CompForm, "CompPlayers"), 2);
    ChooseByKeys(w.CompForm, Qt::Key_1, Find<QComboBox>(w.CompForm, "CompSide1"), 1);
    ChooseByKeys(w.CompForm, Qt::Key_2, Find<QComboBox>(w.CompForm, "CompSide2"), 0);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    QVERIFY(w.CompForm->Current().has_value());
    const QString one =
        QString::fromLatin1(tidewick::TeamList[1].data()) + QStringLiteral(" (Player One)");
    const QString two = QStringLiteral("Australia (Player Two)");

    Press(w.CompForm, Qt::Key_P, "CompPlay");
    QTRY_VERIFY(w.TossAndChoose->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.TossAndChoose));
    const tidewick::MatchHeader& header = game.state.CurrentMatch.Header;
    const bool australiaHome = header.FriendlyHomeTeamDisplayed == "Australia";
    const QString caller = australiaHome ? two : one;
    const QString other = australiaHome ? one : two;
    QCOMPARE(Find<QGroupBox>(w.TossAndChoose, "HeadOrTail")->title(),
             QStringLiteral("Choose Heads or Tails, ") + caller);
    QCOMPARE(Find<QLabel>(w.TossAndChoose, "DisplayPlayed")->text(),
             QStringLiteral("in the Series match"));

    // No call loses the toss: the away side's player chooses, and bats.
    Press(w.TossAndChoose, Qt::Key_O, "TossCoin");
    QCOMPARE(Find<QGroupBox>(w.TossAndChoose, "BatOrBowl")->title(),
             QStringLiteral("Choose which option to take, ") + other);
    Key(w.TossAndChoose, Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(Find<QRadioButton>(w.TossAndChoose, "ChoseBat")->isChecked());
    Press(w.TossAndChoose, Qt::Key_C, "ConfirmBatBowl");
    QCOMPARE(Find<QLabel>(w.TossAndChoose, "DisplayChoice")->text(), QStringLiteral("bat"));
    Press(w.TossAndChoose, Qt::Key_S, "Go");
    QTRY_VERIFY(!w.TossAndChoose->isVisible());
    QCOMPARE(header.Batbowl, std::string("field"));
    QVERIFY(header.FriendlyAwayTeamDisplayed ==
            (australiaHome ? std::string(tidewick::TeamList[1]) : std::string("Australia")));
}

// "None: watch": every match is the computer's, and the player who chose to watch may watch any
// of them in the match window, simulate it, or pass on the round.
void CompetitionTest::AWatcherWatchesOrSimulatesAnyMatch()
{
    Game game;
    Windows& w = game.W();
    OpenCompetition(w);
    ChooseByKeys(w.CompForm, Qt::Key_Y, Find<QComboBox>(w.CompForm, "CompPlayers"), 0);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    const auto& competition = w.CompForm->Current();
    QVERIFY(competition.has_value());
    QVERIFY(!Button(w.CompForm, "CompPlay")->isEnabled());
    QVERIFY(Button(w.CompForm, "CompWatch")->isEnabled());
    QVERIFY(Button(w.CompForm, "CompSimulate")->isEnabled());
    QVERIFY(Button(w.CompForm, "CompNextRound")->isEnabled());
    QVERIFY2(NextText(w).endsWith(QLatin1String("Watch or Simulate it, or Next Round plays the "
                                                "whole round.")),
             qPrintable(NextText(w)));

    Press(w.CompForm, Qt::Key_M, "CompSimulate");
    QCOMPARE(PlayedFixtures(*competition), 1);

    Press(w.CompForm, Qt::Key_W, "CompWatch");
    QWidget* venue = nullptr;
    QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                venue->objectName().endsWith(QLatin1String("Form")));
    Key(venue, Qt::Key_Space);
    QTRY_VERIFY(w.FriendlyWatch->isVisible());
    QVERIFY(!w.TossAndChoose->isVisible());
    QVERIFY(Button(w.FriendlyWatch, "AutoPlay")->isEnabled());
    QCOMPARE(game.state.CurrentMatch.PlayerCount, 0);
    const tidewick::Fixture& second = competition->Fixtures()[1];
    QCOMPARE(game.state.CurrentMatch.Header.FriendlyHomeTeamDisplayed,
             std::string(tidewick::TeamList[static_cast<std::size_t>(second.Teams[0])]));
}

// The set-up panel of a League taken up again is the League's, a set-up that cannot stand says
// so before the one under way is put in question, and a new competition's line starts blank.
void CompetitionTest::NothingOnScreenOutlivesTheCompetitionItShows()
{
    QString folder;
    const auto removeFolder = qScopeGuard([&folder] {
        if (!folder.isEmpty()) {
            QDir(folder).removeRecursively();
        }
    });
    {
        Game game;
        game.scratch->setAutoRemove(false);
        folder = game.folder;
        Windows& w = game.W();
        OpenCompetition(w);
        // A League of all twenty, twice, with two players.
        ChooseByKeys(w.CompForm, Qt::Key_F, Find<QComboBox>(w.CompForm, "CompFormat"), 1);
        ChooseByKeys(w.CompForm, Qt::Key_L, Find<QComboBox>(w.CompForm, "CompLegs"), 1);
        ChooseByKeys(w.CompForm, Qt::Key_Y, Find<QComboBox>(w.CompForm, "CompPlayers"), 2);
        Press(w.CompForm, Qt::Key_S, "CompStart");
        QVERIFY(w.CompForm->Current().has_value());
        Press(w.CompForm, Qt::Key_E, "CompMainMenu");
        QTRY_VERIFY(w.WelcomeMenu->isVisible());
        Key(w.WelcomeMenu, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(w.SplashScreen->ProgramEnded());
    }
    Game next(folder, 50000000);
    Windows& w = next.W();
    OpenCompetition(w);
    QCOMPARE(Find<QComboBox>(w.CompForm, "CompFormat")->currentText(), QStringLiteral("League"));
    QCOMPARE(Find<QComboBox>(w.CompForm, "CompLegs")->currentIndex(), 1);
    QCOMPARE(Find<QComboBox>(w.CompForm, "CompPlayers")->currentText(), QStringLiteral("Two"));
    QVERIFY(Find<QComboBox>(w.CompForm, "CompSide2")->isEnabled());

    Press(w.CompForm, Qt::Key_M, "CompSimulate");
    auto* status = Find<QLabel>(w.CompForm, "CompStatus");
    QVERIFY(!status->text().isEmpty());

    // Two sides ticked for a League: it needs three, and the League under way is not asked about.
    auto* sides = Find<QListWidget>(w.CompForm, "CompSides");
    for (int row = 2; row < sides->count(); ++row) {
        sides->item(row)->setCheckState(Qt::Unchecked);
    }
    next.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Ok);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    QVERIFY(next.prompts.Done());
    QCOMPARE(next.prompts.Asked().size(), std::size_t{1});
    QCOMPARE(next.prompts.TextOf(QStringLiteral("ErrorBox")),
             QStringLiteral("League needs 3 to 20 sides."));

    // England ticked as well, three sides with both players', and the League replaced: the
    // line says nothing of it any more.
    sides->item(4)->setCheckState(Qt::Checked);
    next.prompts.Press(QStringLiteral("ReplaceCompetitionBox"), QMessageBox::Yes);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    QVERIFY(next.prompts.Done());
    QCOMPARE(w.CompForm->Current()->Setup().Sides.size(), std::size_t{3});
    QCOMPARE(status->text(), QString());
}

// A series played out by Simulate ends with who won it, by how much, as the window's headline.
void CompetitionTest::AFinishedSeriesSaysWhoWonIt()
{
    Game game;
    Windows& w = game.W();
    OpenCompetition(w);
    ChooseByKeys(w.CompForm, Qt::Key_F, Find<QComboBox>(w.CompForm, "CompFormat"), 3);
    ChooseByKeys(w.CompForm, Qt::Key_1, Find<QComboBox>(w.CompForm, "CompSide1"), 0);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    const auto& series = w.CompForm->Current();
    QVERIFY(series.has_value());
    for (int press = 0; press < 5 && !series->Finished(); ++press) {
        Press(w.CompForm, Qt::Key_M, "CompSimulate");
    }
    QVERIFY(series->Finished());
    const std::array<int, 2> halves = series->SeriesHalves();
    QVERIFY(halves[0] != halves[1]);  // three matches: someone has two wins or more
    const int winner = halves[0] > halves[1] ? 0 : 1;
    const QString name = QString::fromLatin1(
        tidewick::TeamList[static_cast<std::size_t>(series->Setup().Sides[winner])].data());
    QCOMPARE(NextText(w), QStringLiteral("Champion: ") + name);
    QVERIFY(Find<QLabel>(w.CompForm, "CompNext")->font().bold());
    const QString said = Find<QLabel>(w.CompForm, "CompStatus")->text();
    QVERIFY2(said.startsWith(name + QStringLiteral(" win the series ")), qPrintable(said));
    QVERIFY(Find<QPlainTextEdit>(w.CompForm, "CompTable")->toPlainText().contains(said.chopped(1)));
}

// The close box in the middle of an auto-played ball: "Leave the Match?" is asked while the ball
// holds its phase, so the match cannot end behind the question; played on, the ball goes on.
void CompetitionTest::LeavingDuringAutoPlayIsAskedWhileTheBallWaits()
{
    Game game;
    Windows& w = game.W();
    OpenCompetition(w);
    ChooseByKeys(w.CompForm, Qt::Key_F, Find<QComboBox>(w.CompForm, "CompFormat"), 2);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    while (!Button(w.CompForm, "CompWatch")->isEnabled()) {
        Press(w.CompForm, Qt::Key_N, "CompNextRound");
    }
    Press(w.CompForm, Qt::Key_W, "CompWatch");
    QWidget* venue = nullptr;
    QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                venue->objectName().endsWith(QLatin1String("Form")));
    Key(venue, Qt::Key_Space);
    tidewick::MatchWindow* watch = w.FriendlyWatch;
    QTRY_VERIFY(watch->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(watch));
    Key(watch, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(w.CommDispForm->isVisible());
    auto* timer1 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer2"));
    const int balls = game.state.CurrentMatch.Side(tidewick::kHome).Balls;
    bool held = false;
    game.prompts.Press(QStringLiteral("LeaveMatchBox"), QMessageBox::No, [&] {
        held = !timer1->isActive() && !timer2->isActive() && watch->isEnabled();
    });
    QVERIFY(!watch->close());
    QVERIFY(game.prompts.Done());
    QVERIFY(held);
    QVERIFY(
        game.prompts.TextOf(QStringLiteral("LeaveMatchBox")).contains(QLatin1String("not over")));
    QCOMPARE(game.state.CurrentMatch.Side(tidewick::kHome).Balls, balls);
    QVERIFY(watch->isVisible());
    QVERIFY(timer1->isActive());
    matchtest::Tick(timer1);
    matchtest::Tick(timer2);
    QVERIFY(!watch->Locked());
}

// A full disk as a round is played: the box names the file and offers Retry, and once there is
// room again the result is saved and in the history, once.
void CompetitionTest::ASaveThatFailsNamesTheFileAndRetryLosesNothing()
{
    Game game;
    Windows& w = game.W();
    OpenCompetition(w);
    ChooseByKeys(w.CompForm, Qt::Key_F, Find<QComboBox>(w.CompForm, "CompFormat"), 2);
    ChooseByKeys(w.CompForm, Qt::Key_Y, Find<QComboBox>(w.CompForm, "CompPlayers"), 0);
    Press(w.CompForm, Qt::Key_S, "CompStart");
    tidewick::FailingSink full(0, ENOSPC);
    game.state.Competitions.SetByteSink(&full);
    int retries = 0;
    // The first Retry finds the disk still full; the player frees some room before the second.
    game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Retry, [&] { ++retries; });
    game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Retry, [&] {
        ++retries;
        game.state.Competitions.SetByteSink(nullptr);
    });
    Press(w.CompForm, Qt::Key_N, "CompNextRound");
    QVERIFY(game.prompts.Done());
    QCOMPARE(retries, 2);
    const QString asked = game.prompts.TextOf(QStringLiteral("ErrorBox"));
    QVERIFY2(asked.contains(QLatin1String("competition.cfg")), qPrintable(asked));
    QVERIFY(!game.state.Competitions.Unsaved());
    // The round stopped at its first match, which is saved and in the history.
    const std::optional<tidewick::Competition> saved = tidewick::LoadCompetition(
        QDir(game.folder).filePath(QStringLiteral("competition.cfg")).toStdString());
    QVERIFY(saved.has_value());
    QCOMPARE(PlayedFixtures(*saved), 1);
    QCOMPARE(saved->Fixtures(), w.CompForm->Current()->Fixtures());
    const tidewick::HistoryContents history = tidewick::ReadHistory(
        QDir(game.folder).filePath(QStringLiteral("history.txt")).toStdString());
    QCOMPARE(history.Records.size(), std::size_t{1});
}

QTEST_MAIN(CompetitionTest)
#include "test_competition.moc"
