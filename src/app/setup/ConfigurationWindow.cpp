/*
 * Lets the user set up a friendly match and hands it over to play. A pick, a "Random" button or a
 * player count goes through Change, which runs one rule of the shared FriendlyConfiguration, sets
 * the controls again from its selections and announces the lists that changed. The controls are
 * thus only a view: the configuration holds the choices, and one rule may move several lists.
 * PlayMatchClick passes the result to the match and asks for the toss or the venue.
 */
#include "app/setup/ConfigurationWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <string_view>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/TossState.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

// Items are added in their own order, so a row number in the list is also the index into the
// source array, and that number is what the rules receive and ShowIndex sets. The list has no
// parent here; it gets one when its layout is installed on the window.
template <typename List>
QComboBox* DropDown(const char* name, const List& items)
{
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setMaxVisibleItems(20);
    for (const auto& item : items) {
        list->addItem(ToQt(std::string(item)));
    }
    list->setMinimumWidth(170);
    return list;
}

// One choice: its label (whose accelerator moves to the list), the list and its "Random".
void AddChoice(QGridLayout* grid, int row, const QString& caption, QComboBox* list,
               QPushButton* random)
{
    auto* label = new QLabel(caption);
    label->setBuddy(list);
    grid->addWidget(label, row, 0);
    grid->addWidget(list, row, 1);
    grid->addWidget(random, row, 2);
}

// The lists' rules hang on "activated", which code never sets off; the blocker also silences the
// index and text change signals for the length of this call.
void ShowIndex(QComboBox* list, int index)
{
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

}  // namespace

