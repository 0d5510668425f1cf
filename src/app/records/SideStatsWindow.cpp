#include "app/records/SideStatsWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/records/SideReading.h"
#include "core/setup/FixedLists.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"
#include "gui/pictures/Pictures.h"

namespace tidewick {

namespace {

// The last matches the page lists, and the most the chart has room for.
constexpr std::size_t kLastResults = 10;
constexpr std::size_t kChartMatches = kKeptResults;
// A read up to this long (some 750 matches, under a millisecond) is done at once, so a short
// history's page never flickers through its reading state; a longer one goes off this thread.
constexpr std::uint64_t kReadHereBytes = 256u << 10;
constexpr int kProgressSteps = 1000;
constexpr int kPenWidth = 3;
constexpr int kMarkHalf = 4;

// Drawn as the worm charts draw: solid pens of three pixels, round ends, no smoothing.
QPen ChartPen(const QColor& colour)
{
    return QPen(colour, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QColor MarkColour(SideOutcome outcome)
{
    switch (outcome) {
        case SideOutcome::Won:
            return QColor(0x00, 0xA0, 0x00);
        case SideOutcome::Lost:
            return QColor(0xFF, 0x00, 0x00);
        case SideOutcome::Tied:
            break;
    }
    return QColor(0x00, 0x00, 0x00);
}

const char* OutcomeWord(SideOutcome outcome)
{
    switch (outcome) {
        case SideOutcome::Won:
            return "won";
        case SideOutcome::Lost:
            return "lost";
        case SideOutcome::Tied:
            break;
    }
    return "tied";
}

QTableWidget* Table(const char* name, const QString& what, const QStringList& columns,
                    const QStringList& rows = {})
{
    auto* table = Named<QTableWidget>(name);
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // The table's own parts are named after it, so a screen reader never meets a blank.
    table->setCornerButtonEnabled(false);
    for (QAbstractButton* part : table->findChildren<QAbstractButton*>()) {
        part->setAccessibleName(what + QStringLiteral(", select all"));
    }
    for (QScrollBar* bar : table->findChildren<QScrollBar*>()) {
        bar->setAccessibleName(what + (bar->orientation() == Qt::Vertical
                                           ? QStringLiteral(", scroll rows")
                                           : QStringLiteral(", scroll columns")));
    }
    if (rows.isEmpty()) {
        table->verticalHeader()->hide();
    } else {
        table->setRowCount(static_cast<int>(rows.size()));
        table->setVerticalHeaderLabels(rows);
    }
    return table;
}

// A table whose every row and column shows, with no scrolling of its own.
void FitContents(QTableWidget* table)
{
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setStretchLastSection(false);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void SetCell(QTableWidget* table, int row, int column, const std::string& text)
{
    auto* item = new QTableWidgetItem(ToQt(text));
    if (column > 0 || !table->verticalHeader()->isHidden()) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    table->setItem(row, column, item);
}

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

QLabel* Caption(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

ResultsChart::ResultsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultsChart"));
    setMinimumSize(sizeHint());
    // A screen reader reaches the picture as any other control and reads its description.
    setFocusPolicy(Qt::TabFocus);
}

void ResultsChart::SetResults(std::vector<SideMatchResult> results)
{
    if (results.size() > kChartMatches) {
        results.erase(results.begin(), results.end() - static_cast<std::ptrdiff_t>(kChartMatches));
    }
    results_ = std::move(results);
    QString description;
    for (const SideMatchResult& result : results_) {
        description += (description.isEmpty() ? QString() : QStringLiteral(", ")) +
                       QString::number(result.Runs) + QLatin1Char(' ') +
                       QLatin1String(OutcomeWord(result.Outcome));
    }
    setAccessibleDescription(description.isEmpty()
                                 ? QStringLiteral("No matches yet")
                                 : QStringLiteral("Oldest first: ") + description);
    update();
}

void ResultsChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = rect().adjusted(40, 12, -16, -24);
    int most = 50;
    for (const SideMatchResult& result : results_) {
        most = std::max(most, result.Runs);
    }
    // The scale rounds up to the next fifty runs.
    most = (most + 49) / 50 * 50;
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, area.top() - 6, area.left() - 6, 14), Qt::AlignRight,
                     QString::number(most));
    painter.drawText(QRect(0, area.bottom() - 8, area.left() - 6, 14), Qt::AlignRight,
                     QStringLiteral("0"));
    const auto at = [&](std::size_t match, int runs) {
        const int step = area.width() / static_cast<int>(kChartMatches);
        return QPoint(area.left() + step / 2 + static_cast<int>(match) * step,
                      area.bottom() - runs * area.height() / most);
    };
    painter.setPen(ChartPen(QColor(0x00, 0x00, 0xFF)));
    for (std::size_t i = 1; i < results_.size(); ++i) {
        painter.drawLine(at(i - 1, results_[i - 1].Runs), at(i, results_[i].Runs));
    }
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const QPoint point = at(i, results_[i].Runs);
        painter.setPen(ChartPen(MarkColour(results_[i].Outcome)));
        painter.drawLine(point - QPoint(kMarkHalf, 0), point + QPoint(kMarkHalf, 0));
        painter.drawLine(point - QPoint(0, kMarkHalf), point + QPoint(0, kMarkHalf));
    }
    painter.setPen(ChartPen(Qt::black));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
}

SideStatsWindow::SideStatsWindow(const std::filesystem::path& folder)
    : GameWindow(Frame::Sizeable), folder_(folder), reading_(new SideReading(this))
{
    setObjectName(QStringLiteral("SideStatForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Side Statistics"));

    flag_ = Named<QLabel>("SideFlag");
    flag_->setFixedSize(80, 55);
    flag_->setAlignment(Qt::AlignCenter);
    heading_ = Named<QLabel>("SideName", QStringLiteral("Side Statistics"));
    heading_->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 24));
    heading_->setTextFormat(Qt::PlainText);
    note_ = Named<QLabel>("HistoryNote");
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    progress_ = Named<QProgressBar>("HistoryProgress");
    progress_->setRange(0, kProgressSteps);
    readingRow_ = new QWidget;
    readingRow_->setObjectName(QStringLiteral("ReadingRow"));
    auto* readingRow = new QHBoxLayout(readingRow_);
    readingRow->setContentsMargins(0, 0, 0, 0);
    readingRow->addWidget(
        Named<QLabel>("ReadingHistory", QStringLiteral("Reading the match history...")));
    readingRow->addWidget(progress_, 1);
    readingRow_->hide();

    winLoss_ = Table(
        "WinLossTable", QStringLiteral("Results"),
        {QStringLiteral("Played"), QStringLiteral("Won"), QStringLiteral("Lost"),
         QStringLiteral("Tied")},
        {QStringLiteral("All"), QStringLiteral("Friendlies"), QStringLiteral("Competitions")});
    best_ = Table("BestTable", QStringLiteral("Best and worst"),
                  {QStringLiteral("Figures"), QStringLiteral("Player"), QStringLiteral("Against"),
                   QStringLiteral("Played")},
                  {QStringLiteral("Highest Total"), QStringLiteral("Lowest Total"),
                   QStringLiteral("Best Innings"), QStringLiteral("Best Bowling")});
    FitContents(winLoss_);
    FitContents(best_);
    careers_ =
        Table("CareerTable", QStringLiteral("Players"),
              {QStringLiteral("Player"), QStringLiteral("Matches"), QStringLiteral("Innings"),
               QStringLiteral("Runs"), QStringLiteral("Highest"), QStringLiteral("Average"),
               QStringLiteral("Strike Rate"), QStringLiteral("Wickets"), QStringLiteral("Best"),
               QStringLiteral("Bowl Avg"), QStringLiteral("Economy")});
    careers_->setMinimumHeight(150);
    lastResults_ =
        Table("LastResults", QStringLiteral("Last results"),
              {QStringLiteral("Played"), QStringLiteral("Match"), QStringLiteral("Against"),
               QStringLiteral("Venue"), QStringLiteral("Score"), QStringLiteral("Result")});
    lastResults_->setMinimumHeight(120);
    chart_ = new ResultsChart;
    auto* chartKey = Named<QLabel>(
        "ChartKey", QStringLiteral("Runs in each match, oldest on the left: a green cross won, "
                                   "a red cross lost, a black cross tied."));
    chartKey->setWordWrap(true);

    backButton_ = Named<QPushButton>("Button1", QStringLiteral("Return to Team Statistics"));

    auto* top = new QHBoxLayout;
    top->addWidget(flag_);
    top->addWidget(heading_, 1);
    auto* figures = new QGridLayout;
    figures->addWidget(Caption(QStringLiteral("Results")), 0, 0);
    figures->addWidget(Caption(QStringLiteral("Best and Worst")), 0, 1);
    figures->addWidget(winLoss_, 1, 0, Qt::AlignTop);
    figures->addWidget(best_, 1, 1, Qt::AlignTop);
    figures->setColumnStretch(1, 1);

    // The page scrolls inside the window on a screen too small for it; the way back stays below.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SidePage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 6);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addWidget(note_);
    layout->addWidget(readingRow_);
    layout->addLayout(figures);
    layout->addWidget(Caption(QStringLiteral("Players")));
    layout->addWidget(careers_, 2);
    layout->addWidget(Caption(QStringLiteral("Last Results")));
    layout->addWidget(lastResults_, 1);
    layout->addWidget(Caption(QStringLiteral("Results Over Time")));
    layout->addWidget(chart_);
    layout->addWidget(chartKey);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("SideScroll"));
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The tables take the keyboard in their order; the page scrolls to whichever has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->verticalScrollBar()->setObjectName(QStringLiteral("SideScrollBar"));
    scroll->horizontalScrollBar()->setObjectName(QStringLiteral("SideScrollBarAcross"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 12);
    window->setSpacing(6);
    window->addWidget(scroll, 1);
    window->addWidget(backButton_, 0, Qt::AlignHCenter);
    resize(780, page->sizeHint().height() + backButton_->sizeHint().height() + 18);

    SetDefaultButton(backButton_);
    SetCancelButton(backButton_);
    connect(backButton_, &QPushButton::clicked, this, &SideStatsWindow::BackToSides);
    connect(reading_, &SideReading::progressed, this, &SideStatsWindow::Progressed);
    connect(reading_, &SideReading::finished, this, &SideStatsWindow::Finished);
    Fill(SideStats{}, {});
}

