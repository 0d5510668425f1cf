// The configuration and coin-toss windows driven through their own controls: the rules that
// keep the selections coherent, the hand-over to the toss or the venue, and every way through
// the toss.

#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include "app/setup/ConfigurationWindow.h"
#include "app/setup/TossWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

// Built during static initialization, before QTEST_MAIN makes the application. Every Game below
// gets its address, and as it is const no test can change what the next one starts from.
const QByteArray kRecords = SampleRecordsFile();

// Indexes in the lists as the configuration window offers them.
constexpr int kAustralia = 0;
constexpr int kEngland = 4;
// The venue the window starts with. These are positions in the list, not in Windows::Venues: a
// match here, list index 1, is played in Venues[0].
constexpr int kCleethorpes = 1;
// Index 8 in the list, yet its window is Venues[11], so one number cannot be worked out from the
// other by a fixed offset.
constexpr int kBarbados = 8;
constexpr int kMajorca = 9;
constexpr int kSunny = 0;
// The last of the seven weathers, which is why the End key in LabelsMoveTheFocusToTheirLists
// reaches it.
constexpr int kSnowy = 6;
constexpr int kSummer = 1;
constexpr int kWinter = 3;

// Clock readings whose first coin draw after the reseed comes up heads or tails.
constexpr std::uint32_t kHeadsClock = 36000006;
constexpr std::uint32_t kTailsClock = 36000001;

// Looks only in the configuration window, by object name, so it serves no list of the toss window.
QComboBox* List(Game& game, const char* name)
{
    return Find<QComboBox>(game.W().ConFriendly, name);
}

QString Text(QWidget* window, const char* label)
{
    return Find<QLabel>(window, label)->text();
}

// Takes the player's own way in, from the splash screen through the welcome menu, and returns once
// the window is active, which the keyboard tests need for their shortcuts. A QVERIFY that fails
// here returns from this helper alone: the test is marked as failed, but its next line still runs.
void OpenConfiguration(Game& game)
{
    QVERIFY(QTest::qWaitForWindowActive(game.W().SplashScreen));
    Key(game.W().SplashScreen, Qt::Key_F);
    Click(game.W().WelcomeMenu, "Friendly");
    QVERIFY(QTest::qWaitForWindowActive(game.W().ConFriendly));
}

// The configuration with `players` chosen and "&Play Match" pressed: the toss window is up.
void OpenToss(Game& game, const char* players)
{
    OpenConfiguration(game);
    // The number of players must be chosen before the match is asked for. "OnePlayer" and
    // "TwoPlayer" lead to the toss; "NoPlayer" goes straight to the venue, so the wait below would
    // fail.
    Click(game.W().ConFriendly, players);
    Click(game.W().ConFriendly, "PlayMatch");
    QVERIFY(QTest::qWaitForWindowActive(game.W().TossAndChoose));
}

// What the toss window shows for the toss the core made.
QString CoinText(const Game& game)
{
    // Read from the core and not from the window, so a test can check the label without knowing
    // how the coin fell: 0 is heads, anything else tails.
    return game.state.Toss.TossResult == 0 ? QStringLiteral("Heads") : QStringLiteral("Tails");
}

// Turns the core's draw into words with the core's own function. It stands for the choice only
// where the computer makes it; where a player confirms an option, that option counts instead.
QString ComputerChoice(const Game& game)
{
    return QString::fromStdString(tidewick::TossChoiceText(game.state.Toss.ChoiceDraw));
}

}  // namespace

