// The players' own picks of their sides' fives by keys, kept by the career's file from one run of
// the game to the next and through the winter, and the almanack's ways to a player's page and to
// the Hall of Fame.

#include <QtTest>

#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <set>

#include "app/career/AlmanackWindow.h"
#include "app/career/FameWindow.h"
#include "app/career/PlayerWindow.h"
#include "app/career/SelectionWindow.h"
#include "career_support.h"
#include "core/common/TextFile.h"
#include "core/people/SeasonOfPeople.h"

using namespace shelltest;
using namespace careertest;
using tidewick::Windows;

namespace {

// The side's number serves both as the index into the pools and the picks and as the number
// written in the career file, so the literal "side 6" and "pick 6" texts below must change
// together with it.
constexpr int kIndia = 6;
constexpr int kScotland = 13;  // India's first opponents, hosted in the seventh series

// Places count from 0 here but from 1 in the window's widget names, so place 0 is found as
// "SelectPlace1" and place 4 as "SelectPlace5".
QComboBox* Place(Windows& w, std::size_t place)
{
    return Find<QComboBox>(w.SelectForm, ("SelectPlace" + std::to_string(place + 1)).c_str());
}

// Alt+`key` on the selection window, then the pool's player at `row` in that box.
void PutAt(Windows& w, Qt::Key key, std::size_t row)
{
    Key(w.SelectForm, key, Qt::AltModifier);
    // Home goes to the box's first row, so the number of Down presses equals the pool index
    // whatever the box showed before.
    Key(w.SelectForm, Qt::Key_Home);
    for (std::size_t i = 0; i < row; ++i) {
        Key(w.SelectForm, Qt::Key_Down);
    }
}

// With the selection window up at the computer's pick: the first of the pool it leaves out
// opens, the computer's opener drops to bat 3, and OK. Returns that five.
tidewick::FiveOfPool PickSpareToOpen(Windows& w, const std::vector<tidewick::CareerPlayer>& pool)
{
    // The expected boxes come from the same PickFive the game has, so the pool passed in must be
    // the one the window was opened on, and the side must have no pick of its own yet.
    const tidewick::FiveOfPool computers = tidewick::PickFive(pool);
    for (std::size_t place = 0; place < computers.size(); ++place) {
        // A failing QCOMPARE leaves its function by a bare return, which a function with a result
        // cannot compile. The lambda takes that return, so a mismatch is recorded and the helper
        // still runs on to its end.
        [&] { QCOMPARE(Place(w, place)->currentIndex(), static_cast<int>(computers[place])); }();
    }
    // Finds the lowest pool index outside the computer's five: for a five of 0, 2, 3, 5, 6 it
    // stops at 1, and for 0 to 4 it stops at 5. The pool therefore has to hold more than five
    // players.
    std::size_t spare = 0;
    while (std::find(computers.begin(), computers.end(), spare) != computers.end()) {
        ++spare;
    }
    // The spare goes in first because he takes the opener's box; only then is the opener free to
    // be put at place 3 without standing in two boxes.
    PutAt(w, Qt::Key_1, spare);
    PutAt(w, Qt::Key_3, computers[0]);
    Press(w.SelectForm, Qt::Key_O, "SelectOK");
    [&] { QTRY_VERIFY(!w.SelectForm->isVisible()); }();
    // With a computer's five of 0, 1, 2, 3, 4 and spare 5 this is 5, 1, 0, 3, 4: the computer's
    // third man is the one left out.
    return {spare, computers[1], computers[0], computers[3], computers[4]};
}

// Asks for the selection window but does not wait for it, since a career with two players puts a
// question box in between. The answer to that box has to be queued before this is called. The
// career window is activated first because the keys have to reach it after another window was in
// front.
void OpenPick(Windows& w)
{
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    Press(w.CareerForm, Qt::Key_I, "CareerPick");
}

// The heading is compared as well as the visibility, so that a window opened for the wrong side
// fails here and not later at some box. A failure returns from this helper only; the test that
// called it carries on.
void WaitForSelection(Windows& w, const QString& side)
{
    QTRY_VERIFY(w.SelectForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.SelectForm));
    QCOMPARE(Text(w.SelectForm, "SelectHeading"), QStringLiteral("Pick the Five: ") + side);
}