void SideStatsWindow::ShowSide(int team)
{
    team_ = team;
    calledOff_ = false;
    const QString name = SideName();
    setWindowTitle(QStringLiteral("Tidewick 2002 - ") + name + QStringLiteral(" Statistics"));
    heading_->setText(name);
    flag_->setPixmap(FlagPixmap(team).scaled(flag_->size() * flag_->devicePixelRatioF(),
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation));
    flag_->setAccessibleName(name + QStringLiteral(" flag"));
    Fill(SideStats{}, {});
    const std::filesystem::path file = HistoryFileIn(folder_);
    SideStatsKeeper* keeper = reading_->Keeper();
    if (keeper != nullptr && keeper->Unread(file, team) <= kReadHereBytes) {
        ShowReading(false);
        RunHandler(this, [&] {
            const SideStats& stats = keeper->Side(file, team);
            Fill(stats, SkippedWarning(keeper->Skipped(team)));
            emit figuresShown(team);
        });
        return;
    }
    ShowReading(true);
    Announce(this, QStringLiteral("Reading the match history for ") + name +
                       QStringLiteral("'s statistics..."));
    reading_->Start(file, team);
}

void SideStatsWindow::ShowReading(bool reading)
{
    quartersSaid_ = 0;
    progress_->setValue(0);
    readingRow_->setVisible(reading);
    // The tables wait greyed while they are read, so that their noughts are not taken for the
    // side's figures.
    for (QWidget* figures :
         std::initializer_list<QWidget*>{winLoss_, best_, careers_, lastResults_, chart_}) {
        figures->setEnabled(!reading);
    }
    if (reading) {
        note_->hide();
    }
}