// Each test builds its own Game, so one can be run by name or moved without upsetting the others.
// Most drive the windows by clicks and keys, then compare what the controls show with what
// game.state holds.
class SetupWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void ConfigurationStartsWithItsSelections();
    void PickingTheSameSideTwiceRedrawsTheListPicked();
    void SnowMeansWinterAndNeverFallsOverseas();
    void BarbadosIsAlwaysSummer();
    void RandomButtonsNeverCountAsPicks();
    void LabelsMoveTheFocusToTheirLists();
    void PlayMatchHandsOnTheHeaderAndOpensTheToss();
    void PlayMatchInAWatchedMatchGoesStraightToTheVenue();
    void TossWindowStartsEveryActivationAfresh();
    void OnePlayerWinningTheCallChoosesAndMayChangeTheChoice();
    void OnePlayerLosingTheCallLetsTheComputerChoose();
    void NoCallLosesTheToss_data();
    void NoCallLosesTheToss();
    void TwoPlayersChooseWhoeverWins();
    void CancelOnlyBeforeTheToss();
    void EscCancelsOnlyWhereCancelDoes();
    void TheTossByKeyboardAlone();
};

void SetupWindowsTest::ConfigurationStartsWithItsSelections()
{
    // The window is not opened here: its selections must be in place as soon as Game is built.
    Game game(&kRecords);
    QWidget* window = game.W().ConFriendly;
    QCOMPARE(List(game, "FriendlyHomeTeam")->currentText(), QStringLiteral("England"));
    QCOMPARE(List(game, "FriendlyAwayTeam")->currentText(), QStringLiteral("Australia"));
    QCOMPARE(List(game, "FriendlyVenue")->currentText(), QStringLiteral("Cleethorpes"));
    QCOMPARE(List(game, "FriendlyWeather")->currentText(), QStringLiteral("Sunny"));
    QCOMPARE(List(game, "FriendlySeason")->currentText(), QStringLiteral("Summer"));
    QVERIFY(Find<QRadioButton>(window, "OnePlayer")->isChecked());
    // All twenty sides can be picked, though the redraw after a clash keeps to the first twelve.
    QCOMPARE(List(game, "FriendlyHomeTeam")->count(), 20);
    QCOMPARE(List(game, "FriendlyVenue")->itemText(3), QStringLiteral("Great Yarmouth"));
    QCOMPARE(List(game, "FriendlyWeather")->count(), 7);
    QCOMPARE(List(game, "FriendlySeason")->count(), 4);
    for (const char* list : {"FriendlyHomeTeam", "FriendlyAwayTeam", "FriendlyVenue",
                             "FriendlyWeather", "FriendlySeason"}) {
        // With no free typing, a list's current index names one of its own entries, and the tests
        // compare that index with the core's selection. The list's name is the message if this
        // fails.
        QVERIFY2(!List(game, list)->isEditable(), list);
    }
    // Qt gives the text back with its ampersand, so this pins the Alt+R shortcut as well as the
    // words.
    QCOMPARE(Button(window, "RandomSel")->text(), QStringLiteral("&Random Selections"));
    QCOMPARE(Find<QGroupBox>(window, "Players")->title(), QStringLiteral("Number of Players"));
    QCOMPARE(Find<QGroupBox>(window, "GenOptions")->title(), QStringLiteral("General Options"));
    // The group is a titled frame with nothing in it.
    QVERIFY(Find<QGroupBox>(window, "GenOptions")->findChildren<QWidget*>().isEmpty());
}

void SetupWindowsTest::PickingTheSameSideTwiceRedrawsTheListPicked()
{
    Game game(&kRecords);
    OpenConfiguration(game);
    // Australia picked as the home side: the home list is redrawn among the first twelve sides
    // with the clock's seed until it differs; the away list keeps Australia.
    Pick(List(game, "FriendlyHomeTeam"), kAustralia);
    // The expected side is taken from the core, because the draw decides it. Checking the list
    // against it then shows that window and core agree.
    const int home = game.state.Friendly.Selections().HomeTeam;
    QVERIFY(home != kAustralia);
    // The away side is Australia from the start, index 0, so picking 0 at home clashes and the
    // redraw must land on 1 to 11.
    QVERIFY(home < 12);
    QCOMPARE(List(game, "FriendlyHomeTeam")->currentIndex(), home);
    QCOMPARE(List(game, "FriendlyAwayTeam")->currentIndex(), kAustralia);

    // And the same for the away list, a second later.
    game.clock.Advance(1000);
    // Picks the very side the home list has just been given, so the clash comes from the other
    // direction.
    Pick(List(game, "FriendlyAwayTeam"), home);
    const int away = game.state.Friendly.Selections().AwayTeam;
    // Only the home side is barred. Australia, index 0, may come up again for the away list, so
    // the test does not exclude it.
    QVERIFY(away != home);
    QVERIFY(away < 12);
    QCOMPARE(List(game, "FriendlyAwayTeam")->currentIndex(), away);
    QCOMPARE(List(game, "FriendlyHomeTeam")->currentIndex(), home);
}

