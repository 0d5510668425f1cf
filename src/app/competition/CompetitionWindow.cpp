/*
 * Sets up a competition, shows how it stands and moves it on, with the competition itself held by
 * the keeper. The controls are read into a set-up to start one; Render then refills the panels
 * from the keeper's state, after a start, a redraw, a simulation or a match's closing. Play,
 * Watch, Simulate, Next Round and Resume first take in what another game on the folder has done,
 * and go no further if there was something. Matches played or watched leave by signal with their
 * context, and MatchClosed is the way back; simulated ones are finished here.
 */
#include "app/competition/CompetitionWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

#include <array>
#include <string>
#include <utility>

#include "app/competition/BracketView.h"
#include "app/match/KeptMatchPath.h"
#include "core/common/Error.h"
#include "core/common/Random.h"
#include "core/competition/Bracket.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/CompetitionTable.h"
#include "core/competition/CompetitionToss.h"
#include "core/competition/NextFixture.h"
#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/SquadFile.h"
#include "core/setup/TossState.h"
#include "gui/DialogSize.h"
#include "gui/ErrorBox.h"
#include "gui/Prompter.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

// A negative number stands for a side without a name to show and is written as a question mark;
// other numbers must be valid indexes into TeamList.
QString TeamText(int team)
{
    return team < 0 ? QStringLiteral("?")
                    : ToQt(std::string(TeamList[static_cast<std::size_t>(team)]));
}

// The fixed-width type and the lack of wrapping keep columns of text in line. LayOut turns
// wrapping on again for the fixtures.
QPlainTextEdit* View(const char* name)
{
    auto* view = Named<QPlainTextEdit>(name);
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read with the arrow keys; Tab goes on to the next control.
    view->setTabChangesFocus(true);
    return view;
}