void SideStatsWindow::Progressed(int team, int thousandths)
{
    if (team != team_ || readingRow_->isHidden()) {
        return;
    }
    progress_->setValue(thousandths);
    // A quarter at a time is enough to hear that it is getting on; the end is said as ready.
    const int quarters = thousandths * 4 / kProgressSteps;
    if (quarters > quartersSaid_ && quarters < 4) {
        quartersSaid_ = quarters;
        Announce(this, QStringLiteral("%1 percent of the match history read").arg(quarters * 25));
    }
}

void SideStatsWindow::Finished(const SideReadResult& result)
{
    if (result.Team != team_) {
        return;
    }
    ShowReading(false);
    if (result.Failure) {
        ShowErrorBox(this, ToQt(*result.Failure));
        return;
    }
    Fill(result.Stats, SkippedWarning(result.Skipped));
    Announce(this, SideName() + QStringLiteral("'s statistics are ready"));
    emit figuresShown(result.Team);
}

void SideStatsWindow::showEvent(QShowEvent* event)
{
    GameWindow::showEvent(event);
    // Shown again after a read was called off by hiding the page: it is taken up afresh.
    if (std::exchange(calledOff_, false) && !readingRow_->isHidden()) {
        ShowSide(team_);
    }
}

void SideStatsWindow::hideEvent(QHideEvent* event)
{
    // Closed, not minimised: nobody is waiting for the figures any more.
    if (!event->spontaneous() && !readingRow_->isHidden()) {
        reading_->Cancel();
        calledOff_ = true;
    }
    GameWindow::hideEvent(event);
}

