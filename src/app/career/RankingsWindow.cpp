/*
 * Fills the window of a career's rankings and paints the rating chart under its table. Show keeps
 * a copy of the view, writes the table from its rows and ends in SideChange, which also runs when
 * the side box's index changes. SideChange hands the chosen side's points to the chart, which
 * stores them, puts them into words for a screen reader and asks for a repaint. The box is filled
 * in team-number order, so its index serves directly as the index into the view's charts.
 */
#include "app/career/RankingsWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/career/Rankings.h"
#include "core/setup/FixedLists.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

// The number is not checked here: team must be a valid index into TeamList.
QString TeamText(int team)
{
    return ToQt(std::string(TeamList[static_cast<std::size_t>(team)]));
}

QPen ChartPen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(2);
    return pen;
}

// Pixels from the middle of a season's mark to the end of each of its four arms.
constexpr int kMarkHalf = 3;

}  // namespace

RatingChart::RatingChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RankChart"));
    setMinimumSize(sizeHint());
    // A screen reader reaches the picture as any other control and reads its description.
    setFocusPolicy(Qt::TabFocus);
}

void RatingChart::SetPoints(std::vector<RatingPoint> points)
{
    points_ = std::move(points);
    QString description;
    // Builds a text such as "2002 1040, 2003 1015"; the comma goes in only when there is text
    // before it, so the list never begins or ends with one.
    for (const RatingPoint& point : points_) {
        description += (description.isEmpty() ? QString() : QStringLiteral(", ")) +
                       QString::number(point.Year) + QLatin1Char(' ') +
                       QString::number(point.Rating);
    }
    setAccessibleDescription(description.isEmpty() ? QStringLiteral("No seasons yet")
                                                   : QStringLiteral("Rating after ") + description);
    update();
}

// The scale runs a hundred points either side of the start at least, widened in steps of fifty
// to take every rating drawn.
void RatingChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = rect().adjusted(48, 12, -16, -24);
    int low = kStartRating - 100;
    int high = kStartRating + 100;
    for (const RatingPoint& point : points_) {
        // Integer division does the rounding. A rating of 1120 gives 1169 / 50 = 23, so the top
        // goes to 1150; one of 870 gives 821 / 50 = 16, so the bottom goes to 800. Ratings inside
        // the starting range leave both ends alone.
        low = std::min(low, (point.Rating - 49) / 50 * 50);
        high = std::max(high, (point.Rating + 49) / 50 * 50);
    }
    // Window heights grow downwards, so the rating's share of the scale is taken off the bottom
    // edge. On a scale from 900 to 1100 and an area 164 pixels high, 1000 lies 100 * 164 / 200 =
    // 82 pixels up. Multiplying before dividing keeps the fraction from being cut to nothing.
    const auto y = [&](int rating) {
        return area.bottom() - (rating - low) * area.height() / std::max(1, high - low);
    };
    painter.setPen(Qt::black);
    for (const int rating : {low, kStartRating, high}) {
        painter.drawText(QRect(0, y(rating) - 7, area.left() - 6, 14), Qt::AlignRight,
                         QString::number(rating));
    }
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawLine(area.left(), y(kStartRating), area.right(), y(kStartRating));
    // Counted as two at least, so that the division by count - 1 below holds for a single season,
    // which then stands at the left edge. Five points in an area 496 wide lie 124 apart.
    const int count = std::max<int>(2, static_cast<int>(points_.size()));
    const auto at = [&](std::size_t i, int rating) {
        return QPoint(area.left() + static_cast<int>(i) * area.width() / (count - 1), y(rating));
    };
    painter.setPen(ChartPen(QColor(0x00, 0x00, 0xFF)));
    for (std::size_t i = 1; i < points_.size(); ++i) {
        painter.drawLine(at(i - 1, points_[i - 1].Rating), at(i, points_[i].Rating));
    }
    // The marks come after the line so that they lie over it, and they are what shows a lone
    // season, for which the loop above draws nothing.
    painter.setPen(ChartPen(QColor(0xFF, 0x00, 0x00)));
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QPoint point = at(i, points_[i].Rating);
        painter.drawLine(point - QPoint(kMarkHalf, 0), point + QPoint(kMarkHalf, 0));
        painter.drawLine(point - QPoint(0, kMarkHalf), point + QPoint(0, kMarkHalf));
    }
    painter.setPen(Qt::black);
    if (!points_.empty()) {
        painter.drawText(QRect(area.left() - 20, area.bottom() + 4, 60, 16), Qt::AlignLeft,
                         QString::number(points_.front().Year));
        painter.drawText(QRect(area.right() - 40, area.bottom() + 4, 56, 16), Qt::AlignRight,
                         QString::number(points_.back().Year));
    }
    painter.setPen(ChartPen(Qt::black));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
}