void SetupWindowsTest::SnowMeansWinterAndNeverFallsOverseas()
{
    Game game(&kRecords);
    OpenConfiguration(game);
    Pick(List(game, "FriendlyWeather"), kSnowy);
    // The season was Summer until now, so Winter here can only come from the snow rule.
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kWinter);
    // Another season while it snows: Winter comes straight back.
    Pick(List(game, "FriendlySeason"), kSummer);
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kWinter);
    // When the two disagree it is the season that gives way, and the weather picked stays.
    QCOMPARE(List(game, "FriendlyWeather")->currentIndex(), kSnowy);

    // Snow at Majorca: the weather is drawn again until it is not snowy; the season stays Winter.
    Pick(List(game, "FriendlyVenue"), kMajorca);
    const int weather = game.state.Friendly.Selections().Weather;
    QVERIFY(weather != kSnowy);
    QCOMPARE(List(game, "FriendlyWeather")->currentIndex(), weather);
    // The season does not go back to what it was before the snow, even though the snow that forced
    // Winter has gone.
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kWinter);
}

void SetupWindowsTest::BarbadosIsAlwaysSummer()
{
    Game game(&kRecords);
    OpenConfiguration(game);
    Pick(List(game, "FriendlySeason"), kWinter);
    // Winter holds at a home venue in sunny weather. That makes the change to Summer below the
    // work of the venue alone.
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kWinter);
    Pick(List(game, "FriendlyVenue"), kBarbados);
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kSummer);
    Pick(List(game, "FriendlySeason"), kWinter);
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kSummer);
    // Snowy at Barbados: Winter for a moment, then no snow, and Summer.
    Pick(List(game, "FriendlyWeather"), kSnowy);
    // The replacement weather is drawn, so the test can say only what it must not be.
    QVERIFY(List(game, "FriendlyWeather")->currentIndex() != kSnowy);
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kSummer);
    // Back at a home venue the season may be picked again.
    Pick(List(game, "FriendlyVenue"), kCleethorpes);
    Pick(List(game, "FriendlySeason"), kWinter);
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kWinter);
}

void SetupWindowsTest::RandomButtonsNeverCountAsPicks()
{
    Game game(&kRecords);
    OpenConfiguration(game);
    // A QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
    QList<std::shared_ptr<QSignalSpy>> picks;
    for (const char* list : {"FriendlyHomeTeam", "FriendlyAwayTeam", "FriendlyVenue",
                             "FriendlyWeather", "FriendlySeason"}) {
        // QComboBox sends activated when the user chooses an entry, not when the program sets the
        // index. That difference is what this test measures.
        picks << std::make_shared<QSignalSpy>(List(game, list), &QComboBox::activated);
    }
    for (const char* button : {"RandomSel", "RandomHome", "RandomAway", "RandomVenue",
                               "RandomWeather", "RandomSeason"}) {
        for (int press = 0; press < 5; ++press) {
            // The clock moves before every press, so no two presses read the same time: six
            // buttons pressed five times each take it on by 237,570 ms.
            game.clock.Advance(7919);
            Click(game.W().ConFriendly, button);
            const tidewick::FriendlySelections& chosen = game.state.Friendly.Selections();
            // All five lists are checked after every press, including those the button does not
            // name, so a list left out of step with the core shows at once.
            QCOMPARE(List(game, "FriendlyHomeTeam")->currentIndex(), chosen.HomeTeam);
            QCOMPARE(List(game, "FriendlyAwayTeam")->currentIndex(), chosen.AwayTeam);
            QCOMPARE(List(game, "FriendlyVenue")->currentIndex(), chosen.Venue);
            QCOMPARE(List(game, "FriendlyWeather")->currentIndex(), chosen.Weather);
            QCOMPARE(List(game, "FriendlySeason")->currentIndex(), chosen.Season);
            // The rule that a side cannot play itself has to hold for drawn sides as well as for
            // picked ones.
            QVERIFY(chosen.HomeTeam != chosen.AwayTeam);
        }
    }
    // Counted after all thirty presses, so a single change passed off as a pick by any button is
    // enough to fail.
    for (const auto& spy : picks) {
        QCOMPARE(spy->count(), 0);
    }
}

