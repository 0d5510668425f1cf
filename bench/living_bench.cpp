// A hundred headless seasons with living squads, measured against the world they began from:
// each season's mean first-innings total (the shipped sides make 128.8 batting first), each
// nation's picked five against its shipped five over every run of ten seasons, the sides that
// ended a season on top of the rankings and the longest reign. The same careers with the shipped
// fives fixed for ever are measured beside them as the baseline.
//
//   living_bench [CAREERS] [SEASONS]     (default 3 careers of 100 seasons, clocks noon + n)

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/career/Rankings.h"
#include "core/history/MatchHistory.h"
#include "core/people/Selection.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace {

using namespace tidewick;

// Twelve hours in milliseconds, 12 x 3,600,000. Career n starts n milliseconds later, so that each
// career of a run begins from its own clock.
constexpr std::uint32_t kNoon = 43'200'000;
// The length of a run of seasons in Measure, and also the fewest seasons main will play: with
// fewer, no run would fit.
constexpr int kWindow = 10;

// Read from disk on the first call and kept for the rest of the program, so both kinds of career
// are held against the same shipped fives.
const SquadSnapshot& Squads()
{
    static const SquadSnapshot squads(TIDEWICK_SQUAD_DIR);
    return squads;
}

// A side's strength as the engine sees it: its five's batting and bowling added.
double StrengthOf(const Squad& squad)
{
    // All five bowling ratings count here, including the first two, which BowlingOf leaves out.
    double sum = 0.0;
    for (std::size_t i = 0; i < kPlayers; ++i) {
        sum += squad.BatRating[i] + squad.BowlRating[i];
    }
    return sum;
}

double BattingOf(const Squad& squad)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < kPlayers; ++i) {
        sum += squad.BatRating[i];
    }
    return sum;
}

// Only places 2 to 4 of a five bowl, so the ratings of the first two would blur the comparison.
double BowlingOf(const Squad& squad)
{
    return squad.BowlRating[2] + squad.BowlRating[3] + squad.BowlRating[4];
}

// The divisors for PlayCareer's strength ratios, indexed by a side's place in TeamList.
std::array<double, kTeamCount> ShippedStrengths()
{
    std::array<double, kTeamCount> strengths{};
    for (int team = 0; team < kTeamCount; ++team) {
        Squad squad;
        Squads().Load(squad, TeamList[static_cast<std::size_t>(team)]);
        strengths[static_cast<std::size_t>(team)] = StrengthOf(squad);
    }
    return strengths;
}

// The ratios have 1.0 for "as strong as shipped". A baseline career leaves Batting and Bowling at
// that default and its Debuts and Retirements at 0.
struct SeasonMeasure {
    int Year = 0;
    double FirstInnings = 0.0;
    // Completed matches only; this is the weight of FirstInnings when seasons are averaged.
    int Matches = 0;
    // A place in TeamList, like the other side numbers kept here.
    int Top = 0;
    std::array<double, kTeamCount> Strength{};  // the picked five's, against the shipped five's
    // Over the world, the picked fives' batting (all five) and bowling (the three who bowl)
    // against the shipped fives': which way the first-innings total leans.
    double Batting = 1.0;
    double Bowling = 1.0;
    int Debuts = 0;
    int Retirements = 0;
};

struct CareerMeasure {
    std::vector<SeasonMeasure> Seasons;
    // The two shares start beyond any real ratio, so the first window measured replaces both.
    double LowestTenSeasonShare = 1e9;
    double HighestTenSeasonShare = 0.0;
    int LowestAt = 0;
    int HighestAt = 0;
    std::set<int> Tops;
    int LongestReign = 0;
    int LongestReigner = 0;
};