RankingsWindow::RankingsWindow() : GameWindow(Frame::Sizeable)
{
    setObjectName(QStringLiteral("RankForm"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - World Rankings"));
    heading_ = Named<QLabel>("RankHeading", QStringLiteral("World Rankings"));
    heading_->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 20));
    heading_->setTextFormat(Qt::PlainText);
    table_ = Named<QTableWidget>("RankTable", kTeamCount, 4);
    table_->setHorizontalHeaderLabels({QStringLiteral("Position"), QStringLiteral("Side"),
                                       QStringLiteral("Rating"), QStringLiteral("Movement")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    side_ = Named<QComboBox>("RankSide");
    // SideChange relies on this order: entry n of the box must be team n.
    for (int team = 0; team < kTeamCount; ++team) {
        side_->addItem(TeamText(team));
    }
    auto* sideLabel = new QLabel(QStringLiteral("Chart of &side:"));
    sideLabel->setBuddy(side_);
    chart_ = new RatingChart;
    auto* key = Named<QLabel>("RankChartKey",
                              QStringLiteral("The side's rating at the end of each season, the "
                                             "season in play last; the dashed line is 1000, where "
                                             "every side began."));
    key->setWordWrap(true);
    close_ = Named<QPushButton>("RankClose", QStringLiteral("&Close"));

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(sideLabel);
    chooser->addWidget(side_);
    chooser->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(heading_);
    layout->addWidget(table_, 2);
    layout->addLayout(chooser);
    layout->addWidget(chart_, 1);
    layout->addWidget(key);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
    resize(620, 700);

    SetDefaultButton(close_);
    SetCancelButton(close_);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // Connected only now, with the box filled and the chart made: adding the first entry changes
    // the box's index, which would otherwise run SideChange too early.
    connect(side_, &QComboBox::currentIndexChanged, this, [this] { SideChange(); });
}

void RankingsWindow::Show(const RankingsView& view)
{
    // Kept as a copy because SideChange looks up charts in it whenever another side is chosen,
    // long after this call has returned.
    view_ = view;
    heading_->setText(QStringLiteral("World Rankings, ") + QString::number(view.Year) +
                      QStringLiteral(" - ") + ToQt(view.CareerName));
    table_->setRowCount(static_cast<int>(view.Rows.size()));
    for (std::size_t i = 0; i < view.Rows.size(); ++i) {
        const RankingRow& row = view.Rows[i];
        const QStringList cells{QString::number(row.Position), TeamText(row.Side),
                                QString::number(row.Rating), ToQt(MovementText(row.Movement))};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column != 1) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(static_cast<int>(i), column, item);
        }
    }
    if (!view.Rows.empty()) {
        table_->setCurrentCell(0, 0);
    }
    // The box keeps its side from one Show to the next and so sends no signal; the chart has to be
    // refreshed by hand to follow the new view.
    SideChange();
}

void RankingsWindow::SideChange()
{
    // With nothing chosen the index is -1, which becomes a huge number here, fails the size test
    // below and so gives an empty chart, as does a side the view has no chart for.
    const auto side = static_cast<std::size_t>(side_->currentIndex());
    chart_->SetPoints(side < view_.Chart.size() ? view_.Chart[side] : std::vector<RatingPoint>{});
    chart_->setAccessibleName(side_->currentText() + QStringLiteral("'s rating over the seasons"));
}

}  // namespace tidewick
