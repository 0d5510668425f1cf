#include "core/winchance/ChanceText.h"

#include <cmath>

#include "core/common/NumberText.h"

namespace tidewick {

namespace {

// Tenths of a percent, halves up. A small allowance keeps a share such as 0.645, which a double
// holds a hair below, from rounding down.
long long Rounded(double share, double scale)
{
    return static_cast<long long>(std::floor(share * scale + 0.5 + 1e-9));
}

}  // namespace

int WholePercent(double share)
{
    return static_cast<int>(Rounded(share, 100));
}

std::string PercentWithTenth(double share)
{
    const long long tenths = Rounded(share, 1000);
    return IntToText(tenths / 10) + "." + IntToText(tenths % 10);
}

std::string WinChanceLine(const Match& match, const WinChances& chances)
{
    return "Win chance: " + match.TeamName(kHome) + " " + IntToText(WholePercent(chances.Home)) +
           "%, " + match.TeamName(kAway) + " " + IntToText(WholePercent(chances.Away)) + "%, tie " +
           IntToText(WholePercent(chances.Tie)) + "%";
}

std::string HomeChanceCaption(const Match& match, std::optional<double> home)
{
    std::string caption = "Win chance: " + match.TeamName(kHome);
    if (home) {
        caption += " " + IntToText(WholePercent(*home)) + "%";
    }
    return caption;
}

}  // namespace tidewick
