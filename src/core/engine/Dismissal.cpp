#include "Dismissal.h"

#include <stdexcept>

#include "common/NumberText.h"
#include "engine/Phrases.h"

namespace tidewick {

namespace {

constexpr int kKeeper = 2;

const std::string& ShortNameOf(const Match& match, int side, int player)
{
    return match.Squads[static_cast<std::size_t>(side)].ShortName.at(
        static_cast<std::size_t>(player - 1));
}

}  // namespace

std::string HowOutText(int kind, std::string_view bowler, std::string_view fielder,
                       std::string_view keeper)
{
    std::string text;
    if (kind >= 1 && kind <= 3) {
        text.append("b ").append(bowler);
    } else if (kind >= 4 && kind <= 6) {
        if (fielder == bowler) {
            text.append("c and b ").append(bowler);
        } else {
            text.append("c ").append(fielder).append(" b ").append(bowler);
        }
    } else if (kind == 7) {
        text.append("lbw b ").append(bowler);
    } else if (kind == 8) {
        text.append("st ").append(keeper).append(" b ").append(bowler);
    } else if (kind == kRunOut) {
        text.append("run out (").append(fielder).append(")");
    } else {
        throw std::out_of_range("no such dismissal kind");
    }
    return text;
}

void DismissBatsman(Match& match, Random& random, int batting, PressText& text)
{
    const int fielding = Other(batting);
    match.WicketFell = true;
    random.Reseed();
    while (match.FielderIndex == 0) {
        match.FielderIndex = random.RandomInt(6);
    }
    do {
        match.DismissalKind = random.RandomInt(10);
    } while (match.DismissalKind == 0);

    const std::string& bowler = ShortNameOf(match, fielding, match.Bowler);
    const std::string& fielder = ShortNameOf(match, fielding, match.FielderIndex);
    const std::string& keeper = ShortNameOf(match, fielding, kKeeper);
    std::string howOut = HowOutText(match.DismissalKind, bowler, fielder, keeper);
    if (text.Enabled) {
        const PhraseNames names{ShortNameOf(match, batting, match.Batsman), bowler, fielder,
                                keeper};
        text.Commentary = DismissalPhrase(match.DismissalKind, match.PhraseDraws, names);
    }
    HandToTicker(match, text);

    match.Side(batting).Batsman(match.Batsman).HowOut = std::move(howOut);
    match.InningsWickets = CheckedAdd(match.InningsWickets, 1);
    if (match.DismissalKind != kRunOut) {
        BowlingFigures& figures = match.Side(fielding).Bowler(match.Bowler);
        figures.Wickets = CheckedAdd(figures.Wickets, 1);
    }
}

}  // namespace tidewick