// The steps depend on their order: the control pointers have no value until CreateControls has
// run, and the other three use them. The four arguments are kept as references, so they must
// outlive the window.
ConfigurationWindow::ConfigurationWindow(FriendlyConfiguration& friendly, Match& match, Random& rng,
                                         TossState& toss)
    : GameWindow(Frame::Fixed), friendly_(friendly), match_(match), rng_(rng), toss_(toss)
{
    setObjectName(QStringLiteral("ConFriendly"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Configure Friendly"));
    CreateControls();
    LayOutControls();
    ConnectControls();
    ShowSelections();
}

void ConfigurationWindow::CreateControls()
{
    FriendlyHomeTeam = DropDown("FriendlyHomeTeam", TeamList);
    FriendlyAwayTeam = DropDown("FriendlyAwayTeam", TeamList);
    // DropDown wants plain texts, while a venue is a record with its text in ListText. The views
    // need to last only until DropDown returns, as each text is copied into the list. Venue order
    // is kept, so the row stays the venue's index.
    std::array<std::string_view, kVenueCount> venueTexts{};
    for (int venue = 0; venue < kVenueCount; ++venue) {
        venueTexts[static_cast<std::size_t>(venue)] =
            VenueList[static_cast<std::size_t>(venue)].ListText;
    }
    FriendlyVenue = DropDown("FriendlyVenue", venueTexts);
    FriendlyWeather = DropDown("FriendlyWeather", WeatherList);
    FriendlySeason = DropDown("FriendlySeason", SeasonList);
    RandomHome = Named<QPushButton>("RandomHome", QStringLiteral("Random"));
    RandomAway = Named<QPushButton>("RandomAway", QStringLiteral("Random"));
    RandomVenue = Named<QPushButton>("RandomVenue", QStringLiteral("Random"));
    RandomWeather = Named<QPushButton>("RandomWeather", QStringLiteral("Random"));
    RandomSeason = Named<QPushButton>("RandomSeason", QStringLiteral("Random"));
    RandomSel = Named<QPushButton>("RandomSel", QStringLiteral("&Random Selections"));
    PlayMatch = Named<QPushButton>("PlayMatch", QStringLiteral("&Play Match"));
    MainMenu = Named<QPushButton>("MainMenu", QStringLiteral("&Main Menu"));
    SetDefaultButton(PlayMatch);
    SetCancelButton(MainMenu);

    NoPlayer = Named<QRadioButton>("NoPlayer", QStringLiteral("None (Watch)"));
    OnePlayer = Named<QRadioButton>("OnePlayer", QStringLiteral("One Player"));
    TwoPlayer = Named<QRadioButton>("TwoPlayer", QStringLiteral("Two Players"));
    Players = new QGroupBox(QStringLiteral("Number of Players"));
    Players->setObjectName(QStringLiteral("Players"));
    // Adding the three buttons to this layout makes the group box their parent. Qt treats radio
    // buttons with one parent as exclusive, so just one count can be on.
    auto* playerColumn = new QVBoxLayout(Players);
    playerColumn->addWidget(NoPlayer);
    playerColumn->addWidget(OnePlayer);
    playerColumn->addWidget(TwoPlayer);
    GenOptions = new QGroupBox(QStringLiteral("General Options"));
    GenOptions->setObjectName(QStringLiteral("GenOptions"));
    GenOptions->setMinimumSize(150, 90);
}

void ConfigurationWindow::LayOutControls()
{
    auto* heading = new QLabel(QStringLiteral("Tidewick 2002 - Configure Friendly"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 22));
    heading->setAlignment(Qt::AlignCenter);

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(10);
    AddChoice(choices, 0, QStringLiteral("&Home Team"), FriendlyHomeTeam, RandomHome);
    AddChoice(choices, 1, QStringLiteral("&Away Team"), FriendlyAwayTeam, RandomAway);
    AddChoice(choices, 2, QStringLiteral("&Venue"), FriendlyVenue, RandomVenue);
    AddChoice(choices, 3, QStringLiteral("&Weather"), FriendlyWeather, RandomWeather);
    AddChoice(choices, 4, QStringLiteral("&Season"), FriendlySeason, RandomSeason);
    // The button for all five choices sits below the rows, across the list column and the "Random"
    // column.
    choices->addWidget(RandomSel, 5, 1, 1, 2);

    auto* groups = new QVBoxLayout;
    groups->addWidget(Players);
    groups->addWidget(GenOptions, 1);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(20);
    middle->addLayout(choices);
    middle->addLayout(groups);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PlayMatch);
    buttons->addWidget(MainMenu);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 14);
    layout->setSpacing(14);
    layout->addWidget(heading);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // The window is held at the size its contents ask for, so it follows the controls and cannot
    // be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The lists' picks, the "Random" buttons and the player count each call their rule on the
// program's configuration; the window then shows the selections the rule left.
void ConfigurationWindow::ConnectControls()
{
    // "activated" is the user's own pick; setting a list from code never emits it. The rules go
    // in as plain functions: a pointer to a member function, carried through the two closures,
    // came out garbled in the address sanitizer's build.
    using PickRule = void (*)(FriendlyConfiguration&, int, Random&);
    // Each list is tied to its rule here. The rule pointer and the picked row are captured by
    // value, since the outer closure lives as long as the connection, well after this function has
    // returned. The lambdas passed below capture nothing, which is what lets them convert to
    // PickRule.
    const auto onPick = [this](QComboBox* list, PickRule rule) {
        connect(list, &QComboBox::activated, this, [this, rule](int picked) {
            Change([this, rule, picked] { rule(friendly_, picked, rng_); });
        });
    };
    onPick(FriendlyHomeTeam,
           [](FriendlyConfiguration& f, int i, Random& r) { f.PickHomeTeam(i, r); });
    onPick(FriendlyAwayTeam,
           [](FriendlyConfiguration& f, int i, Random& r) { f.PickAwayTeam(i, r); });
    onPick(FriendlyVenue, [](FriendlyConfiguration& f, int i, Random& r) { f.PickVenue(i, r); });
    onPick(FriendlyWeather,
           [](FriendlyConfiguration& f, int i, Random& r) { f.PickWeather(i, r); });
    onPick(FriendlySeason, [](FriendlyConfiguration& f, int i, Random& r) { f.PickSeason(i, r); });

    using DrawRule = void (*)(FriendlyConfiguration&, Random&);
    // The same wiring for the buttons, whose rules take no row because they draw from rng_.
    const auto onDraw = [this](QPushButton* button, DrawRule rule) {
        connect(button, &QPushButton::clicked, this,
                [this, rule] { Change([this, rule] { rule(friendly_, rng_); }); });
    };
    onDraw(RandomSel, [](FriendlyConfiguration& f, Random& r) { f.MakeRandomSelection(r); });
    onDraw(RandomHome, [](FriendlyConfiguration& f, Random& r) { f.DrawHomeTeam(r); });
    onDraw(RandomAway, [](FriendlyConfiguration& f, Random& r) { f.DrawAwayTeam(r); });
    onDraw(RandomVenue, [](FriendlyConfiguration& f, Random& r) { f.DrawVenue(r); });
    onDraw(RandomWeather, [](FriendlyConfiguration& f, Random& r) { f.DrawWeather(r); });
    onDraw(RandomSeason, [](FriendlyConfiguration& f, Random& r) { f.DrawSeason(r); });

    // A button's place in the array is the count it stands for: TwoPlayer is at 2 and sets 2. The
    // connection is to "clicked", which setChecked does not emit, so ShowSelections can set these
    // buttons without running the rule again.
    const std::array<QRadioButton*, 3> counts{NoPlayer, OnePlayer, TwoPlayer};
    for (int count = 0; count < 3; ++count) {
        connect(counts[static_cast<std::size_t>(count)], &QRadioButton::clicked, this,
                [this, count] { Change([&] { friendly_.SetPlayerCount(count); }); });
    }
    connect(PlayMatch, &QPushButton::clicked, this, &ConfigurationWindow::PlayMatchClick);
    connect(MainMenu, &QPushButton::clicked, this, &ConfigurationWindow::MainMenuClick);
}

// Every change of a selection made in this window comes through here. The indexes are read from
// the configuration before and after the rule, and the difference decides what is announced. The
// entries of `lists` and of shownIndexes must stay in the same order, as they are matched by
// position. The player count is not among them, so changing it alone announces nothing.
void ConfigurationWindow::Change(const std::function<void()>& rule)
{
    const std::array<QComboBox*, 5> lists{FriendlyHomeTeam, FriendlyAwayTeam, FriendlyVenue,
                                          FriendlyWeather, FriendlySeason};
    // What the lists showed before the pick: a list has its new choice already when it tells of it.
    const auto shownIndexes = [this] {
        const FriendlySelections& shown = friendly_.Selections();
        return std::array<int, 5>{shown.HomeTeam, shown.AwayTeam, shown.Venue, shown.Weather,
                                  shown.Season};
    };
    // This has to be a copy of the numbers, taken before the rule runs; a reference to the
    // selections could show the new values in both places.
    const std::array<int, 5> before = shownIndexes();
    RunHandler(this, [&] {
        rule();
        ShowSelections();
    });
    // A reader is told nothing of a closed list's new choice, so the window says every choice
    // that changed, the one picked and any a rule changed with it.
    const std::array<int, 5> after = shownIndexes();
    QStringList changed;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        // The lists already show the new choices, so currentText is the new text. If a home pick
        // goes from 2 to 4 and its rule moves the venue from 1 to 6, two phrases are joined with
        // ". ", home team first; picking the row already chosen gives none unless the rule changes
        // something.
        if (after[list] != before[list]) {
            changed << QStringLiteral("%1: %2").arg(lists[list]->accessibleName(),
                                                    lists[list]->currentText());
        }
    }
    if (!changed.isEmpty()) {
        Announce(this, changed.join(QStringLiteral(". ")));
    }
}

