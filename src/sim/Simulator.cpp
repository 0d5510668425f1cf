#include "Simulator.h"

#include <string>

#include "engine/Engine.h"
#include "setup/MatchStart.h"

namespace tidewick::sim {

Simulator::Simulator(const SimSettings& settings, std::uint32_t firstPressMs, std::FILE* log)
    : settings_(settings),
      log_(log),
      squads_(settings.DataDir),
      clock_(firstPressMs),
      jitterState_(settings.Seed)
{
    random_.SetSeed(settings.Seed);
    if (settings.Level) {
        options_.DifficultyMoved(*settings.Level);
    }
    configuration_.SetSelections(settings.Selections);
}

void Simulator::PlayMatch()
{
    ConfigureMatch();
    StartMatch(match_, random_, options_, squads_);
    PressUntilDecided();
    Tally();
}

void Simulator::ConfigureMatch()
{
    if (settings_.Random) {
        configuration_.RandomSelClick(random_);
    }
    configuration_.PlayMatchClick(match_, random_, toss_);
    if (match_.PlayerCount != 0) {
        // The toss as the players settled it: no draws, the order as asked.
        match_.Header.Batbowl = settings_.HomeBatsFirst ? "bat" : "field";
    }
}

void Simulator::PressUntilDecided()
{
    const PressOptions press{log_ != nullptr};
    while (match_.NextBallEnabled) {
        NextBallClick(match_, random_, press);
        ++totals_.Balls;
        if (log_ != nullptr) {
            LogPress();
        }
        clock_.Advance(NextPressGap());
    }
}

// The game's draws all restart from the clock, so at a fixed pace a long run soon comes back to a
// clock reading it has seen and replays the same matches; a little jitter keeps it wandering.
std::uint32_t Simulator::NextPressGap()
{
    if (settings_.JitterMs == 0) {
        return settings_.BallMs;
    }
    // splitmix64: independent of the game's generator, so the game's draws stay untouched.
    std::uint64_t z = (jitterState_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    const auto extra = static_cast<std::uint32_t>(z % (std::uint64_t{settings_.JitterMs} + 1));
    return static_cast<std::uint32_t>((std::uint64_t{settings_.BallMs} + extra) %
                                      ScriptedClock::kMillisecondsPerDay);
}

void Simulator::LogPress()
{
    std::string line;
    line.reserve(match_.CommentaryA.size() + match_.CommentaryB.size() + 2);
    line += match_.CommentaryA;
    line += '\t';
    line += match_.CommentaryB;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), log_);
}

void Simulator::Tally()
{
    const SideScoreboard& home = match_.Side(kHome);
    const SideScoreboard& away = match_.Side(kAway);
    const SideScoreboard& first = match_.Side(match_.FirstBatSide);
    const SideScoreboard& second = match_.Side(Other(match_.FirstBatSide));
    TeamTally& homeTeam =
        totals_.Teams[static_cast<std::size_t>(configuration_.Config().HomeTeamIndex)];
    TeamTally& awayTeam =
        totals_.Teams[static_cast<std::size_t>(configuration_.Config().AwayTeamIndex)];

    ++totals_.Matches;
    ++homeTeam.Played;
    ++awayTeam.Played;
    if (home.Total > away.Total) {
        ++totals_.HomeWins;
        ++homeTeam.Won;
    } else if (away.Total > home.Total) {
        ++totals_.AwayWins;
        ++awayTeam.Won;
    } else {
        ++totals_.Ties;
        ++homeTeam.Tied;
        ++awayTeam.Tied;
    }
    totals_.FirstInningsRuns += first.Total;
    totals_.FirstInningsBalls += first.Balls;
    totals_.SecondInningsRuns += second.Total;
    totals_.SecondInningsBalls += second.Balls;
}

}  // namespace tidewick::sim
