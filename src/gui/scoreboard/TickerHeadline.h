#pragma once

#include <QFont>
#include <QString>

namespace tidewick {

// The commentary ticker's strip is one size on every screen; what overruns it is cut.
inline constexpr int kTickerStripWidth = 492;

// The font of the ticker's headline ("Ball 2: ... to ..."), which names the two players.
QFont TickerHeadlineFont();

// Whether the strip shows `headline` whole, so the workshop can warn of a name too long for it.
bool TickerShowsHeadlineWhole(const QString& headline);

}  // namespace tidewick