// Plays the seasons in order and returns one measure for each. A living career's fives are
// measured before the season's first match, its debuts and retirements after FinishSeason. Both
// kinds of career go through the same loop of fixtures; StartPools is what sets them apart.
std::vector<SeasonMeasure> PlayCareer(std::uint32_t startMs, int seasons, bool living,
                                      const std::array<double, kTeamCount>& shipped)
{
    CareerSeasons career({"Bench", {}, 2002}, startMs);
    if (living) {
        // Must come before the loop, which dereferences People().Pools for a living career.
        career.StartPools(Squads());
    }
    // The first-innings totals of the baseline come from the match itself.
    std::vector<SeasonMeasure> measures;
    for (int s = 0; s < seasons; ++s) {
        SeasonMeasure m;
        if (living) {
            const NationPools& pools = *career.People().Pools;
            double batting = 0.0;
            double bowling = 0.0;
            double shippedBatting = 0.0;
            double shippedBowling = 0.0;
            for (int team = 0; team < kTeamCount; ++team) {
                const auto at = static_cast<std::size_t>(team);
                const PoolSquads five(pools);
                Squad squad;
                five.Load(squad, TeamList[at]);
                // A five adding up to 330 where the shipped one makes 300 gives 1.1.
                m.Strength[at] = StrengthOf(squad) / shipped[at];
                Squad first;
                Squads().Load(first, TeamList[at]);
                batting += BattingOf(squad);
                bowling += BowlingOf(squad);
                shippedBatting += BattingOf(first);
                shippedBowling += BowlingOf(first);
            }
            // A ratio of sums, not a mean of the sides' ratios: sides at 220 against 200 and 100
            // against 100 give 320 / 300 = 1.067, not 1.05.
            m.Batting = batting / shippedBatting;
            m.Bowling = bowling / shippedBowling;
        } else {
            m.Strength.fill(1.0);
        }
        double total = 0.0;
        while (career.NextFixture()) {
            const Match match = SimulateNextFixture(career, Squads());
            // A match that was not completed adds neither runs nor a match, so the mean below
            // divides by just the matches it summed.
            if (MatchCompleted(match)) {
                const MatchRecord record = RecordOfMatch(match, MatchKind{}, "");
                // FirstBatSide picks the innings, so the total is that of the side batting first,
                // whether at home or away.
                total += record.Sides[static_cast<std::size_t>(record.FirstBatSide)].Total;
                ++m.Matches;
            }
        }
        m.FirstInnings = m.Matches > 0 ? total / m.Matches : 0.0;
        // Called once the fixtures have run out; the summary's final rankings give the season's
        // top side.
        const SeasonSummary summary = career.FinishSeason();
        m.Year = summary.Year;
        m.Top = RankingOrder(summary.Final).front();
        if (living) {
            for (const Winter& winter : career.People().LastWinters) {
                m.Debuts += static_cast<int>(winter.Debuts.size());
                m.Retirements += static_cast<int>(winter.Retired.size());
            }
        }
        measures.push_back(m);
    }
    return measures;
}

// Finds the extremes over all sides and windows, then the reigns, from seasons in playing order.
CareerMeasure Measure(std::vector<SeasonMeasure> seasons)
{
    CareerMeasure c;
    c.Seasons = std::move(seasons);
    const auto n = static_cast<int>(c.Seasons.size());
    for (int team = 0; team < kTeamCount; ++team) {
        const auto at = static_cast<std::size_t>(team);
        // The windows overlap: 100 seasons give starts 0 to 90, so 91 windows a side.
        for (int first = 0; first + kWindow <= n; ++first) {
            double sum = 0.0;
            for (int s = first; s < first + kWindow; ++s) {
                sum += c.Seasons[static_cast<std::size_t>(s)].Strength[at];
            }
            const double share = sum / kWindow;
            // Strict comparisons keep the first side found on a tie. In the baseline each share is
            // 1.0, so both extremes name the first side of TeamList.
            if (share < c.LowestTenSeasonShare) {
                c.LowestTenSeasonShare = share;
                c.LowestAt = team;
            }
            if (share > c.HighestTenSeasonShare) {
                c.HighestTenSeasonShare = share;
                c.HighestAt = team;
            }
        }
    }
    int reign = 0;
    for (int s = 0; s < n; ++s) {
        const int top = c.Seasons[static_cast<std::size_t>(s)].Top;
        c.Tops.insert(top);
        // Tops of 3, 3, 5, 5, 5 count 1, 2, 1, 2, 3, a longest reign of 3 for side 5. A later
        // reign of equal length does not replace an earlier one.
        reign = s > 0 && c.Seasons[static_cast<std::size_t>(s - 1)].Top == top ? reign + 1 : 1;
        if (reign > c.LongestReign) {
            c.LongestReign = reign;
            c.LongestReigner = top;
        }
    }
    return c;
}

