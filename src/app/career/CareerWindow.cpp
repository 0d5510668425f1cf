/*
 * Runs a career from its window: starting, continuing and deleting careers, playing, watching or
 * simulating their fixtures, and moving from one season to the next. The open career is career_,
 * stored under name_, with a match left part-way in kept_; most handlers change these, save them
 * and then call Render, which derives the buttons and texts from them. A match for the match
 * window goes out by signal, with matchRef_ remembering its fixture, and comes back through
 * FixtureOutlets, Keep and MatchClosed. The rest of a season is simulated in short slices on a
 * timer, so the window keeps answering. A result is saved with the career before it goes to the
 * history.
 */
#include "app/career/CareerWindow.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <set>
#include <utility>

#include "app/match/KeptMatchPath.h"
#include "core/career/CareerFile.h"
#include "core/career/CareerHistory.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerToss.h"
#include "core/common/Error.h"
#include "core/common/Random.h"
#include "core/engine/TickerColours.h"
#include "core/history/HistoryKeeper.h"
#include "core/history/MatchHistory.h"
#include "core/people/CareerFigures.h"
#include "core/people/PoolForm.h"
#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/SquadFile.h"
#include "core/setup/TossState.h"
#include "gui/DialogSize.h"
#include "gui/ErrorBox.h"
#include "gui/Prompter.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

// A slice of the season simulated between two turns of the event loop: a few matches take a
// millisecond or two with their saves, so the window answers all the while.
constexpr int kSliceMatches = 4;

// The letter after & in the text works as an Alt key only because the label has a buddy to pass
// the focus to.
QLabel* BuddyLabel(const char* text, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setBuddy(buddy);
    return label;
}

// The caller must pass a valid index into TeamList.
QString TeamText(int team)
{
    return ToQt(std::string(TeamList[static_cast<std::size_t>(team)]));
}