QString SideStatsWindow::SideName() const
{
    return ToQt(std::string(TeamList[static_cast<std::size_t>(team_)]));
}

void SideStatsWindow::Fill(const SideStats& stats, const std::string& warning)
{
    const WinLoss* tallies[] = {&stats.All, &stats.Friendlies, &stats.Competitions};
    for (int row = 0; row < 3; ++row) {
        const WinLoss& tally = *tallies[row];
        int column = 0;
        for (int value : {tally.Played, tally.Won, tally.Lost, tally.Tied}) {
            SetCell(winLoss_, row, column++, Number(value));
        }
    }

    const auto total = [](const std::optional<TotalMark>& mark, int row, QTableWidget* table) {
        for (int column = 0; column < 4; ++column) {
            SetCell(table, row, column, "");
        }
        if (mark) {
            SetCell(table, row, 0, TotalText(mark->Runs, mark->Wickets, mark->Balls));
            SetCell(table, row, 2, mark->When.Opponent);
            SetCell(table, row, 3, mark->When.PlayedAt);
        }
    };
    total(stats.Highest, 0, best_);
    total(stats.Lowest, 1, best_);
    for (int column = 0; column < 4; ++column) {
        SetCell(best_, 2, column, "");
        SetCell(best_, 3, column, "");
    }
    if (const auto& innings = stats.BestInnings) {
        SetCell(best_, 2, 0, ScoreText(innings->Runs, innings->NotOut));
        SetCell(best_, 2, 1, innings->Player);
        SetCell(best_, 2, 2, innings->When.Opponent);
        SetCell(best_, 2, 3, innings->When.PlayedAt);
    }
    if (const auto& bowling = stats.BestBowling) {
        SetCell(best_, 3, 0, BowlingText(bowling->Wickets, bowling->Runs));
        SetCell(best_, 3, 1, bowling->Player);
        SetCell(best_, 3, 2, bowling->When.Opponent);
        SetCell(best_, 3, 3, bowling->When.PlayedAt);
    }

    careers_->setRowCount(static_cast<int>(stats.Careers.size()));
    for (int row = 0; row < careers_->rowCount(); ++row) {
        const Career& career = stats.Careers[static_cast<std::size_t>(row)];
        const PlayerFigures& f = career.Figures;
        const std::string cells[] = {
            career.Name,
            Number(career.Matches),
            Number(f.Innings),
            Number(f.Runs),
            career.Highest ? ScoreText(career.Highest->Runs, career.Highest->NotOut) : "-",
            FigureText(BattingAverage(f)),
            FigureText(StrikeRate(f)),
            Number(f.Wickets),
            career.Best ? BowlingText(career.Best->Wickets, career.Best->Runs) : "-",
            FigureText(BowlingAverage(f)),
            FigureText(Economy(f)),
        };
        for (int column = 0; column < 11; ++column) {
            SetCell(careers_, row, column, cells[column]);
        }
    }

    const std::size_t shown = std::min(kLastResults, stats.Results.size());
    lastResults_->setRowCount(static_cast<int>(shown));
    for (std::size_t i = 0; i < shown; ++i) {
        const SideMatchResult& result = stats.Results[stats.Results.size() - 1 - i];
        const int row = static_cast<int>(i);
        SetCell(lastResults_, row, 0, result.PlayedAt);
        SetCell(lastResults_, row, 1, KindText(result.Kind));
        SetCell(lastResults_, row, 2, result.Opponent);
        SetCell(lastResults_, row, 3, result.Venue);
        SetCell(lastResults_, row, 4,
                std::to_string(result.Runs) + "/" + std::to_string(result.Wickets) + " v " +
                    std::to_string(result.OpponentRuns) + "/" +
                    std::to_string(result.OpponentWickets));
        SetCell(lastResults_, row, 5, OutcomeText(result));
    }
    chart_->SetResults(stats.Results);

    std::string note = warning;
    if (stats.All.Played == 0 && team_ >= 0) {
        note = "No matches of " + std::string(TeamList[static_cast<std::size_t>(team_)]) +
               " kept yet: every completed match is added to " + std::string(kHistoryFileName) +
               " as it ends." + (note.empty() ? "" : " " + note);
    }
    note_->setText(ToQt(note));
    note_->setVisible(!note.empty());
}

void SideStatsWindow::BackToSides()
{
    RunHandler(this, [this] {
        close();
        emit statisticsRequested();
    });
}

}  // namespace tidewick