// Reads the career afresh from Ann's folder instead of asking the running game, so it shows what
// the next run would find. An empty result means that the side has no pick and the computer
// chooses. The file must load, as the career is used without asking whether there is one.
std::optional<tidewick::FiveOfPool> PickOnDisk(const Game& game, int team)
{
    return tidewick::LoadCareer(CareerFolder(game, "Ann"))
        .Held->People()
        .Picks[static_cast<std::size_t>(team)];
}

// The career file as the game left it, changed by hand: India's first player aged `age`, and a
// pick line, when given, put before the end of the players.
void EditCareerFile(const Game& game, int age, const std::string& pickLine = {})
{
    const std::filesystem::path file = tidewick::CareerFileIn(CareerFolder(game, "Ann"));
    std::string text = tidewick::ReadFileBytes(file);
    // The search for the player starts from this side's line, because each side has player lines
    // of its own and the first in the file may belong to another side.
    const std::size_t side = text.find("\r\nside 6 ");
    // The 9 is the length of the search text: carriage return, line feed and the seven characters
    // of "player " with its space. The position is then the first character of the age, which runs
    // up to the next space.
    const std::size_t player = text.find("\r\nplayer ", side) + 9;
    text.replace(player, text.find(' ', player) - player, std::to_string(age));
    if (!pickLine.empty()) {
        // The 2 steps over the line end that closes the last line before "end-people", so the pick
        // goes in as a whole line with its own line end. The place is searched for after the age
        // was replaced, since a longer or shorter age shifts the text behind it.
        text.insert(text.find("\r\nend-people\r\n") + 2, pickLine + "\r\n");
    }
    // Only the file changes. The career already open in the game knows nothing of the edit until
    // ContinueAnn loads it again.
    tidewick::WriteFileAtomically(file, text);
}

// Opens Ann's career from its file once more, even when it is already open in the window. The
// tests use it both after a restart and to bring in what EditCareerFile wrote.
void ContinueAnn(Windows& w)
{
    Key(w.CareerForm, Qt::Key_C, Qt::AltModifier);
    Press(w.CareerForm, Qt::Key_O, "CareerContinue");
}

// Plays out the season and goes through the winter, which is where players retire and a pick can
// fall. Names and pools needed from before the winter must be copied before this call.
void PlaySeasonAndClose(Windows& w)
{
    // The spy has to exist before the key is pressed, or a signal sent early would go uncounted.
    QSignalSpy simulated(w.CareerForm, &tidewick::CareerWindow::seasonSimulated);
    Press(w.CareerForm, Qt::Key_R, "CareerRestOfSeason");
    // The minute is an upper limit and not a delay: the wait ends with the signal. The next season
    // is asked for only after it.
    QVERIFY(simulated.wait(60000));
    Press(w.CareerForm, Qt::Key_N, "CareerNextSeason");
}

}  // namespace

// Drives the real windows by keys and then compares up to three places that must agree: the boxes
// on the screen, the career in memory and the career file on disk. A side's pick is an optional
// five of pool indices, and an empty one leaves the choice to the computer. The tests share no
// state, so each that needs the game builds its own and starts or loads its careers there; the
// test of the retired player's page works on plain data without any window.
class CareerPicksTest : public QObject {
    Q_OBJECT

private slots:
    void ThePlayersPickIsKeptForTheNextRunOfTheGame();
    void EachOfTwoPlayersPicksHisOwnSide();
    void APickThatFallsAtTheWinterIsToldAndTheComputerPicksAgain();
    void ADamagedPickIsReportedByFileAndLineAndCostsOnlyItself();
    void TheAlmanackOpensTheLivingPlayersItNamesAndTheHallOfFame();
    void AFivePickedFromAnotherCareersPoolIsRefused();
    void ARetiredHallOfFamersPageGivesHisCareer();
    void TheAlmanackListsTheFamousRetiredAndTheLivingInThePagesOrder();
};

