/*
 * Shows a career's Hall of Fame as a read-only table with a line of explanation above it. The
 * constructor builds the widgets once, and Show refills them from the view it is handed, so one
 * window can serve many calls. Each player passes through FameRow, which turns his figures into
 * display strings, and Show copies those strings into the cells in the same order. The players
 * appear in the order the view lists them, as nothing is sorted or filtered here.
 */
#include "app/career/FameWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/history/HistoryStats.h"
#include "core/report/PlayerStats.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

// The headings pair with FameRow's strings by position, and the table takes its column count from
// this list. A column added, removed or moved here needs the same change in FameRow, or values
// land under the wrong heading.
const QStringList kFameColumns{
    QStringLiteral("Player"),  QStringLiteral("Side"),     QStringLiteral("Matches"),
    QStringLiteral("Runs"),    QStringLiteral("Bat Avg"),  QStringLiteral("Highest"),
    QStringLiteral("Wickets"), QStringLiteral("Bowl Avg"), QStringLiteral("Best")};

}  // namespace

std::vector<std::string> FameRow(const PlayerLine& player)
{
    const PlayerFigures& f = player.Figures;
    // A player for whom Bowled() is false gets "-" as his best bowling, so his BestWickets and
    // BestRuns are not shown as if they were real figures.
    return {player.Name,
            player.Team,
            std::to_string(player.Matches),
            std::to_string(f.Runs),
            FigureText(BattingAverage(f)),
            InningsText(player.Highest, player.HighestNotOut),
            std::to_string(f.Wickets),
            FigureText(BowlingAverage(f)),
            player.Bowled() ? BowlingText(player.BestWickets, player.BestRuns) : "-"};
}

FameWindow::FameWindow() : GameWindow(Frame::Sizeable)
{
    setObjectName(QStringLiteral("FameForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Hall of Fame"));
    heading_ = Named<QLabel>("FameHeading", QStringLiteral("Hall of Fame"));
    heading_->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 20));
    heading_->setTextFormat(Qt::PlainText);
    table_ = Named<QTableWidget>("FameTable", 0, static_cast<int>(kFameColumns.size()));
    table_->setHorizontalHeaderLabels(kFameColumns);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next widget instead of stepping from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    empty_ = Named<QLabel>("FameEmpty");
    empty_->setTextFormat(Qt::PlainText);
    close_ = Named<QPushButton>("FameClose", QStringLiteral("&Close"));
    SetCancelButton(close_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(heading_);
    layout->addWidget(empty_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    resize(820, 420);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void FameWindow::Show(const FameView& view)
{
    heading_->setText(ToQt("Hall of Fame of " + view.CareerName));
    // The label is filled in both cases, not just for an empty list. The thresholds are plain text
    // here, so they must be kept in step with the rule that chooses the players.
    empty_->setText(view.Famous.empty()
                        ? QStringLiteral("Nobody has passed 2,000 runs, 150 wickets, or 1,000 "
                                         "runs and 75 wickets yet.")
                        : QStringLiteral("2,000 runs, or 150 wickets, or 1,000 runs and 75 "
                                         "wickets, the most points first."));
    // Setting the count first drops surplus rows from an earlier call: after five players, a list
    // of three keeps rows 0 to 2, whose cells are then replaced.
    table_->setRowCount(static_cast<int>(view.Famous.size()));
    for (std::size_t i = 0; i < view.Famous.size(); ++i) {
        const std::vector<std::string> row = FameRow(view.Famous[i]);
        for (std::size_t column = 0; column < row.size(); ++column) {
            // The table takes ownership of each item and deletes the one it replaces.
            table_->setItem(static_cast<int>(i), static_cast<int>(column),
                            new QTableWidgetItem(ToQt(row[column])));
        }
    }
    // An empty list has no row 0 to select.
    if (!view.Famous.empty()) {
        table_->setCurrentCell(0, 0);
    }
    show();
    raise();
    activateWindow();
    table_->setFocus();
}

}  // namespace tidewick
