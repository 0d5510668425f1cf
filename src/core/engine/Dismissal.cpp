#include "core/engine/Dismissal.h"

#include <stdexcept>

#include "core/common/NumberText.h"
#include "core/engine/Phrases.h"

namespace tidewick {

namespace {

constexpr int kKeeper = 2;

const std::string& ShortNameOf(const Match& match, int side, int player)
{
    return match.Squads[static_cast<std::size_t>(side)].ShortName.at(
        static_cast<std::size_t>(player - 1));
}

// The draws the press made first, from the seed it kept.
void WorkOutPressDraws(Match& match)
{
    const auto seeds = Random::SeedsAfter<7>(match.PressDrawSeed);
    match.PhraseDraws.Bowled = Random::IntOf(seeds[1], 12);
    match.PhraseDraws.Caught = Random::IntOf(seeds[2], 10);
    match.PhraseDraws.Lbw = Random::IntOf(seeds[3], 9);
    match.PhraseDraws.Stumped = Random::IntOf(seeds[4], 7);
    match.PhraseDraws.RunOut = Random::IntOf(seeds[5], 11);
    match.FielderIndex = Random::IntOf(seeds[6], 6);
}

}  // namespace

std::string HowOutText(int kind, std::string_view bowler, std::string_view fielder,
                       std::string_view keeper)
{
    std::string text;
    WriteHowOutText(text, kind, bowler, fielder, keeper);
    return text;
}

void WriteHowOutText(std::string& text, int kind, std::string_view bowler, std::string_view fielder,
                     std::string_view keeper)
{
    if (kind < 1 || kind > kRunOut) {
        throw std::out_of_range("no such dismissal kind");
    }
    // Room for the longest form first: once it is there the appends cannot fail, so a failed
    // allocation leaves the old entry whole.
    text.reserve(bowler.size() + fielder.size() + keeper.size() + 16);
    text.clear();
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
    } else {
        text.append("run out (").append(fielder).append(")");
    }
}

void DismissBatsman(Match& match, Random& random, int batting, PressText& text)
{
    const int fielding = Other(batting);
    match.WicketFell = true;
    WorkOutPressDraws(match);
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
    if (text.Enabled) {
        const PhraseNames names{ShortNameOf(match, batting, match.Batsman), bowler, fielder,
                                keeper};
        text.Commentary = DismissalPhrase(match.DismissalKind, match.PhraseDraws, names);
    }
    HandToTicker(match, text);

    // Written over "not out" in place, so a long entry reuses the room an earlier match left
    // rather than allocating at every wicket.
    WriteHowOutText(match.Side(batting).Batsman(match.Batsman).HowOut, match.DismissalKind, bowler,
                    fielder, keeper);
    match.InningsWickets = CheckedAdd(match.InningsWickets, 1);
    if (match.DismissalKind != kRunOut) {
        BowlingFigures& figures = match.Side(fielding).Bowler(match.Bowler);
        figures.Wickets = CheckedAdd(figures.Wickets, 1);
    }
}

}  // namespace tidewick