void CareerPicksTest::ThePlayersPickIsKeptForTheNextRunOfTheGame()
{
    QString folder;
    // A QTemporaryDir deletes its folder when it is destroyed. Held out here, it outlives the
    // first game, and the second game still finds the career file in the same folder.
    std::unique_ptr<QTemporaryDir> keep;
    tidewick::FiveOfPool mine{};
    std::vector<tidewick::CareerPlayer> pool;
    {
        Game first;
        Windows& w = first.W();
        OpenCareers(w);
        StartAnn(w, kIndia);
        // A copy, because the first game and its career are gone by the time the batting names are
        // looked up in it.
        pool = w.CareerForm->Current()->People().Pools->Pools[kIndia];
        OpenPick(w);
        WaitForSelection(w, QStringLiteral("India"));
        mine = PickSpareToOpen(w, pool);
        // Kept at once, before any match is played.
        QCOMPARE(PickOnDisk(first, kIndia), std::optional{mine});
        folder = first.folder;
        keep = std::move(first.scratch);
    }
    Game second(folder, 36000000);
    Windows& w = second.W();
    OpenCareers(w);
    ContinueAnn(w);
    QCOMPARE(w.CareerForm->Current()->People().Picks[kIndia], std::optional{mine});
    OpenPick(w);
    WaitForSelection(w, QStringLiteral("India"));
    for (std::size_t place = 0; place < mine.size(); ++place) {
        QCOMPARE(Place(w, place)->currentIndex(), static_cast<int>(mine[place]));
    }
    // Leaves the window by Escape, which must not touch the pick; the last check of the test finds
    // it on disk unchanged.
    Key(w.SelectForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.SelectForm->isVisible());

    // India's match is played by his five, in his order.
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
    const std::vector<tidewick::MatchRecord> records =
        tidewick::ReadHistory(tidewick::HistoryFileIn(second.folder.toStdString())).Records;
    QVERIFY(!records.empty());
    const tidewick::MatchRecord& india = records.back();
    // India may be either side of the match record. Anything but a match at index 0 falls to index
    // 1, so the next line makes sure that India really is there.
    const std::size_t side = india.Sides[0].Team == "India" ? 0 : 1;
    QCOMPARE(india.Sides[side].Team, std::string("India"));
    for (std::size_t slot = 0; slot < mine.size(); ++slot) {
        // The pick holds pool indices and the record holds names. With a pick of 5, 1, 0, 3, 4 the
        // man batting third must be the pool's player 0.
        QCOMPARE(india.Sides[side].Batting[slot].Name, pool[mine[slot]].FullName);
    }
    QCOMPARE(PickOnDisk(second, kIndia), std::optional{mine});
}

void CareerPicksTest::EachOfTwoPlayersPicksHisOwnSide()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnn(w, kIndia, kScotland);
    QCOMPARE(w.CareerForm->Current()->Setup().PlayerSides, (std::vector<int>{kIndia, kScotland}));
    // Copied before any pick is made, so both calls of PickSpareToOpen work from the pools as they
    // stood at the start.
    const tidewick::NationPools pools = *w.CareerForm->Current()->People().Pools;

    // The box asks whose side, the side at home in the next fixture first; Cancel picks nothing.
    game.prompts.Press(QStringLiteral("PickSideBox"), QMessageBox::Cancel);
    OpenPick(w);
    QVERIFY(game.prompts.Done());
    const tidewick::testing::AskedQuestion& asked = game.prompts.Asked().back();
    QCOMPARE(asked.ButtonText(QMessageBox::Yes), QStringLiteral("Player &1: India"));
    QCOMPARE(asked.ButtonText(QMessageBox::No), QStringLiteral("Player &2: Scotland"));
    QCOMPARE(asked.Default, QMessageBox::Yes);
    QCOMPARE(asked.Escape, QMessageBox::Cancel);
    QVERIFY(!w.SelectForm->isVisible());

    game.prompts.Press(QStringLiteral("PickSideBox"), QMessageBox::No);
    OpenPick(w);
    WaitForSelection(w, QStringLiteral("Scotland"));
    const tidewick::FiveOfPool scots = PickSpareToOpen(w, pools.Pools[kScotland]);
    // Checked between the two picks: Scotland's must be stored under Scotland and must leave
    // India's empty, which a pick put under the wrong side would break.
    QCOMPARE(w.CareerForm->Current()->People().Picks[kScotland], std::optional{scots});
    QVERIFY(!w.CareerForm->Current()->People().Picks[kIndia].has_value());

    game.prompts.Press(QStringLiteral("PickSideBox"), QMessageBox::Yes);
    OpenPick(w);
    WaitForSelection(w, QStringLiteral("India"));
    const tidewick::FiveOfPool indians = PickSpareToOpen(w, pools.Pools[kIndia]);

    // Both are kept, each for its own side.
    QCOMPARE(PickOnDisk(game, kIndia), std::optional{indians});
    QCOMPARE(PickOnDisk(game, kScotland), std::optional{scots});
    // Opened again for Scotland, the window shows the second player's pick.
    game.prompts.Press(QStringLiteral("PickSideBox"), QMessageBox::No);
    OpenPick(w);
    WaitForSelection(w, QStringLiteral("Scotland"));
    QCOMPARE(Place(w, 0)->currentIndex(), static_cast<int>(scots[0]));
    Key(w.SelectForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.SelectForm->isVisible());
}

