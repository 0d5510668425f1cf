// Plays through the game on a real desktop and saves a picture of every window, frame and all,
// as the window manager shows it, named after the window: scripts/screenshots.sh runs it on Xvfb
// with openbox and writes docs/screenshots/.

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <cstdio>

#include "app/career/AlmanackWindow.h"
#include "app/career/CareerWindow.h"
#include "app/career/FameWindow.h"
#include "app/career/PlayerWindow.h"
#include "app/career/RankingsWindow.h"
#include "app/career/SelectionWindow.h"
#include "app/competition/CompetitionWindow.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/records/RecordsWindow.h"
#include "app/records/SideStatsWindow.h"
#include "app/records/StatisticsWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/setup/TossWindow.h"
#include "app/shell/AboutWindow.h"
#include "app/shell/CreditsWindow.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/OptionsWindow.h"
#include "app/shell/QuitWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "core/competition/Competition.h"
#include "core/history/MatchHistory.h"
#include "core/report/WatchedMatches.h"
#include "gui/guide/GuideWindow.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

QString g_folder;
int g_failures = 0;

bool Framed(QWidget* window)
{
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed() &&
           (window->windowHandle()->frameMargins().top() > 0 ||
            (window->windowFlags() & Qt::FramelessWindowHint));
}

// A wait that runs out is counted, so a run that missed a window fails instead of saving a
// picture of whatever happened to be on the screen.
template <typename Condition>
void Await(Condition condition, int milliseconds)
{
    if (!QTest::qWaitFor(condition, milliseconds)) {
        std::fprintf(stderr, "a window did not come up in time\n");
        ++g_failures;
    }
}

// Waits for the window to be up, placed and painted, then takes it from the screen, into a file
// named after the window unless a name is given.
void Shoot(QWidget* window, const QString& name = QString())
{
    if (!QTest::qWaitFor([window] { return Framed(window); }, 5000)) {
        std::fprintf(stderr, "%s never came up\n", qPrintable(window->objectName()));
        ++g_failures;
        return;
    }
    window->raise();
    QTest::qWait(600);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
        0, window->frameGeometry().x(), window->frameGeometry().y(),
        window->frameGeometry().width(), window->frameGeometry().height());
    const QString file = QDir(g_folder).filePath((name.isEmpty() ? window->objectName() : name) +
                                                 QStringLiteral(".png"));
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++g_failures;
    }
}

// As the player clicks a button; a button that is missing or disabled spoils the run.
void Press(QWidget* window, const char* name)
{
    QAbstractButton* button = Button(window, name);
    if (button == nullptr || !button->isEnabled()) {
        std::fprintf(stderr, "cannot press %s on %s\n", name, qPrintable(window->objectName()));
        ++g_failures;
        return;
    }
    const bool pushButton = qobject_cast<QPushButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      pushButton ? button->rect().center() : QPoint(6, button->height() / 2));
}

// As the player picks an item from a drop-down list.
void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void Open(QWidget* menu, const char* button, QWidget* window)
{
    Press(menu, button);
    Shoot(window);
}

void ShootTheShell(Windows& w)
{
    Shoot(w.SplashScreen);
    Key(w.SplashScreen, Qt::Key_Space);
    Shoot(w.WelcomeMenu);
    Open(w.WelcomeMenu, "Options", w.OptionsForm);
    w.OptionsForm->close();
    Open(w.WelcomeMenu, "Help", w.HelpBox);
    Open(w.HelpBox, "OpenGuide", w.Guide);
    w.Guide->close();
    w.HelpBox->close();
    Open(w.WelcomeMenu, "About", w.AboutTK2K);
    Open(w.AboutTK2K, "OK", w.TeamCredits);
    w.TeamCredits->close();
    Open(w.WelcomeMenu, "Records", w.RecForm);
    w.RecForm->close();
    Open(w.WelcomeMenu, "Statistics", w.StatForm);
    Open(w.StatForm, "England", w.SideStatForm);
    w.SideStatForm->close();
    w.StatForm->close();
}

// A season of England's watched matches in the game's history, home and away against the
// others in turn, so that the side's page has figures to show.
void KeepASeason(const QString& folder)
{
    constexpr int kEngland = 4;
    const tidewick::SquadSnapshot squads(folder.toStdString());
    tidewick::WatchSettings settings;
    settings.FirstPressMs = 43'200'000;
    settings.JitterMs = 997;
    tidewick::WatchedMatches matches(settings, squads);
    const auto history = tidewick::HistoryFileIn(folder.toStdString());
    for (int match = 0; match < 24; ++match) {
        const int other = (match % 19 < kEngland ? match % 19 : match % 19 + 1);
        if (match % 2 == 0) {
            matches.SetTeams(kEngland, other);
        } else {
            matches.SetTeams(other, kEngland);
        }
        matches.PlayMatch();
        char playedAt[32];
        std::snprintf(playedAt, sizeof playedAt, "2026-%02d-%02d 14:%02d", 5 + match / 8,
                      1 + 3 * (match % 8), 10 + match);
        tidewick::AppendRecord(history, tidewick::RecordOfMatch(matches.LastMatch(), {}, playedAt));
    }
}

