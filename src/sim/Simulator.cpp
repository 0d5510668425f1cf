#include "sim/Simulator.h"

namespace tidewick::sim {

namespace {

WatchSettings WatchSettingsOf(const SimSettings& settings, std::uint32_t firstPressMs)
{
    WatchSettings watch;
    watch.Selections = settings.Selections;
    watch.HomeBatsFirst = settings.HomeBatsFirst;
    watch.Level = settings.Level;
    watch.Seed = settings.Seed;
    watch.FirstPressMs = firstPressMs;
    watch.BallMs = settings.BallMs;
    watch.JitterMs = settings.JitterMs;
    watch.Random = settings.Random;
    return watch;
}

}  // namespace

Simulator::Simulator(const SimSettings& settings, std::uint32_t firstPressMs, std::FILE* log)
    : playerStats_(settings.PlayerStats),
      squads_(settings.DataDir),
      lookAhead_(LookAhead::Wanted(settings) ? std::make_unique<LookAhead>(settings) : nullptr),
      matches_(WatchSettingsOf(settings, firstPressMs), squads_, log, lookAhead_.get())
{
}

void Simulator::PlayMatch()
{
    totals_.Balls += matches_.PlayMatch();
    Tally();
}

void Simulator::PlayMatch(int homeTeam, int awayTeam)
{
    matches_.SetTeams(homeTeam, awayTeam);
    PlayMatch();
}

void Simulator::Tally()
{
    const Match& match = matches_.LastMatch();
    const SideScoreboard& home = match.Side(kHome);
    const SideScoreboard& away = match.Side(kAway);
    const SideScoreboard& first = match.Side(match.FirstBatSide);
    const SideScoreboard& second = match.Side(Other(match.FirstBatSide));
    const int homeIndex = matches_.LastConfig().HomeTeamIndex;
    const int awayIndex = matches_.LastConfig().AwayTeamIndex;

    ++totals_.Matches;
    if (home.Total > away.Total) {
        ++totals_.HomeWins;
    } else if (away.Total > home.Total) {
        ++totals_.AwayWins;
    } else {
        ++totals_.Ties;
    }
    totals_.FirstInningsRuns += first.Total;
    totals_.FirstInningsBalls += first.Balls;
    totals_.SecondInningsRuns += second.Total;
    totals_.SecondInningsBalls += second.Balls;
    if (playerStats_) {
        players_.AddMatch(match, homeIndex, awayIndex);
    }
    league_.AddMatch(match, homeIndex, awayIndex);
}

}  // namespace tidewick::sim