void CareerPicksTest::APickThatFallsAtTheWinterIsToldAndTheComputerPicksAgain()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnn(w, kIndia);
    // Taken now because the winter changes the pool, and index 0 may be somebody else afterwards.
    const std::string veteran = w.CareerForm->Current()->People().Pools->Pools[kIndia][0].FullName;
    // Nobody plays on at 40: he retires at the winter, and the pick he is in falls.
    EditCareerFile(game, 40, "pick 6 0 1 2 3 4");
    ContinueAnn(w);
    QCOMPARE(w.CareerForm->Current()->People().Picks[kIndia],
             (std::optional{tidewick::FiveOfPool{0, 1, 2, 3, 4}}));
    PlaySeasonAndClose(w);
    const QString status = Text(w.CareerForm, "CareerStatus");
    // The status is checked in three parts, its start, the player's name after the fixed words,
    // and its end, so that the text about the closed season in between may vary.
    QVERIFY2(status.startsWith(QStringLiteral("Season 2002 closed: ")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral(". Your pick of India's five no longer stands: ") +
                             QString::fromLatin1(veteran.c_str())),
             qPrintable(status));
    QVERIFY2(status.endsWith(QStringLiteral(" retired at the winter. India play the computer's "
                                            "pick until you pick again.")),
             qPrintable(status));
    // The fallen pick must be gone from the file too, or it would come back with the next loading
    // and point at other players.
    QVERIFY(!w.CareerForm->Current()->People().Picks[kIndia].has_value());
    QVERIFY(!PickOnDisk(game, kIndia).has_value());
}

void CareerPicksTest::ADamagedPickIsReportedByFileAndLineAndCostsOnlyItself()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnn(w, kIndia);
    const std::filesystem::path file = tidewick::CareerFileIn(CareerFolder(game, "Ann"));
    const std::string before = tidewick::CareerText(*w.CareerForm->Current());
    // The player is given the age he already has, so the pick line is the only difference from the
    // text in `before`. The "x" in the fifth place is what cannot be read.
    EditCareerFile(game, w.CareerForm->Current()->People().Pools->Pools[kIndia][0].Age,
                   "pick 6 0 1 2 3 x");
    // Read before the career is continued, because that rewrites the file without the bad line.
    const std::string damaged = tidewick::ReadFileBytes(file);
    const std::size_t at = damaged.find("\r\npick 6 ");
    const auto line =
        std::count(damaged.begin(), damaged.begin() + static_cast<std::ptrdiff_t>(at), '\r') + 2;

    game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Ok);
    ContinueAnn(w);
    QVERIFY(game.prompts.Done());
    const QString said = game.prompts.TextOf(QStringLiteral("ErrorBox"));
    QVERIFY2(said.contains(QString::fromStdString(file.string()) +
                           QStringLiteral(" holds a pick that cannot be read (line ") +
                           QString::number(line) + QStringLiteral(": the pick's place 'x'")),
             qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral(" and the computer picks instead until you pick again.")),
             qPrintable(said));
    // The career goes on as it was, with the computer's pick, and the file without the line.
    QVERIFY(w.CareerForm->Current().has_value());
    // Three comparisons show that only the pick was lost: the career in memory and the file both
    // equal the text from before the edit, and the backup keeps the damaged file byte for byte.
    QCOMPARE(tidewick::CareerText(*w.CareerForm->Current()), before);
    QCOMPARE(tidewick::ReadFileBytes(file), before);
    QCOMPARE(tidewick::ReadFileBytes(tidewick::CareerBackupOf(file)), damaged);
}

