/*
 * Lets the player choose five from his side's pool and passes the choice on by signal. Show stores
 * the view, fills the table and the boxes through FillPool and then sets the boxes with SetPlaces;
 * that order matters, as a box can only be set to an entry it holds. Table rows, box entries and
 * the view's vectors share the pool's order, so one index names the same player in each. OK reads
 * the boxes back through Places and sends fivePicked only if IsFiveOfPool accepts them, while
 * Enter on a row sends that player's page and leaves the window open.
 */
#include "app/career/SelectionWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/report/PlayerStats.h"
#include "core/setup/FixedLists.h"
#include "gui/Text.h"

namespace tidewick {

// A bowler breaks out of the switch instead of returning, so the function ends in a return
// whatever value it is given.
const char* RoleText(PlayerRole role)
{
    switch (role) {
        case PlayerRole::Opener:
            return "Opener";
        case PlayerRole::Keeper:
            return "Keeper";
        case PlayerRole::Bowler:
            break;
    }
    return "Bowler";
}

namespace {

// PoolRow must give its cells in this same order, and FillPool takes cells 3 and 4 of a row as the
// two ratings, so a column moved here has to be moved there as well.
const QStringList kPoolColumns{QStringLiteral("Player"),         QStringLiteral("Age"),
                               QStringLiteral("Role"),           QStringLiteral("Batting"),
                               QStringLiteral("Bowling"),        QStringLiteral("Matches"),
                               QStringLiteral("Runs"),           QStringLiteral("Bat Avg"),
                               QStringLiteral("Wickets"),        QStringLiteral("Bowl Avg"),
                               QStringLiteral("Career Matches"), QStringLiteral("Career Runs"),
                               QStringLiteral("Career Wickets")};

// Ratings are written to one decimal place. The form line fills the season's columns with both
// averages, the career line only the last three.
QStringList PoolRow(const CareerPlayer& player, const PlayerLine& form, const PlayerLine& career)
{
    return {ToQt(player.FullName),
            QString::number(player.Age),
            QString::fromLatin1(RoleText(player.Role)),
            QString::number(player.Batting, 'f', 1),
            QString::number(player.Bowling, 'f', 1),
            QString::number(form.Matches),
            QString::number(form.Figures.Runs),
            ToQt(FigureText(BattingAverage(form.Figures))),
            QString::number(form.Figures.Wickets),
            ToQt(FigureText(BowlingAverage(form.Figures))),
            QString::number(career.Matches),
            QString::number(career.Figures.Runs),
            QString::number(career.Figures.Wickets)};
}

}  // namespace

SelectionWindow::SelectionWindow() : GameWindow(Frame::Sizeable)
{
    setObjectName(QStringLiteral("SelectForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Pick the Five"));
    heading_ = Named<QLabel>("SelectHeading", QStringLiteral("Pick the Five"));
    heading_->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 20));
    heading_->setTextFormat(Qt::PlainText);
    pool_ = Named<QTableWidget>("SelectPool", 0, static_cast<int>(kPoolColumns.size()));
    pool_->setHorizontalHeaderLabels(kPoolColumns);
    pool_->verticalHeader()->hide();
    pool_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pool_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pool_->setTabKeyNavigation(false);
    // Ten columns and more: each as wide as its figures, the rest a scroll away.
    pool_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Enter on a player opens his page rather than pressing OK.
    pool_->installEventFilter(this);
    auto* poolLabel = new QLabel(QStringLiteral("The &pool, with this season's figures:"));
    poolLabel->setBuddy(pool_);

    auto* grid = new QGridLayout;
    for (std::size_t place = 0; place < places_.size(); ++place) {
        // The object names count from 1, SelectPlace1 onwards, while the array counts from 0.
        const QByteArray name = "SelectPlace" + QByteArray::number(static_cast<int>(place) + 1);
        places_[place] = Named<QComboBox>(name.constData());
        auto* label =
            new QLabel(QStringLiteral("Batting &") + QString::number(place + 1) + QLatin1Char(':'));
        // The ampersand stands before the number, so Alt with a place's digit goes to that place's
        // box.
        label->setBuddy(places_[place]);
        grid->addWidget(label, static_cast<int>(place), 0);
        grid->addWidget(places_[place], static_cast<int>(place), 1);
    }
    grid->setColumnStretch(1, 1);
    status_ = Named<QLabel>("SelectStatus");
    status_->setTextFormat(Qt::PlainText);
    computers_ = Named<QPushButton>("SelectComputers", QStringLiteral("&Computer's Pick"));
    ok_ = Named<QPushButton>("SelectOK", QStringLiteral("&OK"));
    cancel_ = Named<QPushButton>("SelectCancel", QStringLiteral("C&ancel"));
    SetDefaultButton(ok_);
    SetCancelButton(cancel_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(computers_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(heading_);
    layout->addWidget(poolLabel);
    layout->addWidget(pool_, 1);
    layout->addLayout(grid);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    resize(900, 560);

    connect(computers_, &QPushButton::clicked, this, &SelectionWindow::ComputersPickClick);
    connect(ok_, &QPushButton::clicked, this, &SelectionWindow::OkClick);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
}

// Return and the keypad's Enter have different key codes, so both are tested. Returning true ends
// the key's journey here; passed on, it could go on to the default button. Other keys and events
// take the usual way through the base class.
bool SelectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pool_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShowPlayer(pool_->currentRow());
            return true;
        }
    }
    return GameWindow::eventFilter(watched, event);
}

