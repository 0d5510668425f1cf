/*
 * Sets the headline's font and measures a text in it against the strip's width.
 */
#include "gui/scoreboard/TickerHeadline.h"

#include <QLabel>

namespace tidewick {

namespace {

constexpr int kHeadlinePixels = 19;

}  // namespace

QFont TickerHeadlineFont()
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(kHeadlinePixels);
    return font;
}

bool TickerShowsHeadlineWhole(const QString& headline)
{
    // The label is never shown; only its size hint is read, and a width of exactly 492 still fits.
    QLabel probe;
    probe.setFont(TickerHeadlineFont());
    probe.setTextFormat(Qt::PlainText);
    probe.setText(headline);
    return probe.sizeHint().width() <= kTickerStripWidth;
}

}  // namespace tidewick
