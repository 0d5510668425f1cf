#include "core/report/WatchedMatches.h"

#include <string>

#include "core/engine/Engine.h"

namespace tidewick {

WatchedMatches::WatchedMatches(const WatchSettings& settings, const SquadFiles& squads,
                               std::FILE* log, PressHook* hook)
    : settings_(settings),
      squads_(squads),
      log_(log),
      hook_(hook),
      clock_(settings.FirstPressMs),
      jitterState_(settings.Seed)
{
    random_.SetSeed(settings.Seed);
    if (settings.Level) {
        options_.SetDifficulty(*settings.Level);
    }
    configuration_.SetSelections(settings.Selections);
}

void WatchedMatches::SetTeams(int homeTeam, int awayTeam)
{
    FriendlySelections selections = configuration_.Selections();
    selections.HomeTeam = homeTeam;
    selections.AwayTeam = awayTeam;
    configuration_.SetSelections(selections);
}

std::uint64_t WatchedMatches::PlayMatch()
{
    ConfigureMatch();
    session_.emplace(match_, random_, FriendlyContext());
    session_->Start(options_, squads_);
    return PressUntilDecided();
}

MatchCompletion WatchedMatches::CompleteLast(const MatchOutlets& outlets)
{
    return session_ ? session_->Complete(outlets) : MatchCompletion{};
}

void WatchedMatches::ConfigureMatch()
{
    if (settings_.Random) {
        configuration_.MakeRandomSelection(random_);
    }
    configuration_.HandOverToMatch(match_, random_, toss_);
    if (match_.PlayerCount != 0) {
        // The toss as the players settled it: no draws, the order as asked.
        match_.Header.Batbowl = settings_.HomeBatsFirst ? "bat" : "field";
    }
}

std::uint64_t WatchedMatches::PressUntilDecided()
{
    const PressOptions press{log_ != nullptr};
    std::uint64_t presses = 0;
    while (session_->InPlay()) {
        if (hook_ != nullptr) {
            hook_->BeforePress(match_);
        }
        session_->Bowl(press);
        ++presses;
        if (log_ != nullptr) {
            LogPress();
        }
        clock_.Advance(NextPressGap());
    }
    return presses;
}

// The game's draws all restart from the clock, so at a fixed pace a long run soon comes back to a
// clock reading it has seen and replays the same matches; a little jitter keeps it wandering.
std::uint32_t WatchedMatches::NextPressGap()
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

void WatchedMatches::LogPress()
{
    std::string line;
    line.reserve(match_.CommentaryA.size() + match_.CommentaryB.size() + 2);
    line += match_.CommentaryA;
    line += '\t';
    line += match_.CommentaryB;
    if (hook_ != nullptr) {
        hook_->AddToLog(match_, line);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), log_);
}

}  // namespace tidewick