// The ampersand in the text makes an Alt key that goes to the buddy, which a list or box has no
// caption of its own to carry.
QLabel* BuddyLabel(const char* text, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

CompetitionWindow::CompetitionWindow(CompetitionKeeper& competitions, Clock& clock, Match& match,
                                     Random& rng, TossState& toss)
    : GameWindow(Frame::Sizeable),
      competitions_(competitions),
      clock_(clock),
      match_(match),
      rng_(rng),
      toss_(toss)
{
    setObjectName(QStringLiteral("CompForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Competition"));
    // The controls are filled before they are connected, so filling them runs no handler.
    // FormatChange and PlayersChange are therefore called by hand to enable the right boxes for
    // the opening choices. Loading waits for showEvent.
    CreateControls();
    LayOut();
    ConnectControls();
    FormatChange();
    PlayersChange();
    Render();
}

void CompetitionWindow::CreateControls()
{
    Status = Named<QLabel>("CompStatus");
    Status->setWordWrap(true);
    CompFormat = Named<QComboBox>("CompFormat");
    // Added in the order of Formats(), because ChosenFormat and ShowSetup treat the box's index as
    // a position in that list.
    for (const CompetitionFormat* format : Formats()) {
        CompFormat->addItem(ToQt(std::string(format->Rules().Name)));
    }
    CompSides = Named<QListWidget>("CompSides");
    // A row's number is its team's number: SetupFromControls puts the row itself into the set-up.
    for (const std::string_view team : TeamList) {
        auto* item = new QListWidgetItem(ToQt(std::string(team)), CompSides);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
    CompLegs = Named<QComboBox>("CompLegs");
    CompLegs->addItems({QStringLiteral("Once"), QStringLiteral("Twice, home and away")});
    CompBestOf = Named<QComboBox>("CompBestOf");
    // The index stands for 3 + 2 * index, so 0, 1 and 2 mean 3, 5 and 7. SetupFromControls and
    // ShowSetup do this sum in opposite directions, and an entry that breaks the steps of two
    // would upset both.
    CompBestOf->addItems({QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")});
    CompPlayers = Named<QComboBox>("CompPlayers");
    // Here the index is the number of players itself, and code elsewhere compares it with 1 and 2.
    CompPlayers->addItems(
        {QStringLiteral("None: watch"), QStringLiteral("One"), QStringLiteral("Two")});
    CompPlayers->setCurrentIndex(1);
    CompSide1 = Named<QComboBox>("CompSide1");
    CompSide2 = Named<QComboBox>("CompSide2");
    for (QComboBox* side : {CompSide1, CompSide2}) {
        for (const std::string_view team : TeamList) {
            side->addItem(ToQt(std::string(team)));
        }
    }
    CompSide1->setCurrentIndex(4);  // England
    CompSide2->setCurrentIndex(0);  // Australia
    CompStart = Named<QPushButton>("CompStart", QStringLiteral("&Start"));
    CompRedraw = Named<QPushButton>("CompRedraw", QStringLiteral("Re&draw"));
    CompTable = View("CompTable");
    CompBracket = new BracketView;
    CompFixtures = View("CompFixtures");
    CompLeaders = View("CompLeaders");
    // The scroll bars are read out under the name of what they scroll.
    const std::array<std::pair<QAbstractScrollArea*, const char*>, 4> scrolled{{
        {CompSides, "Sides"},
        {CompTable, "Tables and knock-outs"},
        {CompFixtures, "Fixtures and results"},
        {CompLeaders, "Leaders"},
    }};
    // Both bars of each view are named, even where one seldom appears.
    for (const auto& [area, name] : scrolled) {
        area->verticalScrollBar()->setAccessibleName(QString::fromLatin1(name) +
                                                     QStringLiteral(", scroll up and down"));
        area->horizontalScrollBar()->setAccessibleName(QString::fromLatin1(name) +
                                                       QStringLiteral(", scroll across"));
    }
    CompNext = Named<QLabel>("CompNext");
    CompNext->setWordWrap(true);
    CompPlay = Named<QPushButton>("CompPlay", QStringLiteral("&Play"));
    CompWatch = Named<QPushButton>("CompWatch", QStringLiteral("&Watch"));
    CompSimulate = Named<QPushButton>("CompSimulate", QStringLiteral("Si&mulate"));
    CompResume = Named<QPushButton>("CompResume", QStringLiteral("&Resume Match"));
    CompNextRound = Named<QPushButton>("CompNextRound", QStringLiteral("&Next Round"));
    CompMainMenu = Named<QPushButton>("CompMainMenu", QStringLiteral("Main M&enu"));
    SetCancelButton(CompMainMenu);
}

// Three columns, so that a laptop's screen holds it all: the set-up and the leaders; the tables,
// every World Cup group at once; the fixtures, wrapped to their column, over the bracket.
void CompetitionWindow::LayOut()
{
    auto* heading = new QLabel(QStringLiteral("Competition"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 24));
    heading->setAlignment(Qt::AlignCenter);

    auto* setup = Named<QGroupBox>("CompSetup", QStringLiteral("New Competition"));
    auto* grid = new QGridLayout(setup);
    grid->addWidget(BuddyLabel("&Format:", CompFormat), 0, 0);
    grid->addWidget(CompFormat, 0, 1);
    grid->addWidget(BuddyLabel("&Legs:", CompLegs), 1, 0);
    grid->addWidget(CompLegs, 1, 1);
    grid->addWidget(BuddyLabel("&Best of:", CompBestOf), 2, 0);
    grid->addWidget(CompBestOf, 2, 1);
    grid->addWidget(BuddyLabel("Pla&yers:", CompPlayers), 3, 0);
    grid->addWidget(CompPlayers, 3, 1);
    grid->addWidget(BuddyLabel("Player &1's side:", CompSide1), 4, 0);
    grid->addWidget(CompSide1, 4, 1);
    grid->addWidget(BuddyLabel("Player &2's side:", CompSide2), 5, 0);
    grid->addWidget(CompSide2, 5, 1);
    grid->addWidget(BuddyLabel("S&ides:", CompSides), 0, 2);
    grid->addWidget(CompSides, 1, 2, 6, 1);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(CompStart);
    startRow->addWidget(CompRedraw);
    grid->addLayout(startRow, 6, 0, 1, 2);
    CompSides->setMinimumHeight(120);
    CompSides->setMaximumWidth(150);

    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(setup);
    left->addWidget(Status);
    left->addWidget(new QLabel(QStringLiteral("Leaders")));
    left->addWidget(CompLeaders, 1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(new QLabel(QStringLiteral("Tables and knock-outs")));
    middle->addWidget(CompTable, 1);
    // A World Cup's four tables, 31 lines, with no scrolling.
    CompTable->setMinimumWidth(
        CompTable->fontMetrics().horizontalAdvance(QString(53, QLatin1Char('0'))) + 24);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Fixtures and results")));
    // Replaces the NoWrap set in View: a long fixture line breaks at the column's edge, while the
    // tables keep their columns unbroken.
    CompFixtures->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CompFixtures->setMinimumWidth(360);
    right->addWidget(CompFixtures, 3);
    // The bracket keeps every label whole, scrolling across where its column is too narrow.
    bracketScroll_ = Named<QScrollArea>("CompBracketScroll");
    bracketScroll_->setWidget(CompBracket);
    // The bracket grows with the scroll area but not below the least width SetBracket gave it; at
    // that point the bar across appears.
    bracketScroll_->setWidgetResizable(true);
    // The bracket inside takes the focus itself, so the frame round it would only be a second stop
    // for Tab.
    bracketScroll_->setFocusPolicy(Qt::NoFocus);
    bracketScroll_->verticalScrollBar()->setAccessibleName(
        QStringLiteral("Knock-out bracket, scroll up and down"));
    bracketScroll_->horizontalScrollBar()->setAccessibleName(
        QStringLiteral("Knock-out bracket, scroll across"));
    right->addWidget(bracketScroll_, 2);

    auto* columns = new QHBoxLayout;
    // Only the right-hand column has a stretch, so it takes the spare width when the window grows.
    columns->addLayout(left, 0);
    columns->addLayout(middle, 0);
    columns->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {CompResume, CompPlay, CompWatch, CompSimulate, CompNextRound, CompMainMenu}) {
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addLayout(columns, 1);
    layout->addWidget(CompNext);
    layout->addLayout(buttons);
    resize(1240, 660);
}

// Called after CreateControls has filled the boxes, for the reason given in the constructor. The
// two lambdas drop the index the signal carries, as the handlers read the boxes themselves.
void CompetitionWindow::ConnectControls()
{
    connect(CompFormat, &QComboBox::currentIndexChanged, this, [this] { FormatChange(); });
    connect(CompPlayers, &QComboBox::currentIndexChanged, this, [this] { PlayersChange(); });
    connect(CompStart, &QPushButton::clicked, this, &CompetitionWindow::StartClick);
    connect(CompRedraw, &QPushButton::clicked, this, &CompetitionWindow::RedrawClick);
    connect(CompPlay, &QPushButton::clicked, this, &CompetitionWindow::PlayClick);
    connect(CompWatch, &QPushButton::clicked, this, &CompetitionWindow::WatchClick);
    connect(CompSimulate, &QPushButton::clicked, this, &CompetitionWindow::SimulateClick);
    connect(CompResume, &QPushButton::clicked, this, &CompetitionWindow::ResumeClick);
    connect(CompNextRound, &QPushButton::clicked, this, &CompetitionWindow::NextRoundClick);
    connect(CompMainMenu, &QPushButton::clicked, this, &CompetitionWindow::MainMenuClick);
}

// The competition under way is offered again at the first showing of a run.
void CompetitionWindow::showEvent(QShowEvent* event)
{
    GameWindow::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // does not count as a first showing. The flag is set before loading, so a load that fails is
    // not tried again at the next showing.
    if (!loaded_ && !event->spontaneous()) {
        loaded_ = true;
        std::string damage;
        RunHandler(this, [this, &damage] { damage = competitions_.Load(); });
        if (competitions_.Current()) {
            ShowSetup(competitions_.Current()->Setup());
        }
        Render();
        // Told last, so the window behind the message already shows what was loaded.
        if (!damage.empty()) {
            ShowErrorBox(this, ToQt(damage));
        }
    }
}

// Enables the choices the format takes and leaves the values of the disabled ones as they are. It
// runs on a change of format, at construction and at the end of ShowSetup.
void CompetitionWindow::FormatChange()
{
    const FormatRules& rules = ChosenFormat().Rules();
    CompLegs->setEnabled(rules.TakesLegs);
    CompBestOf->setEnabled(rules.TakesBestOf);
    CompSides->setEnabled(!rules.EverySide);
    if (rules.MaxSides == 2) {
        // A format of two sides: those of the players, or the first two ticked.
        int ticked = 0;
        for (int row = 0; row < CompSides->count(); ++row) {
            QListWidgetItem* item = CompSides->item(row);
            // The count goes up only for ticked rows, since the second test is not reached for the
            // others. With rows 0, 2 and 5 ticked, 0 and 2 stay and 5 is cleared. The ticks taken
            // away are not put back when a larger format is chosen again.
            if (item->checkState() == Qt::Checked && ++ticked > 2) {
                item->setCheckState(Qt::Unchecked);
            }
        }
    }
}

void CompetitionWindow::PlayersChange()
{
    CompSide1->setEnabled(CompPlayers->currentIndex() >= 1);
    CompSide2->setEnabled(CompPlayers->currentIndex() == 2);
}

// The set-up panel of a competition taken up again shows how it was set up, not the defaults.
void CompetitionWindow::ShowSetup(const CompetitionSetup& setup)
{
    const std::vector<const CompetitionFormat*>& formats = Formats();
    // Formats are found by address, so the set-up has to point at an entry of Formats() itself and
    // not at a copy.
    CompFormat->setCurrentIndex(static_cast<int>(
        std::find(formats.begin(), formats.end(), setup.Format) - formats.begin()));
    CompLegs->setCurrentIndex(std::clamp(setup.Legs - 1, 0, CompLegs->count() - 1));
    // Best of 5 gives (5 - 3) / 2 = 1, the second entry. Values outside the list are drawn in to
    // its nearest end, as are the legs above.
    CompBestOf->setCurrentIndex(std::clamp((setup.BestOf - 3) / 2, 0, CompBestOf->count() - 1));
    CompPlayers->setCurrentIndex(static_cast<int>(setup.PlayerSides.size()));
    const std::array<QComboBox*, 2> sides{CompSide1, CompSide2};
    for (std::size_t player = 0; player < setup.PlayerSides.size() && player < 2; ++player) {
        sides[player]->setCurrentIndex(setup.PlayerSides[player]);
    }
    for (int row = 0; row < CompSides->count(); ++row) {
        const bool in = std::find(setup.Sides.begin(), setup.Sides.end(), row) != setup.Sides.end();
        CompSides->item(row)->setCheckState(in ? Qt::Checked : Qt::Unchecked);
    }
    // Setting the format box may have run FormatChange already, but on the old ticks, and an index
    // that stays the same sends no signal at all. Both handlers are therefore run once more now
    // that the controls hold the whole set-up.
    FormatChange();
    PlayersChange();
}

// A box with nothing chosen counts as the first format. An index past the end throws, because at()
// checks it.
const CompetitionFormat& CompetitionWindow::ChosenFormat() const
{
    return *Formats().at(static_cast<std::size_t>(std::max(CompFormat->currentIndex(), 0)));
}

// Reads the controls without judging them; StartClick tests the result. A format for every side
// takes all rows, whatever their ticks. Legs and best-of are read even when their boxes are
// disabled, but a player's side only when there is such a player, so PlayerSides has as many
// entries as there are players.
CompetitionSetup CompetitionWindow::SetupFromControls() const
{
    CompetitionSetup setup;
    setup.Format = &ChosenFormat();
    for (int row = 0; row < CompSides->count(); ++row) {
        if (setup.Format->Rules().EverySide || CompSides->item(row)->checkState() == Qt::Checked) {
            setup.Sides.push_back(row);
        }
    }
    setup.Legs = CompLegs->currentIndex() + 1;
    setup.BestOf = 3 + 2 * CompBestOf->currentIndex();
    if (CompPlayers->currentIndex() >= 1) {
        setup.PlayerSides.push_back(CompSide1->currentIndex());
    }
    if (CompPlayers->currentIndex() == 2) {
        setup.PlayerSides.push_back(CompSide2->currentIndex());
    }
    return setup;
}

// A competition under way is not thrown away without a question; replaced, it is kept as the
// backup beside the new one.
void CompetitionWindow::StartClick()
{
    RunHandler(this, [this] {
        // A set-up that cannot stand says so before anything is asked about the one under way.
        const CompetitionSetup setup = SetupFromControls();
        // Read once, so the competition tried out here and the one started below are made from the
        // same set-up and the same time.
        const std::uint32_t startMs = clock_.MillisecondsOfDay();
        // Building it is the test; the object is not used again. A set-up refused by an exception
        // leaves the handler at this line, with the competition under way untouched.
        const Competition checked(setup, startMs);
        const std::optional<Competition>& current = competitions_.Current();
        // A finished competition is replaced without a question. Answering No leaves only the
        // lambda, so the Render below still runs.
        if (current && !current->Finished() && !ConfirmReplace()) {
            return;
        }
        // What the line said was of the competition replaced.
        Status->clear();
        Saving([this, &setup, startMs] { competitions_.StartNew(setup, startMs); });
    });
    Render();
}

// A change whose save fails says so naming the file, and Retry saves it again.
void CompetitionWindow::Saving(const std::function<void()>& change)
{
    // The last function saves what is still unsaved and does not repeat the change, so trying
    // again neither draws the fixtures anew nor simulates a match twice.
    RunSavingHandler(
        this, change, [this] { return competitions_.Unsaved(); },
        [this] { competitions_.SaveUnsaved(); });
}

// Needs a competition in the keeper, which StartClick has tested. Enter and Escape both mean No,
// so replacing takes a deliberate choice.
bool CompetitionWindow::ConfirmReplace()
{
    const std::string name(competitions_.Current()->Rules().Name);
    MessageQuestion question;
    question.Name = QStringLiteral("ReplaceCompetitionBox");
    question.Icon = QMessageBox::Warning;
    question.Caption = QStringLiteral("Replace the Competition?");
    question.Text =
        QStringLiteral(
            "A %1 is under way%2.\n\nStart a new competition in its place? The one "
            "under way is kept as %3 beside the new one's file.")
            .arg(ToQt(name),
                 competitions_.Kept() ? QStringLiteral(", with a match kept part-way") : QString(),
                 ToQt(std::string(kCompetitionBackupName)));
    question.Buttons = QMessageBox::Yes | QMessageBox::No;
    question.ButtonTexts = {{QMessageBox::Yes, QStringLiteral("&Start the New One")},
                            {QMessageBox::No, QStringLiteral("&Keep This One")}};
    question.Default = QMessageBox::No;
    question.Escape = QMessageBox::No;
    return Prompts().Ask(this, question) == QMessageBox::Yes;
}

// Render enables this button only for a format that may be redrawn and before the competition has
// started.
void CompetitionWindow::RedrawClick()
{
    Saving([this] { competitions_.Redraw(); });
    Render();
}

// Another game on the folder may have moved the competition on: it is shown as it now stands
// and the player chooses again.
bool CompetitionWindow::FollowedAnotherGame()
{
    // True tells the caller to drop the click, because it was aimed at a state no longer shown.
    bool followed = false;
    RunHandler(this, [this, &followed] { followed = competitions_.Refresh(); });
    if (followed) {
        // The other game may have played the final: its champion is news here too.
        Status->clear();
        Render();
        // Render writes to the status line only when it has a new outcome to tell. With the line
        // cleared beforehand, whatever stands in it now is that news, and it is put after the
        // notice instead of being lost under it.
        const QString news = Status->text();
        Status->setText(QStringLiteral("Another game on this folder has moved the competition "
                                       "on; it is shown as it now stands.") +
                        (news.isEmpty() ? QString() : QLatin1Char(' ') + news));
    }
    return followed;
}

// Empty without a competition, so a caller that finds a number here may use Current() without a
// further test. A kept match is not considered; Render looks at that first.
std::optional<int> CompetitionWindow::NextOfferedFixture() const
{
    const std::optional<Competition>& competition = competitions_.Current();
    if (!competition) {
        return std::nullopt;
    }
    return OfferedFixture(*competition);
}

void CompetitionWindow::PlayClick()
{
    if (FollowedAnotherGame()) {
        return;
    }
    const std::optional<int> fixture = NextOfferedFixture();
    const std::optional<Competition>& competition = competitions_.Current();
    // Tested on the state just refreshed, not on the button, which was enabled by an earlier
    // Render. The first test also guards the use of competition, since a fixture is offered only
    // when there is one.
    if (!fixture || !PlayableFixture(*competition, *fixture)) {
        return;
    }
    const Fixture& f = competition->Fixtures()[static_cast<std::size_t>(*fixture)];
    // Two players sit down only when both sides of the fixture are theirs. In a competition for
    // two, a match of one of them against a computer side is opened for one.
    const bool bothPlayers =
        competition->IsPlayerSide(f.Teams[0]) && competition->IsPlayerSide(f.Teams[1]);
    OpenMatch(bothPlayers ? 2 : 1);
}

void CompetitionWindow::WatchClick()
{
    // The order of the tests matters: the keeper is refreshed first, so the fixture is looked up
    // in the newest state.
    if (!FollowedAnotherGame() && NextOfferedFixture()) {
        OpenMatch(0);
    }
}

// The fixture goes to the match window configured as a friendly is, with its sides and
// conditions, and its context handed over with the request. With one player his side is the
// home side of the window, whichever way round the fixture lists it.
void CompetitionWindow::OpenMatch(int playerCount)
{
    // The caller must have made sure of a competition and an offered fixture, as both are used
    // here without a test. The player count is 0 for a match that is watched.
    RunHandler(this, [this, playerCount] {
        const Competition& c = *competitions_.Current();
        const int fixture = *NextOfferedFixture();
        const Fixture& f = c.Fixtures()[static_cast<std::size_t>(fixture)];
        // If the one player's side is second in the fixture, matchHome becomes kAway and that side
        // is passed first to the configuration. With no player or two, the fixture's own order
        // stands. The same value goes to the toss and the context, which must agree on who is who.
        const int matchHome = playerCount == 1 && !c.IsPlayerSide(f.Teams[0]) ? kAway : kHome;
        FriendlyConfiguration configuration;
        configuration.SetSelections({f.Teams[static_cast<std::size_t>(matchHome)],
                                     f.Teams[static_cast<std::size_t>(Other(matchHome))], f.Venue,
                                     f.Weather, f.Season, playerCount});
        const PlayMatchOutcome outcome = configuration.HandOverToMatch(match_, rng_, toss_);
        // Set after the hand-over, which is given the same toss state and could otherwise write
        // over it.
        toss_.Players = CompetitionToss(c, fixture, matchHome);
        matchOut_ = true;
        // Sent before the toss or venue request, so the context of the match is known by the time
        // the next window is asked for.
        emit matchRequested(FixtureContext(c, fixture, matchHome, playerCount == 0));
        // The toss opens over this window, which goes when the match starts; cancelled, the
        // toss leaves the player here, and the next request says what is to be played.
        if (outcome.Next == NextWindow::CoinToss) {
            emit tossRequested();
        } else {
            hide();
            emit venueRequested();
        }
    });
}

void CompetitionWindow::MatchClosed(FixtureClose close)
{
    matchOut_ = false;
    // Written before Render, which may then put the competition's outcome in its place if this
    // match was the last. A close with no text of its own clears the line.
    Status->setText(LeftPartWayText(close).value_or(QString()));
    Render();
}

void CompetitionWindow::SimulateClick()
{
    // Choosing something else here ends the wait for a match that was sent out; Next Round, Resume
    // and Main Menu do the same.
    matchOut_ = false;
    if (FollowedAnotherGame()) {
        return;
    }
    if (const std::optional<int> fixture = NextOfferedFixture()) {
        SimulateFixtures({*fixture});
    }
}

// The rest of the round, between computer sides: a round is at most ten matches, each a few
// hundred microseconds without the window, so it runs at once.
void CompetitionWindow::NextRoundClick()
{
    matchOut_ = false;
    if (FollowedAnotherGame() || !competitions_.Current()) {
        return;
    }
    // A player's match is his to play first; a watcher may pass on the whole round.
    const std::optional<int> offered = NextOfferedFixture();
    // The test is made again here even though Render disables the button in this case, because the
    // refresh comes after the last Render the button went by.
    if (offered && PlayableFixture(*competitions_.Current(), *offered)) {
        return;
    }
    SimulateFixtures(competitions_.Current()->CurrentRound());
}

void CompetitionWindow::SimulateFixtures(const std::vector<int>& fixtures)
{
    Saving([this, &fixtures] {
        // Each result replaces the one before in the status line, so after a round the last
        // match's is left. If one match fails, those already simulated stay, and Render, being
        // outside the saving handler, shows them.
        for (const int fixture : fixtures) {
            competitions_.Simulate(fixture, MatchOutlets{});
            const Competition& c = *competitions_.Current();
            Status->setText(ToQt(c.Heading(fixture) + ": " + c.ResultLine(fixture)));
        }
    });
    Render();
}

void CompetitionWindow::ResumeClick()
{
    matchOut_ = false;
    if (FollowedAnotherGame()) {
        return;
    }
    RunHandler(this, [this] {
        // The kept match may be gone by the time of the click, in which case nothing happens.
        const std::optional<MatchCheckpoint> kept = competitions_.TakeKept();
        if (!kept) {
            return;
        }
        matchOut_ = true;
        // The first function rebuilds the fixture's context from the checkpoint's fixture number
        // and home side, so the sides stay the way round they were when the match was left. The
        // second sends context and checkpoint on together.
        ResumeKeptMatch(
            this, *kept,
            [this](const MatchCheckpoint& match, bool watched) {
                return FixtureContext(*competitions_.Current(), match.Fixture, match.MatchHome,
                                      watched);
            },
            [this](const MatchContext& context, const MatchCheckpoint& match) {
                emit resumeRequested(context, match);
            });
    });
}

void CompetitionWindow::MainMenuClick()
{
    matchOut_ = false;
    RunHandler(this, [this] {
        emit mainMenuRequested();
        hide();
    });
}

// Needs a competition in the keeper. A format with neither tables nor a standing line gives an
// empty text, by which Render knows to hide the view.
QString CompetitionWindow::TablesText() const
{
    const Competition& c = *competitions_.Current();
    std::string text;
    for (std::size_t table = 0; table < c.Tables().size(); ++table) {
        text += TableText(c, static_cast<int>(table)) + "\n";
    }
    if (const std::string standing = c.Format().StandingLine(c); !standing.empty()) {
        text += standing + "\n";
    }
    return ToQt(text);
}

QString CompetitionWindow::FixturesText() const
{
    const Competition& c = *competitions_.Current();
    std::string text;
    // No round has this number, so the first fixture always brings a heading. A heading is written
    // wherever the round changes, which gives one for each round as long as the fixtures are held
    // round by round. Rounds count from 0 inside and from 1 on the page.
    int round = -1;
    for (std::size_t i = 0; i < c.Fixtures().size(); ++i) {
        const Fixture& f = c.Fixtures()[i];
        if (f.Round != round) {
            round = f.Round;
            text += "Round " + std::to_string(round + 1) + "\n";
        }
        std::string where;
        // Venue, weather and season are looked up only for a fixture past Waiting, as they serve
        // as indexes into the lists. They are printed while it is Ready to be played; afterwards
        // the result line stands by itself.
        if (f.Status != Fixture::Waiting) {
            where = " - " + std::string(VenueList[static_cast<std::size_t>(f.Venue)].ShortName) +
                    ", " + std::string(WeatherList[static_cast<std::size_t>(f.Weather)]) + ", " +
                    std::string(SeasonList[static_cast<std::size_t>(f.Season)]);
        }
        text += "  " + f.Stage + ": " + c.ResultLine(static_cast<int>(i)) +
                (f.Status == Fixture::Ready ? where : "") + "\n";
    }
    return ToQt(text);
}

// The fixtures open at the round being played, its heading at the top of the view.
void CompetitionWindow::ShowCurrentRound()
{
    const Competition& c = *competitions_.Current();
    const std::vector<int> round = c.CurrentRound();
    if (round.empty()) {
        return;
    }
    const int number = c.Fixtures()[static_cast<std::size_t>(round.front())].Round;
    // Must be worded exactly as FixturesText writes its headings, or the search below finds
    // nothing and the view stays where it was.
    const QString heading = QStringLiteral("Round %1").arg(number + 1);
    for (QTextBlock block = CompFixtures->document()->begin(); block.isValid();
         block = block.next()) {
        // The whole line is compared, so the heading of round 1 is not mistaken for that of round
        // 10.
        if (block.text() == heading) {
            // Making a cursor visible scrolls no further than needed. Coming from above, the
            // heading would stop at the bottom edge; going to the end first makes the view scroll
            // back up, so it stops at the top.
            CompFixtures->moveCursor(QTextCursor::End);
            CompFixtures->ensureCursorVisible();
            CompFixtures->setTextCursor(QTextCursor(block));
            CompFixtures->ensureCursorVisible();
            return;
        }
    }
}

// Brings the buttons and panels into line with the keeper and may be called at any time, with or
// without a competition. Apart from the outcome, which is announced when it first appears, calling
// it twice in a row shows the same thing.
void CompetitionWindow::Render()
{
    const std::optional<Competition>& competition = competitions_.Current();
    const std::optional<MatchCheckpoint>& kept = competitions_.Kept();
    const bool under = competition.has_value();
    CompRedraw->setEnabled(under && !competition->Started() && competition->Rules().Redrawable);
    // A kept match is played on before anything else of the competition.
    std::optional<int> next;
    // With a match kept, next stays empty, which by itself disables Play, Watch and Simulate
    // below.
    if (!kept) {
        next = NextOfferedFixture();
    }
    OfferResume(CompResume, kept.has_value());
    const bool playable = next && PlayableFixture(*competition, *next);
    CompPlay->setEnabled(playable);
    CompWatch->setEnabled(next.has_value());
    CompSimulate->setEnabled(next.has_value());
    // Closed while a player's own match is due, so a round cannot be passed over his head;
    // NextRoundClick holds to the same rule.
    CompNextRound->setEnabled(under && !kept && !playable && !competition->Finished());
    const Bracket bracket = under ? BracketOf(*competition) : Bracket{};
    CompBracket->SetBracket(bracket);
    bracketScroll_->setVisible(!bracket.Boxes.empty());
    if (!under) {
        // The view may have been hidden by a competition without tables, and the message needs it.
        CompTable->show();
        CompTable->setPlainText(QStringLiteral("No competition under way: set one up and Start."));
        CompFixtures->clear();
        CompLeaders->clear();
        CompNext->setText(QString());
        return;
    }
    const Competition& c = *competition;
    const QString tables = TablesText();
    CompTable->setPlainText(tables);
    CompTable->setVisible(!tables.isEmpty());
    CompFixtures->setPlainText(FixturesText());
    // Comes after the text is set, because setting it takes the view back to the start.
    ShowCurrentRound();
    CompLeaders->setPlainText(ToQt(LeadersText(
        c, [this](int team, int player) { return competitions_.PlayerName(team, player); })));
    // The end of a competition is its headline, heard as it comes.
    QFont headline = CompNext->font();
    headline.setBold(c.Finished());
    // Reckoned from the application's type and not from the label's own, which would grow by half
    // again at each Render of a finished competition.
    headline.setPointSizeF(QApplication::font().pointSizeF() * (c.Finished() ? 1.5 : 1.0));
    CompNext->setFont(headline);
    if (c.Finished()) {
        const std::optional<int> champion = c.Champion();
        const QString before = CompNext->text();
        CompNext->setText(champion ? QStringLiteral("Champion: ") + TeamText(*champion)
                                   : ToQt(std::string(c.Format().DrawnCaption())));
        // Only a changed headline is news: later calls find the same text and neither speak again
        // nor overwrite the status line.
        if (CompNext->text() != before) {
            const QString how = ToQt(c.Format().OutcomeLine(c));
            Status->setText(how + QLatin1Char('.'));
            Announce(this, CompNext->text() + QStringLiteral(". ") + how + QLatin1Char('.'));
        }
    } else if (kept) {
        // Comes before the offered fixture, in keeping with the buttons, of which Resume is then
        // the one that leads on.
        CompNext->setText(KeptMatchLine(c.Heading(kept->Fixture), kept->State));
    } else if (next) {
        const Fixture& f = c.Fixtures()[static_cast<std::size_t>(*next)];
        CompNext->setText(ToQt(c.Heading(*next)) + QStringLiteral(": ") + TeamText(f.Teams[0]) +
                          QStringLiteral(" v ") + TeamText(f.Teams[1]) +
                          (playable ? QStringLiteral(". Play, Watch or Simulate.")
                                    : QStringLiteral(". Watch or Simulate it, or Next Round "
                                                     "plays the whole round.")));
    } else {
        // Reached when the competition is not finished, no match is kept and no single fixture is
        // offered.
        CompNext->setText(QStringLiteral("Next Round plays the round's other matches."));
    }
}

}  // namespace tidewick