// A World Cup two rounds in, the groups' tables on show.
void ShootTheCompetition(Windows& w)
{
    Press(w.WelcomeMenu, "Competitions");
    Press(w.CompForm, "CompStart");
    for (int press = 0; press < 3; ++press) {
        Press(w.CompForm,
              w.CompForm->findChild<QWidget*>(QStringLiteral("CompSimulate"))->isEnabled()
                  ? "CompSimulate"
                  : "CompNextRound");
    }
    Shoot(w.CompForm);
    // Played to its champion: the groups' tables over the bracket from the quarter-finals.
    for (int press = 0; press < 60 && w.CompForm->Current() && !w.CompForm->Current()->Finished();
         ++press) {
        Press(w.CompForm,
              w.CompForm->findChild<QWidget*>(QStringLiteral("CompSimulate"))->isEnabled()
                  ? "CompSimulate"
                  : "CompNextRound");
    }
    Shoot(w.CompForm, QStringLiteral("CompWorldCup"));
    // Two players in a series, England against Australia: the toss names them by their sides.
    Choose(Find<QComboBox>(w.CompForm, "CompFormat"), 3);
    Choose(Find<QComboBox>(w.CompForm, "CompPlayers"), 2);
    constexpr int kEngland = 4;
    Choose(Find<QComboBox>(w.CompForm, "CompSide1"), kEngland);
    Choose(Find<QComboBox>(w.CompForm, "CompSide2"), 0);
    auto* pair = Find<QListWidget>(w.CompForm, "CompSides");
    for (int row = 0; row < pair->count(); ++row) {
        pair->item(row)->setCheckState(row == 0 || row == kEngland ? Qt::Checked : Qt::Unchecked);
    }
    Press(w.CompForm, "CompStart");
    Press(w.CompForm, "CompPlay");
    Shoot(w.TossAndChoose, QStringLiteral("TossCompetition"));
    Press(w.TossAndChoose, "Cancel");
    for (int press = 0; press < 10 && w.CompForm->Current() && !w.CompForm->Current()->Finished();
         ++press) {
        Press(w.CompForm, "CompSimulate");
    }
    // A cup of six, its first round played: two sides through on byes, two ties to come.
    Choose(Find<QComboBox>(w.CompForm, "CompFormat"), 2);
    auto* sides = Find<QListWidget>(w.CompForm, "CompSides");
    for (int row = 0; row < sides->count(); ++row) {
        sides->item(row)->setCheckState(
            row == 0 || row == 4 || row == 7 || row == 9 || row == 13 || row == 18 ? Qt::Checked
                                                                                   : Qt::Unchecked);
    }
    Press(w.CompForm, "CompStart");
    Press(w.CompForm, w.CompForm->findChild<QWidget*>(QStringLiteral("CompSimulate"))->isEnabled()
                          ? "CompSimulate"
                          : "CompNextRound");
    Shoot(w.CompForm, QStringLiteral("CompCup"));
    Press(w.CompForm, "CompMainMenu");
}

// A career four seasons on, the player's first match of its fifth simulated, then the rankings
// with India's rating over the seasons, and the almanack.
void ShootTheCareer(Windows& w)
{
    constexpr int kIndia = 6;
    Press(w.WelcomeMenu, "Careers");
    Find<QLineEdit>(w.CareerForm, "CareerName")->setText(QStringLiteral("Ann"));
    Choose(Find<QComboBox>(w.CareerForm, "CareerSide1"), kIndia);
    Press(w.CareerForm, "CareerStart");
    for (int season = 0; season < 4; ++season) {
        Press(w.CareerForm, "CareerRestOfSeason");
        if (!QTest::qWaitFor([&w] { return !w.CareerForm->Simulating(); }, 60000)) {
            std::fprintf(stderr, "the career's season did not end in time\n");
            ++g_failures;
        }
        Press(w.CareerForm, "CareerNextSeason");
    }
    Press(w.CareerForm, "CareerSimulate");
    Shoot(w.CareerForm);
    Press(w.CareerForm, "CareerRankings");
    Choose(Find<QComboBox>(w.RankForm, "RankSide"), kIndia);
    Shoot(w.RankForm);
    w.RankForm->close();
    // The almanack at the fourth season's page.
    Press(w.CareerForm, "CareerAlmanack");
    Shoot(w.AlmanackForm);
    w.AlmanackForm->close();
    // The pick for India's next match, and the page of its pool's first player.
    Press(w.CareerForm, "CareerPick");
    Shoot(w.SelectForm);
    auto* pool = Find<QTableWidget>(w.SelectForm, "SelectPool");
    pool->setFocus();
    QTest::keyClick(pool, Qt::Key_Return);
    Shoot(w.PlayerForm);
    w.PlayerForm->close();
    w.SelectForm->close();
    Press(w.CareerForm, "CareerFame");
    Shoot(w.FameForm);
    w.FameForm->close();
    Press(w.CareerForm, "CareerMainMenu");
}