// Weighted by matches: 120 over 10 matches and 130 over 30 give 5100 / 40 = 127.5, not 125.
double MeanFirstInnings(const CareerMeasure& c)
{
    double runs = 0.0;
    int matches = 0;
    for (const SeasonMeasure& m : c.Seasons) {
        runs += m.FirstInnings * m.Matches;
        matches += m.Matches;
    }
    return matches > 0 ? runs / matches : 0.0;
}

std::string Name(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

// Both careers are read at the same index, so the fixed one needs at least as many seasons as the
// living one.
void PrintSeasons(const CareerMeasure& c, const CareerMeasure& fixed)
{
    std::printf(
        "  year  1st-inns  (fixed)  matches  top             debuts  retired  weakest/strongest "
        "five against shipped\n");
    for (std::size_t s = 0; s < c.Seasons.size(); ++s) {
        const SeasonMeasure& m = c.Seasons[s];
        // An iterator's distance from begin() is the side's place in TeamList, which Name turns
        // into text.
        const auto [low, high] = std::minmax_element(m.Strength.begin(), m.Strength.end());
        std::printf("  %4d  %8.1f  %7.1f  %7d  %-14s  %6d  %7d  %.3f %s / %.3f %s\n", m.Year,
                    m.FirstInnings, fixed.Seasons[s].FirstInnings, m.Matches, Name(m.Top).c_str(),
                    m.Debuts, m.Retirements, *low,
                    Name(static_cast<int>(low - m.Strength.begin())).c_str(), *high,
                    Name(static_cast<int>(high - m.Strength.begin())).c_str());
    }
}

void PrintSummary(const char* what, const CareerMeasure& c)
{
    double lowSeason = 1e9;
    double highSeason = 0.0;
    double batting = 0.0;
    double bowling = 0.0;
    for (const SeasonMeasure& m : c.Seasons) {
        // Each season weighs the same here, unlike the first-innings mean, which goes by matches.
        batting += m.Batting / static_cast<double>(c.Seasons.size());
        bowling += m.Bowling / static_cast<double>(c.Seasons.size());
        lowSeason = std::min(lowSeason, m.FirstInnings);
        highSeason = std::max(highSeason, m.FirstInnings);
    }
    std::string tops;
    // The set lists sides in TeamList order, not in the order they reached the top.
    for (const int top : c.Tops) {
        tops += (tops.empty() ? "" : ", ") + Name(top);
    }
    std::printf(
        "%s: first innings %.1f over all (seasons %.1f..%.1f); ten-season share of the "
        "shipped five %.3f (%s) .. %.3f (%s); %zu sides topped the rankings (%s); "
        "longest reign %d (%s); the world's batting %.3f and bowling %.3f of the shipped\n",
        what, MeanFirstInnings(c), lowSeason, highSeason, c.LowestTenSeasonShare,
        Name(c.LowestAt).c_str(), c.HighestTenSeasonShare, Name(c.HighestAt).c_str(), c.Tops.size(),
        tops.c_str(), c.LongestReign, Name(c.LongestReigner).c_str(), batting, bowling);
}

}  // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is no number, which becomes one career here and ten seasons
    // below.
    const int careers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int seasons = argc > 2 ? std::max(kWindow, std::atoi(argv[2])) : 100;
    const std::array<double, kTeamCount> shipped = ShippedStrengths();
    for (int n = 0; n < careers; ++n) {
        const std::uint32_t start = kNoon + static_cast<std::uint32_t>(n);
        // The same start clock serves both careers, so each living season is printed beside its
        // own baseline.
        const CareerMeasure living = Measure(PlayCareer(start, seasons, true, shipped));
        const CareerMeasure fixed = Measure(PlayCareer(start, seasons, false, shipped));
        std::printf("Career %d, clock %u, %d seasons, living squads\n", n + 1, start, seasons);
        PrintSeasons(living, fixed);
        PrintSummary("living", living);
        PrintSummary("fixed (baseline)", fixed);
        std::printf("\n");
    }
    return 0;
}