// Every player still in the career as his page shows him (his season so far, his career with it
// and the last winter's reasons), then the Hall of Fame's members who have retired, by their
// careers alone.
std::vector<PlayerPageView> KnownPlayerPages(const CareerPeople& people)
{
    // The running season is added to a copy. people.Careers stays as it is, and the Hall of Fame
    // below is judged from it without the running season. People.Pools must be set before this is
    // called, as AlmanackClick checks.
    std::vector<PlayerLine> careers = people.Careers;
    AddSeason(careers, PlayersOf(people.Season));
    std::vector<PlayerPageView> pages;
    for (int team = 0; team < kTeamCount; ++team) {
        const std::vector<CareerPlayer>& pool = people.Pools->Pools[static_cast<std::size_t>(team)];
        // Both lists of lines follow the pool's order, so place p means the same player in the
        // pool, the season and the career.
        const std::vector<PlayerLine> season = SeasonLinesOfPool(pool, people.Season);
        const std::vector<PlayerLine> career = LinesOfPool(pool, careers);
        for (std::size_t p = 0; p < pool.size(); ++p) {
            PlayerPageView page{team, pool[p], season[p], career[p], std::nullopt};
            for (const WinterReason& reason : people.LastReasons) {
                if (reason.FullName == pool[p].FullName) {
                    page.Reason = reason;
                }
            }
            pages.push_back(std::move(page));
        }
    }
    // A member of the Hall of Fame who still plays has his page already; the names gathered here
    // keep him from getting a second one, marked as retired.
    std::set<std::string> living;
    for (const PlayerPageView& page : pages) {
        living.insert(page.Player.FullName);
    }
    for (const PlayerLine& famous : HallOfFame(people.Careers)) {
        // A famous player whose team is not found in the list of teams gets no page, as a page
        // needs a team's index.
        const std::optional<int> team = TeamIndexOf(famous.Team);
        if (team && !living.contains(famous.Name)) {
            PlayerPageView page;
            page.Team = *team;
            page.Player.FullName = famous.Name;
            page.Career = famous;
            page.Retired = true;
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

// The picks the winter let fall, told after the season's news.
QString FallenPicksText(const std::vector<std::string>& fallen)
{
    // Each line brings its own leading space, so the result can follow a finished sentence
    // directly; with no fallen picks it is empty and adds nothing.
    QString text;
    for (const std::string& line : fallen) {
        text += QLatin1Char(' ') + ToQt(line);
    }
    return text;
}

}  // namespace

CareerWindow::CareerWindow(const std::filesystem::path& folder, Clock& clock, Match& match,
                           Random& rng, TossState& toss)
    : GameWindow(Frame::Sizeable),
      folder_(folder),
      clock_(clock),
      match_(match),
      rng_(rng),
      toss_(toss)
{
    setObjectName(QStringLiteral("CareerForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Career"));
    // The controls get their first values before anything is connected, so no handler runs while
    // the window is half built. PlayersChange is therefore called by hand, to match the second
    // side's box to the number of players.
    CreateControls();
    LayOut();
    ConnectControls();
    PlayersChange();
    Render();
}

void CareerWindow::CreateControls()
{
    Status = Named<QLabel>("CareerStatus");
    Status->setWordWrap(true);
    Status->setTextFormat(Qt::PlainText);
    CareerName = Named<QLineEdit>("CareerName");
    CareerName->setMaxLength(static_cast<int>(kMaxCareerNameLength));
    CareerPlayers = Named<QComboBox>("CareerPlayers");
    CareerPlayers->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    CareerSide1 = Named<QComboBox>("CareerSide1");
    CareerSide2 = Named<QComboBox>("CareerSide2");
    // A team's row in the box is its team index; StartClick passes currentIndex on as the side, so
    // the rows must keep this order.
    for (QComboBox* side : {CareerSide1, CareerSide2}) {
        for (int team = 0; team < kTeamCount; ++team) {
            side->addItem(TeamText(team));
        }
    }
    CareerSide1->setCurrentIndex(4);  // England
    CareerSide2->setCurrentIndex(0);  // Australia
    CareerFirstYear = Named<QSpinBox>("CareerFirstYear");
    // The range is set before the value, since a spin box starts with a maximum of 99 and would
    // cut 2002 down to that. The upper bound leaves a career started here at least 1000 years
    // before kLastCareerYear.
    CareerFirstYear->setRange(kFirstCareerYear, kLastCareerYear - 1000);
    CareerFirstYear->setValue(2002);
    CareerStart = Named<QPushButton>("CareerStart", QStringLiteral("&Start"));
    CareerList = Named<QListWidget>("CareerList");
    CareerContinue = Named<QPushButton>("CareerContinue", QStringLiteral("C&ontinue"));
    CareerDelete = Named<QPushButton>("CareerDelete", QStringLiteral("&Delete"));
    CareerHeading = Named<QLabel>("CareerHeading");
    CareerHeading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 18));
    CareerHeading->setTextFormat(Qt::PlainText);
    CareerSeason = Named<QPlainTextEdit>("CareerSeason");
    CareerSeason->setReadOnly(true);
    CareerSeason->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CareerSeason->setLineWrapMode(QPlainTextEdit::NoWrap);
    CareerSeason->setTabChangesFocus(true);
    CareerNext = Named<QLabel>("CareerNext");
    CareerNext->setWordWrap(true);
    CareerNext->setTextFormat(Qt::PlainText);
    CareerProgress = Named<QProgressBar>("CareerProgress");
    // Qt shows a range of 0 to 0 as a busy bar, so the idle bar stands at 0 of 1 instead.
    CareerProgress->setRange(0, 1);
    CareerProgress->setValue(0);
    CareerResume = Named<QPushButton>("CareerResume", QStringLiteral("Res&ume Match"));
    CareerPlay = Named<QPushButton>("CareerPlay", QStringLiteral("&Play"));
    CareerWatch = Named<QPushButton>("CareerWatch", QStringLiteral("&Watch"));
    CareerSimulate = Named<QPushButton>("CareerSimulate", QStringLiteral("Si&mulate"));
    CareerRestOfSeason =
        Named<QPushButton>("CareerRestOfSeason", QStringLiteral("Simulate the Season's &Rest"));
    CareerNextSeason = Named<QPushButton>("CareerNextSeason", QStringLiteral("&Next Season"));
    CareerRankings = Named<QPushButton>("CareerRankings", QStringLiteral("Ran&kings"));
    CareerAlmanack = Named<QPushButton>("CareerAlmanack", QStringLiteral("A&lmanack"));
    CareerPick = Named<QPushButton>("CareerPick", QStringLiteral("Pick the F&ive"));
    CareerFame = Named<QPushButton>("CareerFame", QStringLiteral("&Hall of Fame"));
    CareerMainMenu = Named<QPushButton>("CareerMainMenu", QStringLiteral("Main M&enu"));
    SetCancelButton(CareerMainMenu);
    slices_ = new QTimer(this);
    // A zero interval fires whenever the event loop has dealt with what was waiting, so the slices
    // follow one another closely and still let clicks and repaints in between.
    slices_->setInterval(0);
}