void SetupWindowsTest::LabelsMoveTheFocusToTheirLists()
{
    Game game(&kRecords);
    OpenConfiguration(game);
    QWidget* window = game.W().ConFriendly;
    const QList<QPair<Qt::Key, const char*>> labels = {{Qt::Key_H, "FriendlyHomeTeam"},
                                                       {Qt::Key_A, "FriendlyAwayTeam"},
                                                       {Qt::Key_V, "FriendlyVenue"},
                                                       {Qt::Key_W, "FriendlyWeather"},
                                                       {Qt::Key_S, "FriendlySeason"}};
    for (const auto& [key, list] : labels) {
        // Alt with a label's underlined letter moves the focus to the list that is the label's
        // buddy. Qt delivers such shortcuts only in an active window.
        Key(window, key, Qt::AltModifier);
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(List(game, list)));
    }
    // A list with the focus takes the arrow keys as the user's pick, with its rule.
    Key(window, Qt::Key_W, Qt::AltModifier);
    // End goes to the last entry, index 6. The combo box treats a key as the user's choice, so the
    // snow rule runs just as it does for a click.
    Key(window, Qt::Key_End);
    QCOMPARE(List(game, "FriendlyWeather")->currentIndex(), kSnowy);
    QCOMPARE(List(game, "FriendlySeason")->currentIndex(), kWinter);
}

void SetupWindowsTest::PlayMatchHandsOnTheHeaderAndOpensTheToss()
{
    Game game(&kRecords);
    OpenConfiguration(game);
    Windows& w = game.W();
    Pick(List(game, "FriendlyVenue"), 3);
    Key(w.ConFriendly, Qt::Key_Return);
    QVERIFY(w.TossAndChoose->isVisible());
    // The configuration stays up behind the toss, which is what Cancel falls back to. It goes away
    // only when the match starts.
    QVERIFY(w.ConFriendly->isVisible());

    const tidewick::MatchHeader& header = game.state.CurrentMatch.Header;
    QCOMPARE(header.MatchTeams, std::string("England vs Australia"));
    // The header has its own shorter name for the venue: the list shows "Great Yarmouth" at the
    // same index 3.
    QCOMPARE(header.VenueDisplayed, std::string("Gt Yarmouth"));
    QCOMPARE(header.WeatherDisplayed, std::string("Sunny"));
    QCOMPARE(game.state.CurrentMatch.PlayerCount, 1);
    // A Summer's day: June to August, 16 to 28 degrees, the Fahrenheit value rounded.
    const QRegularExpression date(QStringLiteral("^([1-9]|[12][0-9]|3[01]) (June|July|August)$"));
    // The day has no leading zero: "7 July" matches, "07 July" does not. On failure the date
    // itself is printed.
    QVERIFY2(date.match(QString::fromStdString(header.DateDisplayed)).hasMatch(),
             header.DateDisplayed.c_str());
    const int c = header.TemperatureC;
    QVERIFY(c >= 16 && c <= 28);
    // Adding 32.5 and cutting off the fraction rounds to the nearest degree, as the values are
    // positive. At 16 degrees, 28.8 + 32.5 = 61.3 gives "16C (61F)"; at 28, 50.4 + 32.5 = 82.9
    // gives "28C (82F)".
    QCOMPARE(header.TempDisplayed,
             std::to_string(c) + "C (" + std::to_string(static_cast<int>(c * 1.8 + 32.5)) + "F)");
    QCOMPARE(header.TemperatureF, static_cast<int>(c * 1.8 + 32.5));
}

