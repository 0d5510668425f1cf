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
#include "core/common/Error.h"
#include "core/common/Random.h"
#include "core/competition/Bracket.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/CompetitionTable.h"
#include "core/competition/CompetitionToss.h"
#include "core/competition/NextFixture.h"
#include "core/history/MatchHistory.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "core/setup/TossState.h"
#include "gui/DialogSize.h"
#include "gui/ErrorBox.h"
#include "gui/Prompter.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

QString TeamText(int team)
{
    return team < 0 ? QStringLiteral("?")
                    : ToQt(std::string(TeamList[static_cast<std::size_t>(team)]));
}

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

QLabel* BuddyLabel(const char* text, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

CompetitionWindow::CompetitionWindow(const std::filesystem::path& folder, Clock& clock,
                                     FriendlyConfiguration& friendly, Match& match, Random& rng,
                                     TickerColours& ticker, TossState& toss,
                                     std::string& matchHeading, bool& neutralDifficulty)
    : GameWindow(Frame::Sizeable),
      folder_(folder),
      clock_(clock),
      friendly_(friendly),
      match_(match),
      rng_(rng),
      ticker_(ticker),
      toss_(toss),
      matchHeading_(matchHeading),
      neutralDifficulty_(neutralDifficulty)
{
    setObjectName(QStringLiteral("CompForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Competition"));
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
    for (const FormatRules& rules : kFormats) {
        CompFormat->addItem(ToQt(std::string(rules.Name)));
    }
    CompSides = Named<QListWidget>("CompSides");
    for (const std::string_view team : TeamList) {
        auto* item = new QListWidgetItem(ToQt(std::string(team)), CompSides);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
    CompLegs = Named<QComboBox>("CompLegs");
    CompLegs->addItems({QStringLiteral("Once"), QStringLiteral("Twice, home and away")});
    CompBestOf = Named<QComboBox>("CompBestOf");
    CompBestOf->addItems({QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")});
    CompPlayers = Named<QComboBox>("CompPlayers");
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
    CompFixtures->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CompFixtures->setMinimumWidth(360);
    right->addWidget(CompFixtures, 3);
    // The bracket keeps every label whole, scrolling across where its column is too narrow.
    bracketScroll_ = Named<QScrollArea>("CompBracketScroll");
    bracketScroll_->setWidget(CompBracket);
    bracketScroll_->setWidgetResizable(true);
    bracketScroll_->setFocusPolicy(Qt::NoFocus);
    bracketScroll_->verticalScrollBar()->setAccessibleName(
        QStringLiteral("Knock-out bracket, scroll up and down"));
    bracketScroll_->horizontalScrollBar()->setAccessibleName(
        QStringLiteral("Knock-out bracket, scroll across"));
    right->addWidget(bracketScroll_, 2);

    auto* columns = new QHBoxLayout;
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

std::filesystem::path CompetitionWindow::File() const
{
    return folder_ / std::string(kCompetitionFileName);
}

// The competition under way is offered again at the first showing of a run.
void CompetitionWindow::showEvent(QShowEvent* event)
{
    GameWindow::showEvent(event);
    if (!loaded_ && !event->spontaneous()) {
        loaded_ = true;
        std::string damage;
        RunHandler(this, [this, &damage] {
            CompetitionOnDisk disk = LoadCompetitionFile(File());
            competition_ = std::move(disk.Held);
            kept_ = std::move(disk.Kept);
            damage = std::move(disk.KeptDamage);
        });
        if (competition_) {
            ShowSetup(competition_->Setup());
        }
        Render();
        if (!damage.empty()) {
            ShowErrorBox(this, ToQt(damage));
        }
    }
}

void CompetitionWindow::FormatChange()
{
    const auto format = static_cast<CompetitionFormat>(CompFormat->currentIndex());
    CompLegs->setEnabled(format == CompetitionFormat::League);
    CompBestOf->setEnabled(format == CompetitionFormat::Series);
    CompSides->setEnabled(format != CompetitionFormat::WorldCup);
    if (format == CompetitionFormat::Series) {
        // A series is between two sides: those of the players, or the first two ticked.
        int ticked = 0;
        for (int row = 0; row < CompSides->count(); ++row) {
            QListWidgetItem* item = CompSides->item(row);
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
    CompFormat->setCurrentIndex(static_cast<int>(setup.Format));
    CompLegs->setCurrentIndex(std::clamp(setup.Legs - 1, 0, CompLegs->count() - 1));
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
    FormatChange();
    PlayersChange();
}

CompetitionSetup CompetitionWindow::SetupFromControls() const
{
    CompetitionSetup setup;
    setup.Format = static_cast<CompetitionFormat>(CompFormat->currentIndex());
    for (int row = 0; row < CompSides->count(); ++row) {
        if (setup.Format == CompetitionFormat::WorldCup ||
            CompSides->item(row)->checkState() == Qt::Checked) {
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
        Competition made(SetupFromControls(), clock_.MillisecondsOfDay());
        if (competition_ && !competition_->Finished() && !ConfirmReplace()) {
            return;
        }
        KeepCompetitionAsBackup(File());
        competition_ = std::move(made);
        kept_.reset();
        // What the line said was of the competition replaced.
        Status->clear();
        Save();
    });
    Render();
}

bool CompetitionWindow::ConfirmReplace()
{
    const std::string name(competition_->Rules().Name);
    MessageQuestion question;
    question.Name = QStringLiteral("ReplaceCompetitionBox");
    question.Icon = QMessageBox::Warning;
    question.Caption = QStringLiteral("Replace the Competition?");
    question.Text =
        QStringLiteral(
            "A %1 is under way%2.\n\nStart a new competition in its place? The one "
            "under way is kept as %3 beside the new one's file.")
            .arg(ToQt(name), kept_ ? QStringLiteral(", with a match kept part-way") : QString(),
                 ToQt(std::string(kCompetitionBackupName)));
    question.Buttons = QMessageBox::Yes | QMessageBox::No;
    question.ButtonTexts = {{QMessageBox::Yes, QStringLiteral("&Start the New One")},
                            {QMessageBox::No, QStringLiteral("&Keep This One")}};
    question.Default = QMessageBox::No;
    question.Escape = QMessageBox::No;
    return Prompts().Ask(this, question) == QMessageBox::Yes;
}

void CompetitionWindow::RedrawClick()
{
    RunHandler(this, [this] {
        if (competition_) {
            competition_->Redraw();
            Save();
        }
    });
    Render();
}

std::optional<int> CompetitionWindow::NextOfferedFixture() const
{
    if (!competition_) {
        return std::nullopt;
    }
    return OfferedFixture(*competition_);
}

void CompetitionWindow::PlayClick()
{
    const std::optional<int> fixture = NextOfferedFixture();
    if (!fixture || !PlayableFixture(*competition_, *fixture)) {
        return;
    }
    const Fixture& f = competition_->Fixtures()[static_cast<std::size_t>(*fixture)];
    const bool bothPlayers =
        competition_->IsPlayerSide(f.Teams[0]) && competition_->IsPlayerSide(f.Teams[1]);
    OpenMatch(bothPlayers ? 2 : 1);
}

void CompetitionWindow::WatchClick()
{
    if (NextOfferedFixture()) {
        OpenMatch(0);
    }
}

// The fixture goes to the match window as a friendly configured with its sides and conditions.
// With one player his side is the home side of the window, whichever way round the fixture
// lists it.
void CompetitionWindow::OpenMatch(int playerCount)
{
    DropUnstartedMatch();
    RunHandler(this, [this, playerCount] {
        const int fixture = *NextOfferedFixture();
        const Fixture& f = competition_->Fixtures()[static_cast<std::size_t>(fixture)];
        matchHome_ = playerCount == 1 && !competition_->IsPlayerSide(f.Teams[0]) ? kAway : kHome;
        friendlyBefore_ = friendly_.Selections();
        friendly_.SetSelections({f.Teams[static_cast<std::size_t>(matchHome_)],
                                 f.Teams[static_cast<std::size_t>(Other(matchHome_))], f.Venue,
                                 f.Weather, f.Season, playerCount});
        const PlayMatchOutcome outcome = friendly_.HandOverToMatch(match_, rng_, toss_);
        toss_.Players = CompetitionToss(*competition_, fixture, matchHome_);
        matchHeading_ = competition_->Heading(fixture);
        neutralDifficulty_ = playerCount == 0;
        matchFixture_ = fixture;
        // The toss opens over this window, which goes when the match starts; cancelled, the
        // toss leaves the player here.
        if (outcome.Next == NextWindow::CoinToss) {
            emit tossRequested();
        } else {
            hide();
            emit venueRequested();
        }
    });
}

// A toss cancelled leaves a match that never started: it is forgotten when the player moves on
// from here.
void CompetitionWindow::DropUnstartedMatch()
{
    if (matchFixture_) {
        matchFixture_.reset();
        matchHeading_.clear();
        neutralDifficulty_ = false;
        friendly_.SetSelections(friendlyBefore_);
    }
}

bool CompetitionWindow::KeepsMatchOnLeaving() const
{
    // A match that could not start (a squad file that does not load) has nothing to keep.
    return matchFixture_.has_value() && match_.NextBallEnabled;
}

bool CompetitionWindow::AskToLeaveMatch(QWidget* matchWindow)
{
    if (endingUnattended_) {
        return true;
    }
    MessageQuestion question;
    question.Name = QStringLiteral("LeaveMatchBox");
    question.Icon = QMessageBox::Question;
    question.Caption = QStringLiteral("Leave the Match?");
    question.Text = QStringLiteral(
                        "This match of the %1 is not over.\n\nLeave it now and it is "
                        "kept just as it stands: the competition offers to resume it "
                        "at this ball when you next open it, and it counts in the "
                        "competition and for the records once it is played to its "
                        "end.")
                        .arg(ToQt(std::string(competition_->Rules().Name)));
    question.Buttons = QMessageBox::Yes | QMessageBox::No;
    question.ButtonTexts = {{QMessageBox::Yes, QStringLiteral("&Leave and Keep")},
                            {QMessageBox::No, QStringLiteral("&Play On")}};
    question.Default = QMessageBox::No;
    question.Escape = QMessageBox::No;
    return Prompts().Ask(matchWindow, question) == QMessageBox::Yes;
}

void CompetitionWindow::MatchClosed()
{
    if (!matchFixture_) {
        return;
    }
    const bool keep = KeepsMatchOnLeaving();
    const int fixture = *matchFixture_;
    matchFixture_.reset();
    matchHeading_.clear();
    neutralDifficulty_ = false;
    friendly_.SetSelections(friendlyBefore_);
    RunHandler(this, [this, fixture, keep] {
        if (keep) {
            MatchCheckpoint kept;
            kept.Fixture = fixture;
            kept.MatchHome = matchHome_;
            kept.State = match_;
            kept.Seed = rng_.Seed();
            kept.Ticker = ticker_;
            kept_ = std::move(kept);
            Save();
            Status->setText(
                QStringLiteral("The match is kept as it stands; Resume Match goes on with it."));
            return;
        }
        kept_.reset();
        if (!MatchFinished(match_)) {
            Status->setText(QStringLiteral(
                "The match was left before its end and does not count; it is still to play."));
            return;
        }
        competition_->RecordResult(fixture, ResultOfMatch(match_, matchHome_));
        MatchCompleted(fixture, match_);
    });
    Render();
}

void CompetitionWindow::SimulateClick()
{
    DropUnstartedMatch();
    RunHandler(this, [this] {
        if (const std::optional<int> fixture = NextOfferedFixture()) {
            const Match played = SimulateFixture(*competition_, *fixture, SquadDirectory(folder_));
            MatchCompleted(*fixture, played);
        }
    });
    Render();
}

// The rest of the round, between computer sides: a round is at most ten matches, each a few
// hundred microseconds without the window, so it runs at once.
void CompetitionWindow::NextRoundClick()
{
    DropUnstartedMatch();
    RunHandler(this, [this] {
        // A player's match is his to play first; a watcher may pass on the whole round.
        const std::optional<int> offered = NextOfferedFixture();
        if (!competition_ || (offered && PlayableFixture(*competition_, *offered))) {
            return;
        }
        const SquadDirectory squads(folder_);
        for (const int fixture : competition_->CurrentRound()) {
            const Match played = SimulateFixture(*competition_, fixture, squads);
            MatchCompleted(fixture, played);
        }
    });
    Render();
}

void CompetitionWindow::MatchCompleted(int fixture, const Match& match)
{
    Status->setText(
        ToQt(competition_->Heading(fixture) + ": " + competition_->ResultLine(fixture)));
    Save();
    // Saved first: a history that cannot be written is reported, and the competition has its
    // result all the same.
    const MatchKind kind{std::string(competition_->Rules().Name),
                         competition_->Fixtures()[static_cast<std::size_t>(fixture)].Stage};
    KeepCompletedMatch(HistoryFileIn(folder_), match, kind);
}

void CompetitionWindow::Save()
{
    if (competition_) {
        SaveCompetition(File(), *competition_, kept_ ? &*kept_ : nullptr);
    }
}

// The kept match goes back into the match window as it was left. It stays in the file until it
// is ended or kept again, so a game that dies meanwhile offers it once more.
void CompetitionWindow::ResumeClick()
{
    DropUnstartedMatch();
    RunHandler(this, [this] {
        if (!kept_) {
            return;
        }
        const MatchCheckpoint& kept = *kept_;
        friendlyBefore_ = friendly_.Selections();
        match_ = kept.State;
        rng_.SetSeed(kept.Seed);
        ticker_ = kept.Ticker;
        matchHeading_ = competition_->Heading(kept.Fixture);
        neutralDifficulty_ = kept.State.PlayerCount == 0;
        matchFixture_ = kept.Fixture;
        matchHome_ = kept.MatchHome;
        kept_.reset();
        hide();
        emit resumeRequested();
    });
}

void CompetitionWindow::MainMenuClick()
{
    DropUnstartedMatch();
    RunHandler(this, [this] {
        emit mainMenuRequested();
        hide();
    });
}

QString CompetitionWindow::TablesText() const
{
    const Competition& c = *competition_;
    std::string text;
    for (std::size_t table = 0; table < c.Tables().size(); ++table) {
        text += TableText(c, static_cast<int>(table)) + "\n";
    }
    if (c.Setup().Format == CompetitionFormat::Series) {
        text += SeriesText(c) + "\n";
    }
    return ToQt(text);
}

QString CompetitionWindow::FixturesText() const
{
    const Competition& c = *competition_;
    std::string text;
    int round = -1;
    for (std::size_t i = 0; i < c.Fixtures().size(); ++i) {
        const Fixture& f = c.Fixtures()[i];
        if (f.Round != round) {
            round = f.Round;
            text += "Round " + std::to_string(round + 1) + "\n";
        }
        std::string where;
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
    const std::vector<int> round = competition_->CurrentRound();
    if (round.empty()) {
        return;
    }
    const int number = competition_->Fixtures()[static_cast<std::size_t>(round.front())].Round;
    const QString heading = QStringLiteral("Round %1").arg(number + 1);
    for (QTextBlock block = CompFixtures->document()->begin(); block.isValid();
         block = block.next()) {
        if (block.text() == heading) {
            CompFixtures->moveCursor(QTextCursor::End);
            CompFixtures->ensureCursorVisible();
            CompFixtures->setTextCursor(QTextCursor(block));
            CompFixtures->ensureCursorVisible();
            return;
        }
    }
}

void CompetitionWindow::Render()
{
    const bool under = competition_.has_value();
    CompRedraw->setEnabled(under && !competition_->Started() &&
                           (competition_->Setup().Format == CompetitionFormat::WorldCup ||
                            competition_->Setup().Format == CompetitionFormat::Cup));
    // A kept match is played on before anything else of the competition.
    std::optional<int> next;
    if (!kept_) {
        next = NextOfferedFixture();
    }
    CompResume->setEnabled(kept_.has_value());
    CompResume->setDefault(kept_.has_value());
    const bool playable = next && PlayableFixture(*competition_, *next);
    CompPlay->setEnabled(playable);
    CompWatch->setEnabled(next.has_value());
    CompSimulate->setEnabled(next.has_value());
    CompNextRound->setEnabled(under && !kept_ && !playable && !competition_->Finished());
    const Bracket bracket = under ? BracketOf(*competition_) : Bracket{};
    CompBracket->SetBracket(bracket);
    bracketScroll_->setVisible(!bracket.Boxes.empty());
    if (!under) {
        CompTable->show();
        CompTable->setPlainText(QStringLiteral("No competition under way: set one up and Start."));
        CompFixtures->clear();
        CompLeaders->clear();
        CompNext->setText(QString());
        return;
    }
    const Competition& c = *competition_;
    const QString tables = TablesText();
    CompTable->setPlainText(tables);
    CompTable->setVisible(!tables.isEmpty());
    CompFixtures->setPlainText(FixturesText());
    ShowCurrentRound();
    CompLeaders->setPlainText(ToQt(LeadersText(c, [this](int team, int player) {
        Squad squad;
        try {
            SquadDirectory(folder_).Load(squad, TeamList[static_cast<std::size_t>(team)]);
            return squad.PlayerName[static_cast<std::size_t>(player - 1)];
        } catch (const Error&) {
            return "Player " + std::to_string(player);
        }
    })));
    // The end of a competition is its headline, heard as it comes.
    QFont headline = CompNext->font();
    headline.setBold(c.Finished());
    headline.setPointSizeF(QApplication::font().pointSizeF() * (c.Finished() ? 1.5 : 1.0));
    CompNext->setFont(headline);
    if (c.Finished()) {
        const std::optional<int> champion = c.Champion();
        const QString before = CompNext->text();
        CompNext->setText(champion ? QStringLiteral("Champion: ") + TeamText(*champion)
                                   : QStringLiteral("The series is drawn."));
        if (CompNext->text() != before) {
            const QString how = c.Setup().Format == CompetitionFormat::Series
                                    ? ToQt(SeriesText(c))
                                    : TeamText(champion.value_or(0)) + QStringLiteral(" win the ") +
                                          ToQt(std::string(c.Rules().Name));
            Status->setText(how + QLatin1Char('.'));
            Announce(this, CompNext->text() + QStringLiteral(". ") + how + QLatin1Char('.'));
        }
    } else if (kept_) {
        const Match& m = kept_->State;
        const SideScoreboard& batting = m.Side(m.BattingSide);
        CompNext->setText(
            ToQt(c.Heading(kept_->Fixture) + ": " + m.Header.MatchTeams + ", kept at " +
                 m.TeamName(m.BattingSide) + " " + std::to_string(batting.Total) + "/" +
                 std::to_string(batting.Wickets) + " off " + std::to_string(batting.Balls) +
                 " balls. Resume Match goes on from that ball."));
    } else if (next) {
        const Fixture& f = c.Fixtures()[static_cast<std::size_t>(*next)];
        CompNext->setText(ToQt(c.Heading(*next)) + QStringLiteral(": ") + TeamText(f.Teams[0]) +
                          QStringLiteral(" v ") + TeamText(f.Teams[1]) +
                          (playable ? QStringLiteral(". Play, Watch or Simulate.")
                                    : QStringLiteral(". Watch or Simulate it, or Next Round "
                                                     "plays the whole round.")));
    } else {
        CompNext->setText(QStringLiteral("Next Round plays the round's other matches."));
    }
}

}  // namespace tidewick