// Every venue screen, each on the way to a watched match at its venue.
void ShootTheVenues(Windows& w)
{
    auto* venue = Find<QComboBox>(w.ConFriendly, "FriendlyVenue");
    for (int index = 0; index < venue->count(); ++index) {
        Choose(venue, index);
        Press(w.ConFriendly, "NoPlayer");
        Press(w.ConFriendly, "PlayMatch");
        QWidget* shown = nullptr;
        Await(
            [&] {
                for (QWidget* screen : w.Venues) {
                    if (screen->isVisible()) {
                        shown = screen;
                    }
                }
                return shown != nullptr;
            },
            5000);
        if (shown == nullptr) {
            ++g_failures;
            return;
        }
        Shoot(shown);
        Key(shown, Qt::Key_Space);
        Await([&] { return Framed(w.FriendlyWatch); }, 5000);
        Press(w.FriendlyWatch, "Abandon");
        Await([&] { return Framed(w.ConFriendly); }, 5000);
    }
}

// The clock moves on between presses, as it would for a player, so the balls differ.
void PlayBalls(Game& game, int balls)
{
    Windows& w = game.W();
    for (int ball = 0; ball < balls; ++ball) {
        game.clock.Advance(1733);
        Press(w.FriendlyWatch, "NextBall");
        Await([&] { return !w.CommDispForm->isVisible(); }, 10000);
    }
}

void ShootAMatch(Game& game)
{
    Windows& w = game.W();
    Choose(Find<QComboBox>(w.ConFriendly, "FriendlyHomeTeam"), 15);  // Sri Lanka
    Choose(Find<QComboBox>(w.ConFriendly, "FriendlyAwayTeam"), 13);  // Scotland
    Press(w.ConFriendly, "OnePlayer");
    Press(w.ConFriendly, "PlayMatch");
    Shoot(w.TossAndChoose);
    Press(w.TossAndChoose, "ChoseHeads");
    Press(w.TossAndChoose, "TossCoin");
    if (Button(w.TossAndChoose, "ChoseBat")->isEnabled()) {
        Press(w.TossAndChoose, "ChoseBat");
        Press(w.TossAndChoose, "ConfirmBatBowl");
    }
    Press(w.TossAndChoose, "Go");
    for (QWidget* screen : w.Venues) {
        if (screen->isVisible()) {
            Key(screen, Qt::Key_Space);
        }
    }
    Await([&] { return Framed(w.FriendlyWatch); }, 5000);
    PlayBalls(game, 30);
    Press(w.FriendlyWatch, "NextBall");
    // The strip is part of the match window: the picture of it is the window with it up.
    Shoot(w.FriendlyWatch, QStringLiteral("CommDispForm"));
    Await([&] { return !w.CommDispForm->isVisible(); }, 10000);
    Await([&] { return !Find<QLabel>(w.FriendlyWatch, "WinChanceLine")->text().isEmpty(); }, 5000);
    Shoot(w.FriendlyWatch);
    // The captain's advice, once the look ahead has it.
    Press(w.FriendlyWatch, "Advice");
    Await(
        [&] {
            return Find<QLabel>(w.FriendlyWatch, "AdviceLine")->text().contains(QLatin1Char('%'));
        },
        10000);
    Shoot(w.FriendlyWatch, QStringLiteral("WinChance"));
    // F1 in the match, and the page on aggression the match's page leads to.
    Key(w.FriendlyWatch, Qt::Key_F1);
    Shoot(w.Guide, QStringLiteral("GuideMatch"));
    w.Guide->Open(QStringLiteral("aggression"));
    Shoot(w.Guide, QStringLiteral("GuideAggression"));
    w.Guide->Open(QStringLiteral("winchance"));
    Shoot(w.Guide, QStringLiteral("GuideWinChance"));
    w.Guide->close();
    Press(w.FriendlyWatch, "Worm");
    Await([&] { return Framed(w.WormForm); }, 5000);
    Press(w.WormForm, "HomeTeam");
    Shoot(w.WormForm);
    Press(w.FriendlyWatch, "Exit");
    Shoot(w.VerifyQuit);
    Press(w.VerifyQuit, "No");
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER\n");
        return 2;
    }
    // The game runs in a scratch folder of its own.
    g_folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    {
        Game game;
        Windows& w = game.W();
        KeepASeason(game.folder);
        ShootTheShell(w);
        ShootTheCompetition(w);
        ShootTheCareer(w);
        Press(w.WelcomeMenu, "Friendly");
        Shoot(w.ConFriendly);
        ShootTheVenues(w);
        ShootAMatch(game);
    }
    return g_failures == 0 ? 0 : 1;
}
