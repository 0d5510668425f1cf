/*
 * Draws a list of optional chances as a line over a framed, dotted grid. SetPoints stores the list
 * and asks for a repaint, and paintEvent rebuilds the whole picture from it and the palette.
 */
#include "app/match/WinChanceChart.h"

#include <QPainter>
#include <QPainterPath>

namespace tidewick {

WinChanceChart::WinChanceChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WinChanceChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize WinChanceChart::sizeHint() const
{
    // 322 by 48: two pixels a ball and two over. The width may stretch, the height is fixed.
    return {2 * kBallsAcross + 2, 48};
}

void WinChanceChart::SetPoints(ChancePoints points)
{
    if (points != points_) {
        points_ = std::move(points);
        update();
    }
}

void WinChanceChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The half-pixel inset keeps the one-pixel frame inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().mid().color());
    painter.drawRect(area);
    // Even chances, and the change of innings.
    painter.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
    painter.drawLine(QPointF(area.left(), area.center().y()),
                     QPointF(area.right(), area.center().y()));
    painter.drawLine(QPointF(area.center().x(), area.top()),
                     QPointF(area.center().x(), area.bottom()));

    // Qt's y grows downwards, so the chance is taken off the bottom: position 80 at 0.75 lands
    // mid-width, a quarter of the way down.
    const auto at = [&](std::size_t position, double chance) {
        return QPointF(area.left() + area.width() * static_cast<double>(position) / kBallsAcross,
                       area.bottom() - area.height() * chance);
    };
    QPainterPath path;
    bool drawing = false;
    for (std::size_t position = 0; position < points_.size(); ++position) {
        if (!points_[position]) {
            // A gap lifts the pen: with 4 and 6 known but not 5, the line stops at 4 and starts
            // afresh at 6.
            drawing = false;
            continue;
        }
        const QPointF point = at(position, *points_[position]);
        if (drawing) {
            path.lineTo(point);
        } else {
            path.moveTo(point);
            drawing = true;
        }
    }
    // Smoothing is switched on only now, so it leaves the frame and dotted lines alone.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().text().color(), 1.5));
    painter.drawPath(path);
}

}  // namespace tidewick