void CareerPicksTest::TheAlmanackOpensTheLivingPlayersItNamesAndTheHallOfFame()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnn(w, kIndia);
    // A veteran who retires at the winter: the page names him, and the list does not.
    const std::string veteran = w.CareerForm->Current()->People().Pools->Pools[kIndia][0].FullName;
    EditCareerFile(game, 40);
    ContinueAnn(w);
    PlaySeasonAndClose(w);
    // Bound after the season is closed, so LastWinters holds the winter that has just retired the
    // veteran.
    const tidewick::CareerPeople& people = w.CareerForm->Current()->People();

    Press(w.CareerForm, Qt::Key_L, "CareerAlmanack");
    QTRY_VERIFY(w.AlmanackForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.AlmanackForm));
    const QString page = Find<QPlainTextEdit>(w.AlmanackForm, "AlmanackPage")->toPlainText();
    Key(w.AlmanackForm, Qt::Key_P, Qt::AltModifier);
    auto* players = Find<QListWidget>(w.AlmanackForm, "AlmanackPlayers");
    QCOMPARE(QApplication::focusWidget(), players);
    QVERIFY(players->count() >= 5);  // the Cricketers of the Year, at the least
    // Each is on the page, with his side; those the winter retired are not listed.
    std::set<QString> retired;
    for (const tidewick::Winter& winter : people.LastWinters) {
        for (const tidewick::CareerPlayer& player : winter.Retired) {
            retired.insert(QString::fromLatin1(player.FullName.c_str()));
            QVERIFY(page.contains(QString::fromLatin1(player.FullName.c_str())));
        }
    }
    QVERIFY(retired.contains(QString::fromLatin1(veteran.c_str())));
    for (int row = 0; row < players->count(); ++row) {
        const QString item = players->item(row)->text();
        // A row reads "Ravi Kumar (India)". Cutting at the last " (" takes off the side alone,
        // even if a name had brackets of its own.
        const QString name = item.left(item.lastIndexOf(QStringLiteral(" (")));
        QVERIFY2(page.contains(name), qPrintable(item));
        QVERIFY2(!retired.contains(name), qPrintable(item));
    }

    // Enter on the second opens his page over the almanack.
    Key(w.AlmanackForm, Qt::Key_Down);
    const QString second = players->currentItem()->text();
    Key(w.AlmanackForm, Qt::Key_Return);
    QTRY_VERIFY(w.PlayerForm->isVisible());
    QVERIFY(w.AlmanackForm->isVisible());
    const QString name = second.left(second.lastIndexOf(QStringLiteral(" (")));
    QCOMPARE(Text(w.PlayerForm, "PlayerHeading"), name);
    // The page opens with the whole row, name and side, while the heading has the name alone.
    QVERIFY2(Find<QPlainTextEdit>(w.PlayerForm, "PlayerPage")
                 ->toPlainText()
                 .startsWith(second + QStringLiteral("\nAge ")),
             qPrintable(second));
    Key(w.PlayerForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.PlayerForm->isVisible());

    w.AlmanackForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.AlmanackForm));
    Press(w.AlmanackForm, Qt::Key_H, "AlmanackFame");
    QTRY_VERIFY(w.FameForm->isVisible());
    QCOMPARE(Text(w.FameForm, "FameHeading"), QStringLiteral("Hall of Fame of Ann"));
    QVERIFY(w.AlmanackForm->isVisible());
    Key(w.FameForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.FameForm->isVisible());
}

void CareerPicksTest::AFivePickedFromAnotherCareersPoolIsRefused()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnn(w, kIndia);
    // Ann's pool is copied while her career is still the current one. The selection window goes on
    // showing it after Bob's career has begun, so PickSpareToOpen must be given this pool and not
    // Bob's.
    const std::vector<tidewick::CareerPlayer> ann =
        w.CareerForm->Current()->People().Pools->Pools[kIndia];
    OpenPick(w);
    WaitForSelection(w, QStringLiteral("India"));

    // With the selection window still up, a second career with India begins.
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    Key(w.CareerForm, Qt::Key_A, Qt::AltModifier);
    // Selects the text already in the field, so that typing "Bob" replaces it instead of adding to
    // it.
    Key(w.CareerForm, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bob"));
    Press(w.CareerForm, Qt::Key_S, "CareerStart");
    QCOMPARE(w.CareerForm->Current()->Setup().Name, std::string("Bob"));

    w.SelectForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.SelectForm));
    // The window closes on OK although the five is turned down; the refusal shows only in the
    // career window's status.
    PickSpareToOpen(w, ann);
    QCOMPARE(Text(w.CareerForm, "CareerStatus"),
             QStringLiteral("The side's pool has changed since the selection window opened: pick "
                            "the five again."));
    // The stale five must reach neither career: not Bob's in memory or on disk, and not Ann's file
    // either.
    QVERIFY(!w.CareerForm->Current()->People().Picks[kIndia].has_value());
    QVERIFY(!tidewick::LoadCareer(CareerFolder(game, "Bob")).Held->People().Picks[kIndia]);
    QVERIFY(!PickOnDisk(game, kIndia).has_value());
}

