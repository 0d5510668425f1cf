#include "sim/LookAhead.h"

#include <sched.h>

#include <thread>

#include "core/winchance/Advice.h"
#include "core/winchance/ChanceText.h"

namespace tidewick::sim {

namespace {

// The processors this run may use, as `taskset` leaves them.
unsigned UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&set));
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace

LookAhead::LookAhead(const SimSettings& settings)
    : winChance_(settings.WinChance),
      followAdvice_(settings.FollowAdvice),
      playOuts_(settings.PlayOuts.value_or(kEstimatePlayOuts)),
      workers_(Wanted(settings) ? UsableProcessors() : 1)
{
}

bool LookAhead::Wanted(const SimSettings& settings)
{
    return settings.WinChance || settings.FollowAdvice;
}

EstimatePlan LookAhead::PlanFor(const Match& match) const
{
    return {playOuts_, SeedOfState(match)};
}

void LookAhead::BeforePress(Match& match)
{
    if (!followAdvice_) {
        return;
    }
    // With one player he has the home side; with two, both sides are human.
    for (const int side : {kHome, kAway}) {
        if (side == kAway && match.PlayerCount != 2) {
            continue;
        }
        if (const auto advice = Advise(match, side, PlanFor(match), workers_)) {
            FollowAdvice(match, *advice);
        }
    }
}

void LookAhead::AddToLog(const Match& match, std::string& line)
{
    if (!winChance_) {
        return;
    }
    line += '\t';
    if (const auto chances = EstimateChances(match, PlanFor(match), workers_)) {
        line += PercentWithTenth(chances->Home);
    }
}

}  // namespace tidewick::sim