void ConfigurationWindow::ShowSelections()
{
    const FriendlySelections& selections = friendly_.Selections();
    ShowIndex(FriendlyHomeTeam, selections.HomeTeam);
    ShowIndex(FriendlyAwayTeam, selections.AwayTeam);
    ShowIndex(FriendlyVenue, selections.Venue);
    ShowIndex(FriendlyWeather, selections.Weather);
    ShowIndex(FriendlySeason, selections.Season);
    // Qt ignores unchecking the button that is on in an exclusive group; checking another one
    // clears it. Going from 0 to 2, the first line has no effect and the third turns TwoPlayer on
    // and NoPlayer off. A count outside 0 to 2 would leave the old button on.
    NoPlayer->setChecked(selections.PlayerCount == 0);
    OnePlayer->setChecked(selections.PlayerCount == 1);
    TwoPlayer->setChecked(selections.PlayerCount == 2);
}

// A played match opens the toss with this window still behind it; a watched match has drawn its
// batting order already and goes straight to the venue.
void ConfigurationWindow::PlayMatchClick()
{
    // The hand-over comes first, because its outcome tells which signal to send.
    RunHandler(this, [this] {
        Match& match = match_;
        const PlayMatchOutcome outcome = friendly_.HandOverToMatch(match, rng_, toss_);
        if (outcome.Next == NextWindow::CoinToss) {
            emit tossRequested();
            return;
        }
        // The window is hidden and not closed: close() would run closeEvent, which asks for the
        // main menu.
        hide();
        emit venueRequested();
    });
}

void ConfigurationWindow::MainMenuClick()
{
    RunHandler(this, [this] {
        emit mainMenuRequested();
        close();
    });
}

// A close from the title bar or the keyboard is never refused and leads to the main menu, so the
// user is not left without a window.
void ConfigurationWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunHandler(this, [this] { emit mainMenuRequested(); });
}

}  // namespace tidewick