void SetupWindowsTest::PlayMatchInAWatchedMatchGoesStraightToTheVenue()
{
    Game game(&kRecords);
    OpenConfiguration(game);
    Windows& w = game.W();
    Pick(List(game, "FriendlyVenue"), kBarbados);
    Click(w.ConFriendly, "NoPlayer");
    Key(w.ConFriendly, Qt::Key_P, Qt::AltModifier);
    // Waits because the click made by a shortcut is finished later, from the event loop.
    QTRY_VERIFY(w.Venues[11]->isVisible());
    QVERIFY(!w.ConFriendly->isVisible());
    QVERIFY(!w.TossAndChoose->isVisible());
    QCOMPARE(game.state.CurrentMatch.PlayerCount, 0);
    // The watched draw reads above 500 as "bat" and below as "field".
    const int drawn = game.state.Toss.ChoiceDraw;
    // No toss window was shown, yet the draw was made and decides who bats. Exactly 500 counts as
    // "bat": 499 is expected to give "field", 500 "bat".
    QCOMPARE(game.state.CurrentMatch.Header.Batbowl, std::string(drawn < 500 ? "field" : "bat"));
}

void SetupWindowsTest::TossWindowStartsEveryActivationAfresh()
{
    Game game(&kRecords);
    OpenToss(game, "OnePlayer");
    QWidget* toss = game.W().TossAndChoose;
    // Without a close button the player leaves by Cancel, by Esc before the toss, or by starting
    // the match.
    QVERIFY(!(toss->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(toss->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(Button(toss, "Cancel")->isEnabled());
    QVERIFY(!Find<QGroupBox>(toss, "BatOrBowl")->isEnabled());
    QCOMPARE(Find<QGroupBox>(toss, "BatOrBowl")->title(),
             QStringLiteral("Choose which option to take"));
    // The call is Player One's however many play, so this title has the name from the start. The
    // other group names a player only after a toss.
    QCOMPARE(Find<QGroupBox>(toss, "HeadOrTail")->title(),
             QStringLiteral("Choose Heads or Tails, Player One"));
    for (const char* call : {"ChoseHeads", "ChoseTails"}) {
        QVERIFY(Button(toss, call)->isEnabled());
        // Neither call is chosen beforehand, yet the coin can be tossed at once.
        // NoCallLosesTheToss covers what follows.
        QVERIFY(!Button(toss, call)->isChecked());
    }
    for (const char* option : {"ChoseBat", "ChoseBowl", "ConfirmBatBowl"}) {
        QVERIFY2(!Button(toss, option)->isEnabled(), option);
    }
    QVERIFY(Button(toss, "TossCoin")->isEnabled());
    QVERIFY(!Button(toss, "Go")->isEnabled());
    QVERIFY(Text(toss, "DisplayCoin").isEmpty());
    QVERIFY(Text(toss, "DisplayChoice").isEmpty());
    QCOMPARE(toss->focusWidget(), static_cast<QWidget*>(Button(toss, "TossCoin")));
}

void SetupWindowsTest::OnePlayerWinningTheCallChoosesAndMayChangeTheChoice()
{
    Game game(&kRecords, kHeadsClock);
    OpenToss(game, "OnePlayer");
    Windows& w = game.W();
    QWidget* toss = w.TossAndChoose;
    // The clock is set for heads, so this call wins.
    Click(toss, "ChoseHeads");
    Click(toss, "TossCoin");
    QCOMPARE(Text(toss, "DisplayCoin"), QStringLiteral("Heads"));
    QVERIFY(Find<QGroupBox>(toss, "BatOrBowl")->isEnabled());
    QCOMPARE(Find<QGroupBox>(toss, "BatOrBowl")->title(),
             QStringLiteral("Choose which option to take, Player One"));
    // A player who has won the toss must confirm an option before the match can start.
    QVERIFY(!Button(toss, "Go")->isEnabled());
    QVERIFY(!Button(toss, "Cancel")->isEnabled());
    QVERIFY(!Button(toss, "ChoseHeads")->isEnabled());
    QVERIFY(Text(toss, "DisplayChoice").isEmpty());

    Click(toss, "ChoseBat");
    Click(toss, "ConfirmBatBowl");
    // Choosing the option did not fill this label; confirming it did.
    QCOMPARE(Text(toss, "DisplayChoice"), QStringLiteral("bat"));
    QVERIFY(Button(toss, "Go")->isEnabled());
    // Confirmed again with the other option, as often as the player likes.
    Click(toss, "ChoseBowl");
    Click(toss, "ConfirmBatBowl");
    // The control is called ChoseBowl, but the label and the match header both say "field".
    QCOMPARE(Text(toss, "DisplayChoice"), QStringLiteral("field"));

    Click(toss, "Go");
    // The last confirmation counts: "bat" came first, then "field".
    QCOMPARE(game.state.CurrentMatch.Header.Batbowl, std::string("field"));
    QVERIFY(!toss->isVisible());
    QVERIFY(!w.ConFriendly->isVisible());
    QVERIFY(w.Venues[0]->isVisible());
}

void SetupWindowsTest::OnePlayerLosingTheCallLetsTheComputerChoose()
{
    Game game(&kRecords, kTailsClock);
    OpenToss(game, "OnePlayer");
    QWidget* toss = game.W().TossAndChoose;
    Click(toss, "ChoseHeads");
    Click(toss, "TossCoin");
    QCOMPARE(Text(toss, "DisplayCoin"), QStringLiteral("Tails"));
    QVERIFY(!Find<QGroupBox>(toss, "BatOrBowl")->isEnabled());
    QVERIFY(!Button(toss, "ChoseBat")->isEnabled());
    QVERIFY(!Button(toss, "ConfirmBatBowl")->isEnabled());
    // The computer's choice needs no confirming, so the match can start as soon as the coin is
    // down.
    QVERIFY(Button(toss, "Go")->isEnabled());
    const QString choice = ComputerChoice(game);
    QCOMPARE(Text(toss, "DisplayChoice"), choice);
    Click(toss, "Go");
    QCOMPARE(QString::fromStdString(game.state.CurrentMatch.Header.Batbowl), choice);
}

// Qt Test runs this before NoCallLosesTheToss and then runs that test once for each row. The type
// given to addColumn must be the one QFETCH names, hence the uint casts.
void SetupWindowsTest::NoCallLosesTheToss_data()
{
    QTest::addColumn<uint>("clockMs");
    QTest::newRow("heads") << uint(kHeadsClock);
    QTest::newRow("tails") << uint(kTailsClock);
}

void SetupWindowsTest::NoCallLosesTheToss()
{
    QFETCH(uint, clockMs);
    {
        // Each half has its own scope, so the first Game is destroyed before the second is built.
        Game game(&kRecords, clockMs);
        OpenToss(game, "OnePlayer");
        QWidget* toss = game.W().TossAndChoose;
        Click(toss, "TossCoin");
        QCOMPARE(Text(toss, "DisplayCoin"), CoinText(game));
        // Against the computer a missing call loses whichever way the coin falls, so the computer
        // chooses in both rows.
        QCOMPARE(Text(toss, "DisplayChoice"), ComputerChoice(game));
        QVERIFY(Button(toss, "Go")->isEnabled());
    }
    {
        Game game(&kRecords, clockMs);
        OpenToss(game, "TwoPlayer");
        QWidget* toss = game.W().TossAndChoose;
        Click(toss, "TossCoin");
        // With two players the choice goes to Player Two, a person, so the match cannot start
        // until an option is confirmed.
        QCOMPARE(Find<QGroupBox>(toss, "BatOrBowl")->title(),
                 QStringLiteral("Choose which option to take, Player Two"));
        QVERIFY(!Button(toss, "Go")->isEnabled());
    }
}

void SetupWindowsTest::TwoPlayersChooseWhoeverWins()
{
    Game game(&kRecords, kHeadsClock);
    OpenToss(game, "TwoPlayer");
    QWidget* toss = game.W().TossAndChoose;
    // Player One calls tails and loses: Player Two chooses to bat, which the home side does.
    Click(toss, "ChoseTails");
    // The clock is set for heads and the call was tails.
    Click(toss, "TossCoin");
    QCOMPARE(Find<QGroupBox>(toss, "BatOrBowl")->title(),
             QStringLiteral("Choose which option to take, Player Two"));
    QVERIFY(Find<QGroupBox>(toss, "BatOrBowl")->isEnabled());
    QVERIFY(!Button(toss, "Go")->isEnabled());
    Click(toss, "ChoseBat");
    QVERIFY(!Button(toss, "Go")->isEnabled());
    Click(toss, "ConfirmBatBowl");
    QCOMPARE(Text(toss, "DisplayChoice"), QStringLiteral("bat"));
    Click(toss, "Go");
    QCOMPARE(game.state.CurrentMatch.Header.Batbowl, std::string("bat"));
    QVERIFY(QTest::qWaitForWindowActive(game.W().Venues[0]));

    // The next match: Player One calls heads and wins.
    Windows& w = game.W();
    // Puts the clock back to the reading that gives heads, so the second toss is as certain as the
    // first whatever the first match did with the time.
    game.clock.Set(kHeadsClock);
    // Starting the first match hid the configuration, so it has to be fetched back before its
    // button can be pressed.
    tidewick::BringToFront(w.ConFriendly);
    QVERIFY(QTest::qWaitForWindowActive(w.ConFriendly));
    Click(w.ConFriendly, "PlayMatch");
    QVERIFY(QTest::qWaitForWindowActive(toss));
    Click(toss, "ChoseHeads");
    Click(toss, "TossCoin");
    QCOMPARE(Find<QGroupBox>(toss, "BatOrBowl")->title(),
             QStringLiteral("Choose which option to take, Player One"));
    // Start was enabled at the end of the last match and must be locked again for this one.
    QVERIFY(!Button(toss, "Go")->isEnabled());
}

void SetupWindowsTest::CancelOnlyBeforeTheToss()
{
    Game game(&kRecords, kHeadsClock);
    OpenToss(game, "TwoPlayer");
    Windows& w = game.W();
    QWidget* toss = w.TossAndChoose;
    Click(toss, "Cancel");
    QVERIFY(!toss->isVisible());
    QVERIFY(w.ConFriendly->isVisible());

    Click(w.ConFriendly, "PlayMatch");
    QVERIFY(QTest::qWaitForWindowActive(toss));
    // Tossed without a call, so the choice falls to Player Two. The caption kept below relies on
    // that.
    Click(toss, "TossCoin");
    QVERIFY(!Button(toss, "Cancel")->isEnabled());
    const QString caption = Find<QGroupBox>(toss, "BatOrBowl")->title();
    QCOMPARE(caption, QStringLiteral("Choose which option to take, Player Two"));

    // To the configuration behind and back: the toss starts over, cancel and all, but the
    // group still names the player of the last toss.
    Activate(w.ConFriendly);
    // It is the activation that clears the toss, not a button, so merely switching windows is
    // enough to undo a coin already down.
    Activate(toss);
    QVERIFY(Button(toss, "Cancel")->isEnabled());
    QVERIFY(Button(toss, "TossCoin")->isEnabled());
    QVERIFY(!Find<QGroupBox>(toss, "BatOrBowl")->isEnabled());
    QVERIFY(Text(toss, "DisplayCoin").isEmpty());
    QCOMPARE(Find<QGroupBox>(toss, "BatOrBowl")->title(), caption);
    // Cancel works again although a coin has been tossed since the window was opened, because the
    // return to the window began a new toss.
    Click(toss, "Cancel");
    QVERIFY(!toss->isVisible());
    QVERIFY(w.ConFriendly->isVisible());
}

void SetupWindowsTest::EscCancelsOnlyWhereCancelDoes()
{
    Game game(&kRecords, kHeadsClock);
    OpenToss(game, "OnePlayer");
    Windows& w = game.W();
    QWidget* toss = w.TossAndChoose;
    Click(toss, "ChoseTails");  // the focus on a choice, not on a button
    // Before the toss Esc does the same as Cancel: the toss goes and the configuration remains.
    Key(toss, Qt::Key_Escape);
    QVERIFY(!toss->isVisible());
    QVERIFY(w.ConFriendly->isVisible());

    // Once the coin is down there is no going back: not by the button, not by Esc. Player One
    // lost this toss, so the computer has chosen and "&Start the Match!" waits, untouched by Esc.
    Click(w.ConFriendly, "PlayMatch");
    QVERIFY(QTest::qWaitForWindowActive(toss));
    Click(toss, "ChoseTails");
    Click(toss, "TossCoin");
    QVERIFY(!Button(toss, "Cancel")->isEnabled());
    QVERIFY(Button(toss, "Go")->isEnabled());
    // Both texts are kept from before the key. A toss that was started afresh would leave the
    // window visible but these labels empty, so visibility alone would not prove that Esc did
    // nothing.
    const QString coin = Text(toss, "DisplayCoin");
    const QString choice = Text(toss, "DisplayChoice");
    Key(toss, Qt::Key_Escape);
    // Whatever the key set going, a queued close or a deferred hide, has run by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(toss->isVisible());
    // Every venue is checked, since Esc must not start the match either.
    for (const QWidget* venue : w.Venues) {
        QVERIFY(!venue->isVisible());
    }
    QCOMPARE(Text(toss, "DisplayCoin"), coin);
    QCOMPARE(Text(toss, "DisplayChoice"), choice);
}

void SetupWindowsTest::TheTossByKeyboardAlone()
{
    Game game(&kRecords, kHeadsClock);
    OpenConfiguration(game);
    Windows& w = game.W();
    QWidget* toss = w.TossAndChoose;
    Key(w.ConFriendly, Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(toss));
    Key(toss, Qt::Key_H, Qt::AltModifier);
    // A button's shortcut presses it now and releases it a moment later, so the test waits for the
    // result. The call must have registered before the coin is tossed.
    QTRY_VERIFY(Button(toss, "ChoseHeads")->isChecked());
    Key(toss, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(Text(toss, "DisplayCoin"), QStringLiteral("Heads"));
    // A disabled button ignores its shortcut, so the group must be open before Alt+F is sent.
    QVERIFY(Find<QGroupBox>(toss, "BatOrBowl")->isEnabled());
    Key(toss, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(Button(toss, "ChoseBowl")->isChecked());
    Key(toss, Qt::Key_C, Qt::AltModifier);
    // Waiting for the text also makes sure that Start is ready for Alt+S, as it is enabled by the
    // confirmation.
    QTRY_COMPARE(Text(toss, "DisplayChoice"), QStringLiteral("field"));
    Key(toss, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(w.Venues[0]->isVisible());
    QCOMPARE(game.state.CurrentMatch.Header.Batbowl, std::string("field"));
}

// Makes the QApplication that widgets need and runs the private slots as tests. The moc output is
// included below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(SetupWindowsTest)
#include "test_setupwindows.moc"
