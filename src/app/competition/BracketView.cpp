#include "app/competition/BracketView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "gui/Text.h"

namespace tidewick {

namespace {

// The winner's mark is the colour of a win in the side statistics' chart.
const QColor kWinner(0x00, 0xA0, 0x00);
constexpr int kMargin = 8;
constexpr int kGap = 18;  // between columns, where the lines run
// The largest type the boxes are drawn in: a column at least this wide shows every label whole.
constexpr int kLargestTextPixels = 13;

int WidestBox(const Bracket& bracket, const QFont& base)
{
    QFont bold = base;
    bold.setPixelSize(kLargestTextPixels);
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const BracketBox& box : bracket.Boxes) {
        for (std::size_t side = 0; side < box.Sides.size(); ++side) {
            widest = std::max(widest, metrics.horizontalAdvance(ToQt(box.Sides[side])) +
                                          metrics.horizontalAdvance(QStringLiteral("888/8")));
        }
    }
    return widest + 20;
}

}  // namespace

BracketView::BracketView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CompBracket"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BracketView::SetBracket(Bracket bracket)
{
    bracket_ = std::move(bracket);
    setAccessibleDescription(bracket_.Boxes.empty() ? QStringLiteral("No knock-out matches")
                                                    : ToQt(BracketText(bracket_)).trimmed());
    // "Winner of Semi-final 1" whole, with room for a score: narrower, the bracket scrolls.
    const int columns = std::max(1, bracket_.Columns);
    setMinimumWidth(2 * kMargin + columns * WidestBox(bracket_, font()) + (columns - 1) * kGap);
    updateGeometry();
    update();
}

QSize BracketView::sizeHint() const
{
    return {std::max(1, bracket_.Columns) * 170, std::max(1, bracket_.Rows) * 44};
}

void BracketView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (bracket_.Boxes.empty()) {
        return;
    }
    // Every first-round box has a row of its own; the text takes the size the rows allow.
    const double rowHeight = static_cast<double>(height() - 2 * kMargin) / bracket_.Rows;
    const int boxWidth = (width() - 2 * kMargin - (bracket_.Columns - 1) * kGap) / bracket_.Columns;
    const int lineHeight = std::clamp(static_cast<int>(rowHeight * 0.38), 6, 16);
    QFont font = this->font();
    font.setPixelSize(std::max(5, lineHeight - 3));
    QFont bold = font;
    bold.setBold(true);
    QFont small = font;
    small.setPixelSize(std::max(5, lineHeight - 5));

    const auto boxRect = [&](const BracketBox& box) {
        const int lines = box.Fixture < 0 ? 1 : 2;
        const int centre = kMargin + static_cast<int>((box.Row + 0.5) * rowHeight);
        const int left = kMargin + box.Column * (boxWidth + kGap);
        return QRect(left, centre - lines * lineHeight / 2, boxWidth, lines * lineHeight);
    };

    // The lines first, so the boxes stand over their ends.
    painter.setPen(QPen(Qt::black, 2));
    for (const BracketBox& box : bracket_.Boxes) {
        const QRect to = boxRect(box);
        for (std::size_t side = 0; side < 2; ++side) {
            if (box.Feeders[side] < 0) {
                continue;
            }
            const QRect from = boxRect(bracket_.Boxes[static_cast<std::size_t>(box.Feeders[side])]);
            const int entry = to.top() + lineHeight / 2 + static_cast<int>(side) * lineHeight;
            const int bend = from.right() + kGap / 2;
            QPainterPath path(QPointF(from.right(), from.center().y()));
            path.lineTo(bend, from.center().y());
            path.lineTo(bend, entry);
            path.lineTo(to.left(), entry);
            painter.drawPath(path);
        }
    }

    for (const BracketBox& box : bracket_.Boxes) {
        const QRect r = boxRect(box);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(r);
        painter.setBrush(Qt::NoBrush);
        painter.setFont(small);
        painter.drawText(QRect(r.left(), r.top() - lineHeight, r.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignBottom, ToQt(box.Stage));
        const int lines = box.Fixture < 0 ? 1 : 2;
        for (int side = 0; side < lines; ++side) {
            const auto s = static_cast<std::size_t>(side);
            const QRect line(r.left() + 4, r.top() + side * lineHeight, r.width() - 8, lineHeight);
            const bool won = box.Winner == side && box.Fixture >= 0;
            if (won) {
                // A bar in the winner's colour down the side of his line.
                painter.fillRect(QRect(r.left() + 1, line.top() + 1, 3, lineHeight - 1), kWinner);
            }
            painter.setFont(won ? bold : font);
            painter.setPen(Qt::black);
            const QString score = ToQt(box.Scores[s]);
            const int scoreWidth =
                score.isEmpty() ? 0 : QFontMetrics(bold).horizontalAdvance(score);
            painter.drawText(
                line.adjusted(2, 0, -scoreWidth - 4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(painter.font())
                    .elidedText(ToQt(box.Sides[s]), Qt::ElideRight, line.width() - scoreWidth - 6));
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, score);
        }
        if (!box.Decider.empty()) {
            painter.setFont(small);
            painter.drawText(QRect(r.left(), r.bottom() + 1, r.width() + kGap, lineHeight),
                             Qt::AlignLeft | Qt::AlignTop,
                             QFontMetrics(small).elidedText(ToQt(box.Decider), Qt::ElideRight,
                                                            r.width() + kGap));
        }
    }
}

}  // namespace tidewick