// A table with no current cell gives row -1, which is turned away here along with rows past the
// pool. Where the form or career lines are fewer than the players, the page keeps its empty
// defaults. Reasons are matched by full name, the last match standing, and a player without one
// leaves the page's Reason unset.
void SelectionWindow::ShowPlayer(int row)
{
    if (row < 0 || row >= static_cast<int>(view_.Pool.size())) {
        return;
    }
    const auto at = static_cast<std::size_t>(row);
    PlayerPageView page;
    page.Team = view_.Team;
    page.Player = view_.Pool[at];
    if (at < view_.Form.size()) {
        page.Season = view_.Form[at];
    }
    if (at < view_.Career.size()) {
        page.Career = view_.Career[at];
    }
    for (const WinterReason& reason : view_.Reasons) {
        if (reason.FullName == page.Player.FullName) {
            page.Reason = reason;
        }
    }
    emit playerRequested(page);
}

void SelectionWindow::Show(const SelectionView& view)
{
    view_ = view;
    heading_->setText(QStringLiteral("Pick the Five: ") +
                      ToQt(std::string(TeamList[static_cast<std::size_t>(view_.Team)])));
    FillPool();
    SetPlaces(view_.Shown);
    // Clears a refusal left by OkClick at an earlier showing.
    status_->clear();
    show();
    raise();
    activateWindow();
    places_[0]->setFocus();
}

void SelectionWindow::FillPool()
{
    pool_->setRowCount(static_cast<int>(view_.Pool.size()));
    // The window can be shown again for another side. Entries left from before would stand ahead
    // of the new ones, and a box's index would no longer be the pool's.
    for (QComboBox* place : places_) {
        place->clear();
    }
    for (std::size_t p = 0; p < view_.Pool.size(); ++p) {
        const CareerPlayer& player = view_.Pool[p];
        const QStringList row =
            PoolRow(player, p < view_.Form.size() ? view_.Form[p] : PlayerLine{},
                    p < view_.Career.size() ? view_.Career[p] : PlayerLine{});
        for (int column = 0; column < row.size(); ++column) {
            pool_->setItem(static_cast<int>(p), column, new QTableWidgetItem(row[column]));
        }
        // The box names his role and ratings too, so a screen reader hears them as it goes.
        const QString choice = ToQt(player.FullName) + QStringLiteral(" (") +
                               QString::fromLatin1(RoleText(player.Role)) + QStringLiteral(", ") +
                               row[3] + QLatin1Char('/') + row[4] + QLatin1Char(')');
        // Each box gets the whole pool, in pool order, with entries such as "A Name (Keeper,
        // 41.5/3.0)". Nothing stops two boxes from naming the same player until OkClick tests the
        // five.
        for (QComboBox* place : places_) {
            place->addItem(choice);
        }
    }
    // Gives the table a current row from the start, so that Enter has a player to open.
    if (!view_.Pool.empty()) {
        pool_->setCurrentCell(0, 0);
    }
}

void SelectionWindow::SetPlaces(const FiveOfPool& five)
{
    for (std::size_t place = 0; place < places_.size(); ++place) {
        places_[place]->setCurrentIndex(static_cast<int>(five[place]));
    }
}

// Reads the boxes as pool indexes in batting order. A box with nothing chosen gives -1, which is
// taken as 0 because the cast to an unsigned type would turn it into a huge index.
FiveOfPool SelectionWindow::Places() const
{
    FiveOfPool five{};
    for (std::size_t place = 0; place < places_.size(); ++place) {
        five[place] = static_cast<std::size_t>(std::max(0, places_[place]->currentIndex()));
    }
    return five;
}

// Only the boxes change; the pick is not handed on until OK is pressed, and Cancel still drops it.
void SelectionWindow::ComputersPickClick()
{
    SetPlaces(view_.ComputersPick);
    status_->clear();
}

// A five that is refused leaves the window open with the choices as they were. An accepted one is
// sent with its team's number before the window closes.
void SelectionWindow::OkClick()
{
    const FiveOfPool five = Places();
    if (!IsFiveOfPool(view_.Pool, five)) {
        status_->setText(QStringLiteral("Pick five different players."));
        return;
    }
    emit fivePicked(view_.Team, five);
    close();
}

}  // namespace tidewick