void CareerWindow::LayOut()
{
    auto* heading = new QLabel(QStringLiteral("Career"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 24));
    heading->setAlignment(Qt::AlignCenter);

    auto* setup = Named<QGroupBox>("CareerSetup", QStringLiteral("New Career"));
    auto* grid = new QGridLayout(setup);
    // The letters marked with & differ across this window's labels and buttons, so each Alt key
    // leads to one control. A new control needs a letter not yet taken.
    grid->addWidget(BuddyLabel("C&areer name:", CareerName), 0, 0);
    grid->addWidget(CareerName, 0, 1);
    grid->addWidget(BuddyLabel("Pla&yers:", CareerPlayers), 1, 0);
    grid->addWidget(CareerPlayers, 1, 1);
    grid->addWidget(BuddyLabel("Player &1's side:", CareerSide1), 2, 0);
    grid->addWidget(CareerSide1, 2, 1);
    grid->addWidget(BuddyLabel("Player &2's side:", CareerSide2), 3, 0);
    grid->addWidget(CareerSide2, 3, 1);
    grid->addWidget(BuddyLabel("&First season:", CareerFirstYear), 4, 0);
    grid->addWidget(CareerFirstYear, 4, 1);
    grid->addWidget(CareerStart, 5, 0, 1, 2);

    auto* kept = Named<QGroupBox>("CareerKept", QStringLiteral("Kept Careers"));
    auto* keptLayout = new QGridLayout(kept);
    keptLayout->addWidget(BuddyLabel("Kept &careers:", CareerList), 0, 0, 1, 2);
    keptLayout->addWidget(CareerList, 1, 0, 1, 2);
    keptLayout->addWidget(CareerContinue, 2, 0);
    keptLayout->addWidget(CareerDelete, 2, 1);
    CareerList->setMinimumHeight(90);

    auto* top = new QHBoxLayout;
    top->addWidget(setup, 1);
    top->addWidget(kept, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {CareerResume, CareerPick, CareerPlay, CareerWatch, CareerSimulate, CareerRestOfSeason,
          CareerNextSeason, CareerRankings, CareerAlmanack, CareerFame, CareerMainMenu}) {
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(heading);
    layout->addLayout(top);
    layout->addWidget(Status);
    layout->addWidget(CareerHeading);
    layout->addWidget(BuddyLabel("&This season:", CareerSeason));
    // The season's text is the one row with a stretch, so it takes the extra height when the
    // window grows.
    layout->addWidget(CareerSeason, 1);
    layout->addWidget(CareerNext);
    layout->addWidget(CareerProgress);
    layout->addLayout(buttons);
    resize(900, 700);
}

void CareerWindow::ConnectControls()
{
    connect(CareerPlayers, &QComboBox::currentIndexChanged, this, [this] { PlayersChange(); });
    connect(CareerStart, &QPushButton::clicked, this, &CareerWindow::StartClick);
    connect(CareerContinue, &QPushButton::clicked, this, &CareerWindow::ContinueClick);
    // Enter or a double click on a kept career does what Continue does; the item passed along is
    // ignored, as ContinueClick reads the list's current one.
    connect(CareerList, &QListWidget::itemActivated, this, [this] { ContinueClick(); });
    connect(CareerDelete, &QPushButton::clicked, this, &CareerWindow::DeleteClick);
    connect(CareerResume, &QPushButton::clicked, this, &CareerWindow::ResumeClick);
    connect(CareerPlay, &QPushButton::clicked, this, &CareerWindow::PlayClick);
    connect(CareerWatch, &QPushButton::clicked, this, &CareerWindow::WatchClick);
    connect(CareerSimulate, &QPushButton::clicked, this, &CareerWindow::SimulateClick);
    connect(CareerRestOfSeason, &QPushButton::clicked, this, &CareerWindow::RestOfSeasonClick);
    connect(CareerNextSeason, &QPushButton::clicked, this, &CareerWindow::NextSeasonClick);
    connect(CareerRankings, &QPushButton::clicked, this, &CareerWindow::RankingsClick);
    connect(CareerAlmanack, &QPushButton::clicked, this, &CareerWindow::AlmanackClick);
    connect(CareerPick, &QPushButton::clicked, this, &CareerWindow::PickClick);
    connect(CareerFame, &QPushButton::clicked, this, &CareerWindow::FameClick);
    connect(CareerMainMenu, &QPushButton::clicked, this, &CareerWindow::MainMenuClick);
    connect(slices_, &QTimer::timeout, this, &CareerWindow::SimulateSlice);
}

void CareerWindow::showEvent(QShowEvent* event)
{
    GameWindow::showEvent(event);
    // The list is read from disk at the first show the program itself asks for. Spontaneous shows
    // come from the window system, such as a return from being minimised. Render follows because
    // Continue and Delete depend on the list's count.
    if (!loaded_ && !event->spontaneous()) {
        loaded_ = true;
        ListCareers();
        Render();
    }
}

// The timer doubles as the flag: it runs exactly from RestOfSeasonClick's start to SimulateSlice's
// stop, so there is no second state to keep in step.
bool CareerWindow::Simulating() const
{
    return slices_->isActive();
}

void CareerWindow::PlayersChange()
{
    // Index 1 is "Two". StartClick makes the same test, so a side left in the disabled box is not
    // counted.
    CareerSide2->setEnabled(CareerPlayers->currentIndex() == 1);
}

// The folder follows from name_, so name_ has to change together with career_; otherwise a save
// would go to another career's folder.
std::filesystem::path CareerWindow::CareerFolder() const
{
    return CareerFolderOf(folder_, name_);
}

void CareerWindow::ListCareers()
{
    CareerList->clear();
    for (const std::string& name : CareerNames(folder_)) {
        CareerList->addItem(ToQt(name));
    }
    // Rebuilding the list loses the selection. The first row is chosen so that Continue and
    // Delete, which Render enables by the count alone, have an item to act on.
    if (CareerList->count() > 0) {
        CareerList->setCurrentRow(0);
    }
}

void CareerWindow::StartClick()
{
    RunHandler(this, [this] {
        CareerSetup setup;
        setup.Name = FromQt(CareerName->text());
        setup.PlayerSides.push_back(CareerSide1->currentIndex());
        if (CareerPlayers->currentIndex() == 1) {
            setup.PlayerSides.push_back(CareerSide2->currentIndex());
        }
        setup.FirstYear = CareerFirstYear->value();
        // The new career is made in a local first: if StartCareer throws, the career open until
        // now stays open with its name and its kept match.
        CareerSeasons made = StartCareer(folder_, setup, clock_.MillisecondsOfDay());
        career_ = std::move(made);
        kept_.reset();
        name_ = setup.Name;
        Status->setText(QStringLiteral("The career ") + ToQt(name_) + QStringLiteral(" begins."));
        ListCareers();
    });
    Render();
}

void CareerWindow::ContinueClick()
{
    if (CareerList->currentItem() != nullptr) {
        Open(FromQt(CareerList->currentItem()->text()));
    }
}

void CareerWindow::Open(const std::string& name)
{
    // Damage is gathered outside the handler and shown last, once the window already shows the
    // opened career behind the box.
    std::string damage;
    RunHandler(this, [this, &name, &damage] {
        // Nothing of the open career is replaced until the load has succeeded and found a career.
        CareerOnDisk disk = LoadCareer(CareerFolderOf(folder_, name));
        if (!disk.Held) {
            throw Error("The career " + name + " is no longer kept");
        }
        career_ = std::move(disk.Held);
        kept_ = std::move(disk.Kept);
        name_ = name;
        // A damaged kept match or pick does not stop the career from opening. Each message is
        // told, with a blank line between the two when both are there.
        for (const std::string& what : {disk.KeptDamage, disk.PickDamage}) {
            if (!what.empty()) {
                damage += (damage.empty() ? "" : "\n\n") + what;
            }
        }
        Status->setText(QStringLiteral("The career ") + ToQt(name_) + QStringLiteral(" goes on."));
    });
    // The list is read again even after a failure, so a career that has gone from the disk drops
    // out of it.
    ListCareers();
    Render();
    if (!damage.empty()) {
        ShowErrorBox(this, ToQt(damage));
    }
}

bool CareerWindow::ConfirmDelete(const QString& name)
{
    MessageQuestion question;
    question.Name = QStringLiteral("DeleteCareerBox");
    question.Icon = QMessageBox::Warning;
    question.Caption = QStringLiteral("Delete the Career?");
    question.Text = QStringLiteral(
                        "Delete the career %1 with every season it has played? It "
                        "cannot be brought back; its matches stay in the history.")
                        .arg(name);
    question.Buttons = QMessageBox::Yes | QMessageBox::No;
    question.ButtonTexts = {{QMessageBox::Yes, QStringLiteral("&Delete It")},
                            {QMessageBox::No, QStringLiteral("&Keep It")}};
    // Both the default button and Escape keep the career, so deleting takes a deliberate choice.
    question.Default = QMessageBox::No;
    question.Escape = QMessageBox::No;
    return Prompts().Ask(this, question) == QMessageBox::Yes;
}

void CareerWindow::DeleteClick()
{
    // Render disables the button while a season is simulated; the test here also covers a match
    // that is out, whose result still has to be saved in a career's folder.
    if (CareerList->currentItem() == nullptr || Simulating() || MatchOut()) {
        return;
    }
    const QString name = CareerList->currentItem()->text();
    if (!ConfirmDelete(name)) {
        return;
    }
    RunHandler(this, [this, &name] {
        DeleteCareer(folder_, FromQt(name));
        // If the deleted career is the open one, its name, seasons and kept match go together, so
        // that no later save from this window writes it back.
        if (FromQt(name) == name_) {
            career_.reset();
            kept_.reset();
            name_.clear();
        }
        Status->setText(QStringLiteral("The career ") + name + QStringLiteral(" is deleted."));
    });
    ListCareers();
    Render();
}

void CareerWindow::MatchCompleted(SeasonFixtureRef ref, const Match& match)
{
    // A null last argument saves the career without a part-way match. Passing kept_ whenever there
    // is one keeps an ordinary save from dropping it out of the file.
    SaveCareer(CareerFolder(), *career_, kept_ ? &*kept_ : nullptr);
    // Saved first: a history that cannot be written is reported, and the career has the result
    // all the same.
    HistoryKeeper history(HistoryFileIn(folder_));
    KeepCareerMatch(history, match, *career_, ref);
}

// The matches before the player's next fixture, then that one.
void CareerWindow::SimulateClick()
{
    // Whatever match was offered before is forgotten first, so its fixture cannot be mistaken for
    // one still to come back.
    DropUnstartedMatch();
    RunHandler(this, [this] {
        // A match kept part-way has to be resumed before the season can move on, so nothing is
        // simulated past it.
        if (!career_ || kept_) {
            return;
        }
        const SquadDirectory squads(folder_);
        // Called after each match, so if a later one fails, those before it are already saved.
        const auto completed = [this](SeasonFixtureRef ref, const Match& match) {
            MatchCompleted(ref, match);
        };
        SimulateToPlayerFixture(*career_, squads, completed);
        // The fixture is noted before it is simulated: afterwards NextFixture would name a later
        // one, and the save and the status line need this one.
        if (const std::optional<SeasonFixtureRef> next = career_->NextFixture()) {
            const Match match = SimulateNextFixture(*career_, squads);
            MatchCompleted(*next, match);
            Status->setText(
                ToQt(career_->Heading(*next) + ": " +
                     career_->Events()[static_cast<std::size_t>(next->Event)].ResultLine(
                         next->Fixture)));
        }
    });
    Render();
}

// Simulates and saves the matches before the player's next fixture, then answers with that
// fixture, or with nothing when the season holds no more of them. The caller must have a career
// open.
std::optional<SeasonFixtureRef> CareerWindow::ReachPlayerFixture()
{
    const SquadDirectory squads(folder_);
    SimulateToPlayerFixture(*career_, squads, [this](SeasonFixtureRef ref, const Match& match) {
        MatchCompleted(ref, match);
    });
    const std::optional<SeasonFixtureRef> next = career_->NextFixture();
    if (next && career_->IsPlayerFixture(*next)) {
        return next;
    }
    return std::nullopt;
}

void CareerWindow::PlayClick()
{
    // One player takes part; OpenMatch raises this to two when both sides of the fixture belong to
    // players.
    OpenMatch(1);
}

void CareerWindow::WatchClick()
{
    // With no player, the match's context is marked as watched.
    OpenMatch(0);
}

// The player's fixture goes to the match window as a friendly configured with its sides and
// conditions, after the matches before it are simulated. With one player his side is the home
// side of the window, whichever way round the fixture lists it; two players' sides meeting play
// a two-player match.
void CareerWindow::OpenMatch(int playerCount)
{
    DropUnstartedMatch();
    RunHandler(this, [this, playerCount] {
        if (!career_ || kept_) {
            return;
        }
        // The matches simulated on the way stay played and saved, even if the toss is cancelled
        // afterwards.
        const std::optional<SeasonFixtureRef> ref = ReachPlayerFixture();
        if (!ref) {
            return;
        }
        const Fixture& f = career_->FixtureAt(*ref);
        int players = playerCount;
        if (players == 1 && career_->IsPlayerSide(f.Teams[0]) &&
            career_->IsPlayerSide(f.Teams[1])) {
            players = 2;
        }
        // With one player whose side is listed second, matchHome is kAway: Teams[1] becomes the
        // window's home side and Teams[0] its away side. For a watched match or two players the
        // fixture's own order stands.
        const int matchHome = players == 1 && !career_->IsPlayerSide(f.Teams[0]) ? kAway : kHome;
        FriendlyConfiguration configuration;
        configuration.SetSelections({f.Teams[static_cast<std::size_t>(matchHome)],
                                     f.Teams[static_cast<std::size_t>(Other(matchHome))], f.Venue,
                                     f.Weather, f.Season, players});
        const PlayMatchOutcome outcome = configuration.HandOverToMatch(match_, rng_, toss_);
        // Set after the hand-over, which is given toss_ as well, so that the career's own toss is
        // the one that stands.
        toss_.Players = CareerToss(*career_, *ref, matchHome);
        // Set once the hand-over has succeeded and before the signals below, since FixtureOutlets,
        // Keep and MatchClosed depend on it when the match window answers.
        matchRef_ = ref;
        matchHome_ = matchHome;
        MatchContext context = CareerMatchContext(*career_, *ref, matchHome, players == 0);
        // The career's players take the field, not the squad files'.
        context.Squads = CareerMatchSquads(career_->People());
        emit matchRequested(context);
        // The toss opens over this window, which goes when the match starts; cancelled, the
        // toss leaves the player here.
        if (outcome.Next == NextWindow::CoinToss) {
            emit tossRequested();
        } else {
            hide();
            emit venueRequested();
        }
    });
    Render();
}

// A toss cancelled leaves a match that never started: it is forgotten when the player moves on
// from here.
void CareerWindow::DropUnstartedMatch()
{
    matchRef_.reset();
}

// Saved first: a history that cannot be written is reported, and the career has the result all
// the same. A save that fails leaves the record waiting for the Retry that saves.
MatchOutlets CareerWindow::FixtureOutlets(MatchOutlets base)
{
    // Copied into the callback, which must still name this fixture after MatchClosed has cleared
    // matchRef_. A match must be out when this is called.
    const SeasonFixtureRef ref = *matchRef_;
    // The history is opened when the record is due: a Retry comes after the completion's own
    // history keeper has gone.
    base.Result = [this, ref](int, const FixtureResult&, const MatchRecord* record) {
        // The result enters the career here, once. A Retry repeats just the save, so it cannot
        // count the match twice.
        RecordPlayedFixture(*career_, ref, match_, matchHome_, SquadDirectory(folder_));
        afterSave_ = nullptr;
        if (record != nullptr) {
            // The record is copied, as the pointer need not stay valid until a Retry some time
            // later.
            afterSave_ = [this, kept = *record] {
                HistoryKeeper history(HistoryFileIn(folder_));
                history.Outlet()(kept);
            };
        }
        // Set before the attempt, so that a save that throws leaves the mark standing and the work
        // still due.
        unsaved_ = true;
        SaveUnsaved();
    };
    return base;
}

void CareerWindow::Keep(const MatchCheckpoint& checkpoint)
{
    // The match left part-way becomes kept_, tied to its event, and goes into the file with the
    // career. It has no result yet, so any history step left from before is dropped.
    kept_ = KeptFromWindow(*career_, matchRef_->Event, checkpoint);
    afterSave_ = nullptr;
    unsaved_ = true;
    SaveUnsaved();
}

void CareerWindow::SaveUnsaved()
{
    SaveCareer(CareerFolder(), *career_, kept_ ? &*kept_ : nullptr);
    // Reached only when the career has been written. The history step is then taken out of
    // afterSave_ before it runs, so if it throws, it is not run again by a later save.
    unsaved_ = false;
    if (const std::function<void()> keep = std::exchange(afterSave_, nullptr)) {
        keep();
    }
}

void CareerWindow::MatchClosed(FixtureClose close)
{
    if (!matchRef_) {
        return;
    }
    const SeasonFixtureRef ref = *matchRef_;
    // Cleared before anything that can fail, so the match no longer counts as out even if the save
    // below throws.
    matchRef_.reset();
    RunHandler(this, [this, ref, close] {
        if (close == FixtureClose::LeftUncounted) {
            // A resumed match left again before its end leaves the file without it.
            kept_.reset();
            SaveCareer(CareerFolder(), *career_);
        }
        // For a match left part-way there is a text to show; otherwise the status line gives the
        // fixture's result.
        const std::optional<QString> left = LeftPartWayText(close);
        Status->setText(
            left ? *left
                 : ToQt(career_->Heading(ref) + ": " +
                        career_->Events()[static_cast<std::size_t>(ref.Event)].ResultLine(
                            ref.Fixture)));
    });
    Render();
}

void CareerWindow::ResumeClick()
{
    DropUnstartedMatch();
    RunHandler(this, [this] {
        if (!kept_) {
            return;
        }
        // Taken out of kept_, since the match is now under way again: the next save leaves it out
        // of the file unless Keep has put a newer state in its place. Until then the file still
        // holds the old one.
        const KeptCareerMatch kept = *std::exchange(kept_, std::nullopt);
        // Both must be set before ResumeKeptMatch, whose callback reads matchRef_ to build the
        // context.
        matchRef_ = SeasonFixtureRef{kept.Event, kept.Checkpoint.Fixture};
        matchHome_ = kept.Checkpoint.MatchHome;
        ResumeKeptMatch(
            this, kept.Checkpoint,
            [this](const MatchCheckpoint& match, bool watched) {
                return CareerMatchContext(*career_, *matchRef_, match.MatchHome, watched);
            },
            [this](const MatchContext& context, const MatchCheckpoint& match) {
                emit resumeRequested(context, match);
            });
    });
}

void CareerWindow::RestOfSeasonClick()
{
    DropUnstartedMatch();
    if (!career_ || kept_ || Simulating() || !career_->NextFixture()) {
        return;
    }
    const SeasonSummary sofar = career_->Summary();
    // The matches still to come, as far as the calendar knows them now: a series that is won
    // early ends sooner, so the bar may jump at its end.
    int left = 0;
    for (const Competition& event : career_->Events()) {
        for (const Fixture& f : event.Fixtures()) {
            left += f.Status == Fixture::Ready || f.Status == Fixture::Waiting ? 1 : 0;
        }
    }
    // With 30 matches played and 12 to come, the bar runs from 0 to 42 and starts at 30. If a
    // series then ends one match early, 41 are played and SimulateSlice still fills the bar to 42.
    sliceTotal_ = sofar.Matches + left;
    CareerProgress->setRange(0, sliceTotal_);
    CareerProgress->setValue(sofar.Matches);
    // Started before Render, which reads the timer to disable the buttons that must not be used
    // meanwhile.
    slices_->start();
    Render();
}

void CareerWindow::SimulateSlice()
{
    // Cleared by the handler's last line alone, so an exception anywhere in the slice leaves it
    // set.
    bool failed = true;
    RunHandler(this, [this, &failed] {
        const SquadDirectory squads(folder_);
        for (int i = 0; i < kSliceMatches; ++i) {
            const std::optional<SeasonFixtureRef> next = career_->NextFixture();
            if (!next) {
                break;
            }
            const Match match = SimulateNextFixture(*career_, squads);
            MatchCompleted(*next, match);
        }
        failed = false;
    });
    // Qt ignores a value beyond the bar's range, so the count is capped at the total.
    CareerProgress->setValue(std::min(career_->Summary().Matches, sliceTotal_));
    // A failure ends the run as well: left running, the timer would try again at once and could
    // raise the same error over and over.
    if (failed || !career_->NextFixture()) {
        // Stopped before Render, so that the buttons come back. The signal afterwards is sent on a
        // failure too, and does not by itself mean that the season is over.
        slices_->stop();
        CareerProgress->setValue(sliceTotal_);
        if (!failed) {
            Status->setText(QStringLiteral("The season ") + QString::number(career_->Year()) +
                            QStringLiteral(" is played out: Next Season begins the next."));
        }
        Render();
        emit seasonSimulated();
        return;
    }
    CareerSeason->setPlainText(ToQt(SeasonListText(*career_)));
}

void CareerWindow::NextSeasonClick()
{
    RunHandler(this, [this] {
        if (!career_ || !career_->SeasonOver()) {
            return;
        }
        // The summary returned is of the season just closed; career_ has moved on by then, so the
        // news is told from the summary, while the picks that fell are read from the career.
        const SeasonSummary season = CloseSeason(CareerFolder(), *career_);
        const std::vector<int> order = RankingOrder(season.Final);
        Status->setText(
            QStringLiteral("Season ") + QString::number(season.Year) + QStringLiteral(" closed: ") +
            TeamText(order.front()) + QStringLiteral(" top the rankings") +
            (season.WorldCupChampion ? QStringLiteral(", ") + TeamText(*season.WorldCupChampion) +
                                           QStringLiteral(" are world champions")
                                     : QString()) +
            QLatin1Char('.') + FallenPicksText(career_->People().FallenPicks));
    });
    CareerProgress->setRange(0, 1);
    CareerProgress->setValue(0);
    Render();
}

void CareerWindow::AlmanackClick()
{
    RunHandler(this, [this] {
        if (!career_) {
            return;
        }
        SeasonsOnDisk seasons = LoadSeasons(CareerFolder(), *career_);
        // Damaged seasons do not keep the almanack from opening; the first damage is told on the
        // status line.
        if (!seasons.Damage.empty()) {
            Status->setText(ToQt(seasons.Damage.front()));
        }
        const CareerPeople& people = career_->People();
        // The view is filled by position, so the order here must follow the fields of
        // AlmanackView. A career without pools gets no player pages, as KnownPlayerPages reads the
        // pools.
        emit almanackRequested(
            {name_,
             std::move(seasons.Seasons),
             folder_,
             people.Pools ? KnownPlayerPages(people) : std::vector<PlayerPageView>{},
             {name_, HallOfFame(people.Careers)}});
    });
}

// With two players, either may pick his side's five at any time: the box offers first the side
// of the next fixture (the home side's, when both play in it).
std::optional<int> CareerWindow::SideToPick(const Fixture& next)
{
    const std::vector<int>& sides = career_->Setup().PlayerSides;
    // Relies on the fixture having at least one player's side: if the first is not one, the second
    // is taken to be.
    const int playing = career_->IsPlayerSide(next.Teams[0]) ? next.Teams[0] : next.Teams[1];
    if (sides.size() < 2) {
        return playing;
    }
    MessageQuestion question;
    question.Name = QStringLiteral("PickSideBox");
    question.Icon = QMessageBox::Question;
    question.Caption = QStringLiteral("Pick the Five");
    question.Text = QStringLiteral("Whose side's five are you picking?");
    question.Buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // Yes and No merely stand for the two players here; their texts carry the sides, and the
    // answer is turned back into a team index below.
    question.ButtonTexts = {{QMessageBox::Yes, QStringLiteral("Player &1: ") + TeamText(sides[0])},
                            {QMessageBox::No, QStringLiteral("Player &2: ") + TeamText(sides[1])},
                            {QMessageBox::Cancel, QStringLiteral("Cancel")}};
    question.Default = playing == sides[1] ? QMessageBox::No : QMessageBox::Yes;
    question.Escape = QMessageBox::Cancel;
    switch (Prompts().Ask(this, question)) {
        case QMessageBox::Yes:
            return sides[0];
        case QMessageBox::No:
            return sides[1];
        default:
            return std::nullopt;
    }
}

void CareerWindow::PickClick()
{
    RunHandler(this, [this] {
        // The fixture ahead is looked up without simulating up to it, so a pick can be made before
        // the matches in between are played.
        const std::optional<SeasonFixtureRef> mine = career_ ? PlayerFixtureAhead() : std::nullopt;
        if (!mine || !career_->People().Pools) {
            return;
        }
        const std::optional<int> side = SideToPick(career_->FixtureAt(*mine));
        if (!side) {
            return;
        }
        const int team = *side;
        const CareerPeople& people = career_->People();
        SelectionView view;
        view.Team = team;
        view.Pool = people.Pools->Pools[static_cast<std::size_t>(team)];
        view.Form = SeasonLinesOfPool(view.Pool, people.Season);
        view.ComputersPick = PickFive(view.Pool);
        view.Reasons = people.LastReasons;
        std::vector<PlayerLine> careers = people.Careers;
        AddSeason(careers, PlayersOf(people.Season));
        view.Career = LinesOfPool(view.Pool, careers);
        // An earlier pick is shown again; without one the window opens on the computer's five.
        view.Shown = people.Picks[static_cast<std::size_t>(team)].value_or(view.ComputersPick);
        // What was offered is remembered, as the selection window may stay open while the career
        // changes; SetPick compares both before it takes a five.
        offeredCareer_ = name_;
        offeredPool_ = view.Pool;
        emit selectionRequested(view);
    });
}

void CareerWindow::FameClick()
{
    if (career_) {
        emit fameRequested({name_, HallOfFame(career_->People().Careers)});
    }
}

void CareerWindow::SetPick(int team, const FiveOfPool& five)
{
    // The order of the tests matters: the career, its pools and the range of team are checked
    // before team is used as an index into the pools.
    if (!career_ || !career_->People().Pools || team < 0 || team >= kTeamCount ||
        !career_->IsPlayerSide(team) ||
        !IsFiveOfPool(career_->People().Pools->Pools[static_cast<std::size_t>(team)], five)) {
        return;
    }
    // The five was chosen from offeredPool_. If another career is open now or the side's pool
    // differs, the pick is turned down with a message and the earlier one stays.
    if (name_ != offeredCareer_ ||
        career_->People().Pools->Pools[static_cast<std::size_t>(team)] != offeredPool_) {
        Status->setText(QStringLiteral(
            "The side's pool has changed since the selection window opened: pick the five again."));
        return;
    }
    career_->People().Picks[static_cast<std::size_t>(team)] = five;
    // Kept at once, so that a game closed before the match still has it; a match kept part-way
    // (the selection window may have stayed open meanwhile) stays in the file.
    RunHandler(this, [this] { SaveCareer(CareerFolder(), *career_, kept_ ? &*kept_ : nullptr); });
}

void CareerWindow::RankingsClick()
{
    RunHandler(this, [this] {
        if (!career_) {
            return;
        }
        const SeasonsOnDisk seasons = LoadSeasons(CareerFolder(), *career_);
        RankingsView view;
        view.CareerName = name_;
        view.Year = career_->Year();
        // The first season has no last season to have moved from.
        const Ratings& before =
            career_->SeasonIndex() == 0 ? career_->CurrentRatings() : career_->LastSeasonRatings();
        // In the first season both arguments are the same ratings, so no side is shown as having
        // moved.
        view.Rows = RankingTable(career_->CurrentRatings(), before);
        // One line per team, in team order, so a line's place in the chart is its team index.
        for (int side = 0; side < kTeamCount; ++side) {
            view.Chart.push_back(RatingOverSeasons(seasons.Seasons, *career_, side));
        }
        if (!seasons.Damage.empty()) {
            Status->setText(ToQt(seasons.Damage.front()));
        }
        emit rankingsRequested(view);
    });
}

void CareerWindow::MainMenuClick()
{
    if (Simulating()) {
        return;
    }
    DropUnstartedMatch();
    RunHandler(this, [this] {
        emit mainMenuRequested();
        hide();
    });
}

// The earliest fixture of a player's side that the calendar already knows.
std::optional<SeasonFixtureRef> CareerWindow::PlayerFixtureAhead() const
{
    std::optional<SeasonFixtureRef> mine;
    for (std::size_t e = 0; e < career_->Events().size(); ++e) {
        // Only the current round of each event is searched, as later rounds may not have their
        // sides settled.
        for (const int fixture : career_->Events()[e].CurrentRound()) {
            const SeasonFixtureRef ref{static_cast<int>(e), fixture};
            // The strict comparison gives a tie to the earlier event: with season rounds 5, 3 and
            // 3 in events 0, 1 and 2, event 1's fixture is chosen.
            if (career_->IsPlayerFixture(ref) &&
                (!mine || career_->SeasonRound(ref) < career_->SeasonRound(*mine))) {
                mine = ref;
            }
        }
    }
    return mine;
}

// Brings the window into line with career_, kept_ and the timer. It changes none of them, so it
// can be called after any handler, whether that succeeded or not.
void CareerWindow::Render()
{
    const bool under = career_.has_value();
    const bool busy = Simulating();
    CareerStart->setEnabled(!busy);
    CareerContinue->setEnabled(!busy && CareerList->count() > 0);
    CareerDelete->setEnabled(!busy && CareerList->count() > 0);
    // Without a career the test of under ends the expression, so career_ is not read while empty;
    // the lines below lean on the same order.
    const bool more = under && career_->NextFixture().has_value();
    const bool kept = kept_.has_value();
    const std::optional<SeasonFixtureRef> mine =
        under && !kept ? PlayerFixtureAhead() : std::nullopt;
    OfferResume(CareerResume, kept, !busy);
    // Play and Watch need a player's fixture ahead, while the two simulate buttons need just some
    // match left, so a season whose player sides are finished can still be played out.
    for (QPushButton* button : {CareerPlay, CareerWatch}) {
        button->setEnabled(!busy && mine.has_value());
    }
    CareerSimulate->setEnabled(!busy && !kept && more);
    CareerRestOfSeason->setEnabled(!busy && !kept && more);
    CareerNextSeason->setEnabled(!busy && under && career_->SeasonOver());
    // Rankings, almanack and Hall of Fame stay open to the player during a simulation, as they
    // read the career and do not move it on.
    CareerRankings->setEnabled(under);
    CareerAlmanack->setEnabled(under);
    CareerFame->setEnabled(under);
    CareerPick->setEnabled(!busy && !kept && under && career_->People().Pools &&
                           PlayerFixtureAhead().has_value());
    CareerMainMenu->setEnabled(!busy);
    if (!under) {
        CareerHeading->setText(QStringLiteral("No career under way"));
        CareerSeason->setPlainText(
            QStringLiteral("Start a new career, or continue one of those kept."));
        CareerNext->clear();
        return;
    }
    setWindowTitle(QStringLiteral("Tidewick 2002 - Career ") + ToQt(name_));
    CareerHeading->setText(
        ToQt(name_) + QStringLiteral(", season ") + QString::number(career_->Year()) +
        (career_->HasWorldCup() ? QStringLiteral(", a World Cup year") : QString()));
    CareerSeason->setPlainText(ToQt(SeasonListText(*career_)));
    // The cases are tried in order: a kept match comes first because it blocks the rest, then a
    // finished season, then one without further player fixtures. Past them mine holds a fixture
    // and can be read.
    if (kept) {
        CareerNext->setText(KeptMatchLine(
            career_->Heading({kept_->Event, kept_->Checkpoint.Fixture}), kept_->Checkpoint.State));
        return;
    }
    if (career_->SeasonOver()) {
        CareerNext->setText(QStringLiteral("The season is over: Next Season begins ") +
                            QString::number(career_->Year() + 1) + QLatin1Char('.'));
        return;
    }
    if (!mine) {
        CareerNext->setText(QStringLiteral(
            "Your sides have no more matches this season: Simulate the Season's Rest plays the "
            "others."));
        return;
    }
    const Fixture& f = career_->FixtureAt(*mine);
    CareerNext->setText(ToQt(career_->Heading(*mine)) + QStringLiteral(": ") +
                        TeamText(f.Teams[0]) + QStringLiteral(" v ") + TeamText(f.Teams[1]) +
                        QStringLiteral(". Play, Watch or Simulate: the matches before it are "
                                       "simulated first."));
}

}  // namespace tidewick
