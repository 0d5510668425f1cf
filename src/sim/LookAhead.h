#pragma once

#include "core/report/WatchedMatches.h"
#include "core/winchance/RolloutWorkers.h"
#include "core/winchance/WinChance.h"
#include "sim/SimSettings.h"

namespace tidewick::sim {

// The simulator's use of the look ahead: the home side's chance after every press in the log,
// and the human sides following the captain's advice before every ball. It plays its matches on
// copies with a generator of its own, so the run's own draws are those of a run without it.
class LookAhead final : public PressHook {
public:
    explicit LookAhead(const SimSettings& settings);

    // Whether the settings ask for anything of it.
    static bool Wanted(const SimSettings& settings);

    void BeforePress(Match& match) override;
    void AddToLog(const Match& match, std::string& line) override;

private:
    EstimatePlan PlanFor(const Match& match) const;

    bool winChance_;
    bool followAdvice_;
    int playOuts_;
    RolloutWorkers workers_;
};

}  // namespace tidewick::sim