void CareerPicksTest::ARetiredHallOfFamersPageGivesHisCareer()
{
    tidewick::PlayerPageView view;
    view.Team = 4;  // England
    view.Player.FullName = "Tom Hale";
    view.Retired = true;
    // 2,100 runs, out 70 times; 160 wickets for 2,400.
    view.Career.Matches = 90;
    // Only four figures reach the page: 2100 / 70 gives the 30.00 for batting, 2400 / 160 the
    // 15.00 for bowling, and the runs and wickets are printed as they are.
    view.Career.Figures = {88, 2100, 70, 2500, 2880, 2400, 160};
    QCOMPARE(QString::fromStdString(tidewick::PlayerPageText(view)),
             QStringLiteral("Tom Hale (England)\nRetired, in the Hall of Fame\n\n"
                            "Career: 90 matches, 2100 runs at 30.00, 160 wickets at 15.00\n"));
}

void CareerPicksTest::TheAlmanackListsTheFamousRetiredAndTheLivingInThePagesOrder()
{
    Game game;
    Windows& w = game.W();
    QVERIFY(QTest::qWaitForWindowActive(w.SplashScreen));
    tidewick::AlmanackView view;
    view.CareerName = "Ann";
    tidewick::SeasonSummary season;
    season.Year = 2010;
    // The list takes its names from these lines, which carry a side in brackets after the name.
    // Three players are named here, and one of them has no entry in the view's players.
    season.Almanack = {"Tidewick 2002 - Almanack 2010", "Leading run scorers",
                       "  Ravi Kumar (India) 612",      "Retirements",
                       "  Tom Hale (England), 37",      "  Sam Quill (Kenya), 35"};
    view.Seasons = {season};
    tidewick::PlayerPageView ravi;
    ravi.Team = kIndia;
    ravi.Player = {"Ravi Kumar", "R Kumar", 27, 15.5, 4.0, tidewick::PlayerRole::Opener};
    tidewick::PlayerPageView tom;
    tom.Team = 4;
    tom.Player.FullName = "Tom Hale";
    tom.Career.Matches = 90;
    tom.Retired = true;
    tidewick::PlayerPageView unnamed;
    unnamed.Team = kScotland;
    unnamed.Player.FullName = "Ian Bell-Ross";
    // Listed in the page's order, not the view's; Sam Quill, retired and not famous, has no page.
    view.Players = {tom, unnamed, ravi};
    // The view is handed straight to the window with no career behind it, so the page and the
    // players can be set against each other freely.
    w.AlmanackForm->Show(view);
    QVERIFY(QTest::qWaitForWindowActive(w.AlmanackForm));
    Key(w.AlmanackForm, Qt::Key_P, Qt::AltModifier);
    auto* players = Find<QListWidget>(w.AlmanackForm, "AlmanackPlayers");
    QCOMPARE(QApplication::focusWidget(), players);
    // A row needs both a name on the page and a player in the view. Ian Bell-Ross lacks the first
    // and Sam Quill the second, which leaves Ravi Kumar and Tom Hale.
    QCOMPARE(players->count(), 2);
    QCOMPARE(players->item(0)->text(), QStringLiteral("Ravi Kumar (India)"));
    QCOMPARE(players->item(1)->text(), QStringLiteral("Tom Hale (England)"));
    Key(w.AlmanackForm, Qt::Key_Down);
    Key(w.AlmanackForm, Qt::Key_Return);
    QTRY_VERIFY(w.PlayerForm->isVisible());
    QCOMPARE(Text(w.PlayerForm, "PlayerHeading"), QStringLiteral("Tom Hale"));
    QVERIFY(Find<QPlainTextEdit>(w.PlayerForm, "PlayerPage")
                ->toPlainText()
                .startsWith(QStringLiteral("Tom Hale (England)\nRetired, in the Hall of Fame\n")));
}

// Supplies main with a QApplication and runs the private slots in turn. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(CareerPicksTest)
#include "test_careerpicks.moc"
