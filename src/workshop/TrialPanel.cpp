/*
 * Runs a trial of one side on a worker thread and shows its figures in two tables. Start fills a
 * plan from the spin box and hands it to the worker, which shares only atomics and the outcome
 * with the window and never touches a widget. A timer on the window's thread calls Poll, which
 * moves the progress bar and, once the worker has raised its finished flag, joins it, shows the
 * outcome and emits Finished. The Cancel button only raises a flag that the trial is given, so a
 * cancelled trial ends along the same path as a completed one.
 */
#include "workshop/TrialPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/setup/FixedLists.h"
#include "gui/Text.h"

namespace tidewick::workshop {

namespace {

constexpr int kPollMs = 50;
constexpr int kNameColumnWidth = 180;

QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& headings)
{
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(22);
    // The figures take the width they need; the first column, of names, is kept to a width and
    // cuts what is longer (whole in its tooltip), so a long name never pushes the figures out of
    // sight. Whatever still does not fit scrolls.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would otherwise set this column back to
    // fitting its contents; a column sized that way would not keep the width given next.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    table->horizontalHeader()->resizeSection(0, kNameColumnWidth);
    table->setTextElideMode(Qt::ElideRight);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setMinimumSize(200, 120);
    return table;
}

// The row must already exist, so callers set the row count first. The table takes ownership of the
// item and deletes the one it replaces, so refilling a table leaks nothing.
void SetCell(QTableWidget* table, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    if (column > 0) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        item->setToolTip(text);
    }
    table->setItem(row, column, item);
}

QString Figure(std::optional<double> value)
{
    return QString::fromStdString(FigureText(value));
}

// The shipped side's figure beside the edited side's; blank when there is no shipped side.
QString FigureOf(const TrialOutcome& outcome, std::size_t shelf,
                 const std::function<std::optional<double>(const TrialResult&)>& figure)
{
    return shelf < outcome.Results.size() ? Figure(figure(outcome.Results[shelf])) : QString();
}

}  // namespace

TrialPanel::TrialPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    layout->addLayout(controls);
    controls->addWidget(new QLabel(tr("Matches per pairing:"), this));
    matches_ = new QSpinBox(this);
    matches_->setObjectName(QStringLiteral("MatchesBox"));
    matches_->setRange(1, 10000);
    matches_->setValue(100);
    controls->addWidget(matches_);
    test_ = new QPushButton(tr("&Test this side"), this);
    test_->setObjectName(QStringLiteral("TestButton"));
    controls->addWidget(test_);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setEnabled(false);
    controls->addWidget(cancel_);
    controls->addStretch(1);
    // On a row of its own: beside the buttons it would take the width a small screen lacks.
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("TrialProgress"));
    progress_->setValue(0);
    layout->addWidget(progress_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("TrialStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    sideTable_ =
        MakeTable(this, "TrialSides", {tr("Against"), tr("Win share %"), tr("Shipped side")});
    playerTable_ =
        MakeTable(this, "TrialPlayers",
                  {tr("Player"), tr("Bat avg"), tr("shipped"), tr("Strike rate"), tr("shipped"),
                   tr("Bowl avg"), tr("shipped"), tr("Economy"), tr("shipped")});
    layout->addWidget(sideTable_, 3);
    layout->addWidget(playerTable_, 2);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &TrialPanel::Poll);
    // The panel does not know the squad files: whoever handles this signal gathers the shelves and
    // calls Start.
    connect(test_, &QPushButton::clicked, this, &TrialPanel::TestRequested);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
}

// The worker writes to members of this panel, so it has to end before they go; destroying a thread
// that is still joinable would also terminate the program.
TrialPanel::~TrialPanel()
{
    cancelRequested_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void TrialPanel::Start(int team, std::vector<SquadShelf> shelves)
{
    // A worker that has finished but not been joined still counts as running. Assigning a new
    // thread over it would terminate the program.
    if (Running()) {
        return;
    }
    team_ = team;
    TrialPlan plan;
    plan.Team = team;
    plan.MatchesPerPairing = static_cast<std::uint64_t>(matches_->value());
    plan.Watch.FirstPressMs = kTrialClockMs;
    // The flags and counts are reset before the thread exists; a finished flag left from the last
    // trial would make Poll join the new worker at once and freeze the window until it ended.
    cancelRequested_ = false;
    finished_ = false;
    done_ = 0;
    // Each shelf meets every other side home and away: with twenty sides, 100 matches per pairing
    // and two shelves that is 19 * 2 * 100 * 2 = 7600. The spin box's limit of 10000 gives 760000,
    // well within the int the progress bar takes.
    total_ = (kTeamCount - 1) * 2 * plan.MatchesPerPairing * shelves.size();
    progress_->setRange(0, static_cast<int>(total_.load()));
    progress_->setValue(0);
    status_->setText(tr("Playing..."));
    test_->setEnabled(false);
    cancel_->setEnabled(true);
    // hardware_concurrency may return 0 when the number is not known, so at least one thread is
    // asked for.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    worker_ = std::thread([this, plan, shelves = std::move(shelves), threads]() mutable {
        outcome_ = RunSideTrials(
            plan, std::move(shelves), cancelRequested_,
            [this](std::uint64_t done, std::uint64_t) {
                // Keeps the highest count reported, even if reports arrive out of order. If 9 is
                // stored and a late 8 comes in, the loop ends without a write; a failed exchange
                // reloads `seen`, so the comparison is made again with the current value.
                std::uint64_t seen = done_.load();
                while (seen < done && !done_.compare_exchange_weak(seen, done)) {
                }
            },
            threads);
        // Set last, after the outcome is stored, so whoever sees the flag may read the outcome.
        finished_ = true;
    });
    poll_->start();
}

void TrialPanel::SetTestable(bool testable)
{
    // Kept as well as applied, because the side may change while a trial runs; Poll sets the
    // button from it when the trial ends.
    testable_ = testable;
    test_->setEnabled(testable_ && !Running());
}

void TrialPanel::Stop()
{
    cancelRequested_ = true;
    if (worker_.joinable()) {
        worker_.join();
        Poll();
    }
}

void TrialPanel::Clear()
{
    Stop();
    for (QTableWidget* table : {sideTable_, playerTable_}) {
        table->setRowCount(0);
    }
    progress_->setValue(0);
    status_->clear();
}

void TrialPanel::Poll()
{
    // Comes before the return below, so the last tick also shows the final count.
    progress_->setValue(static_cast<int>(done_.load()));
    if (!finished_.load() || !worker_.joinable()) {
        return;
    }
    // The flag is the worker's last step, so this join hardly waits.
    worker_.join();
    poll_->stop();
    test_->setEnabled(testable_);
    cancel_->setEnabled(false);
    ShowOutcome(outcome_);
    emit Finished();
}

void TrialPanel::ShowOutcome(const TrialOutcome& outcome)
{
    // A failed or cancelled trial changes only the status text; the tables are left as they were.
    if (outcome.Error) {
        status_->setText(tr("A squad file did not load: %1").arg(ToQt(*outcome.Error)));
        return;
    }
    if (outcome.Cancelled) {
        status_->setText(tr("Cancelled after %1 of %2 matches.").arg(done_.load()).arg(total_));
        return;
    }
    status_->setText(
        tr("%1: %2 matches played.")
            .arg(QString::fromLatin1(
                TeamList[static_cast<std::size_t>(team_)].data(),
                static_cast<qsizetype>(TeamList[static_cast<std::size_t>(team_)].size())))
            .arg(done_.load()));
    ShowSideRows(outcome);
    ShowPlayerRows(outcome);
}

void TrialPanel::ShowSideRows(const TrialOutcome& outcome)
{
    // One row for each opponent, then two for the totals: with twenty sides, 19 + 2 = 21.
    sideTable_->setRowCount(kTeamCount + 1);
    int row = 0;
    for (int opponent = 0; opponent < kTeamCount; ++opponent) {
        // The tested side has no row, so `row` falls one behind `opponent` after it: when side 3
        // is tested, side 4 goes in row 3.
        if (opponent == team_) {
            continue;
        }
        const auto share = [opponent](const TrialResult& r) {
            return WinShare(r.Against[static_cast<std::size_t>(opponent)]);
        };
        SetCell(sideTable_, row, 0,
                QString::fromLatin1(
                    TeamList[static_cast<std::size_t>(opponent)].data(),
                    static_cast<qsizetype>(TeamList[static_cast<std::size_t>(opponent)].size())));
        SetCell(sideTable_, row, 1, FigureOf(outcome, 0, share));
        SetCell(sideTable_, row, 2, FigureOf(outcome, 1, share));
        ++row;
    }
    const auto overall = [](const TrialResult& r) { return WinShare(r.Overall()); };
    SetCell(sideTable_, row, 0, tr("Overall"));
    SetCell(sideTable_, row, 1, FigureOf(outcome, 0, overall));
    SetCell(sideTable_, row, 2, FigureOf(outcome, 1, overall));
    ++row;
    const auto firstInnings = [](const TrialResult& r) { return r.MeanFirstInningsTotal(); };
    SetCell(sideTable_, row, 0, tr("Mean first-innings total"));
    SetCell(sideTable_, row, 1, FigureOf(outcome, 0, firstInnings));
    SetCell(sideTable_, row, 2, FigureOf(outcome, 1, firstInnings));
}

void TrialPanel::ShowPlayerRows(const TrialOutcome& outcome)
{
    using Measure = std::optional<double> (*)(const PlayerFigures&);
    // The order must match the table's headings, since a measure's place here decides its columns.
    const std::array<Measure, 4> measures{BattingAverage, StrikeRate, BowlingAverage, Economy};
    playerTable_->setRowCount(kPlayers);
    for (std::size_t player = 0; player < kPlayers; ++player) {
        const int row = static_cast<int>(player);
        // Names come from the edited side, and the shipped figures are matched by place in the
        // squad, not by name; a renamed or moved player is set beside whoever holds that place in
        // the shipped side.
        SetCell(playerTable_, row, 0, ToQt(outcome.Results[0].Players.Names[player]));
        for (std::size_t m = 0; m < measures.size(); ++m) {
            const auto figure = [&](const TrialResult& r) {
                return measures[m](r.Players.Players[player]);
            };
            // Each measure takes two columns after the name, edited then shipped: bowling average,
            // m = 2, goes in columns 5 and 6.
            const int column = 1 + 2 * static_cast<int>(m);
            SetCell(playerTable_, row, column, FigureOf(outcome, 0, figure));
            SetCell(playerTable_, row, column + 1, FigureOf(outcome, 1, figure));
        }
    }
}

}  // namespace tidewick::workshop
