#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/engine/Match.h"
#include "core/winchance/Advice.h"
#include "core/winchance/RolloutWorkers.h"
#include "core/winchance/WinChance.h"

namespace tidewick {

// What the look ahead has worked out for one state: the chances first, then the advice for each
// side asked about, reported as each is ready.
struct LookAheadReport {
    std::uint64_t Ticket = 0;
    std::optional<WinChances> Chances;
    std::vector<Advice> Advices;  // empty until the advice is ready
    bool AdviceReady = false;
};

// The look ahead off the interface thread. Every state handed over gets its chances, in turn, for
// the chart and the swing need every ball's; the advice, twenty times the work, is only wanted
// for the newest state, so a newer one abandons the advice of any older. Between states the
// threads sleep, and while they work they give way to every other thread of the program. Handing
// a state over never waits for the work. `report` is called on the look ahead's own thread.
class LookAheadService {
public:
    using Reporter = std::function<void(const LookAheadReport&)>;

    LookAheadService(unsigned threads, Reporter report, int playOuts = kEstimatePlayOuts);
    ~LookAheadService();
    LookAheadService(const LookAheadService&) = delete;
    LookAheadService& operator=(const LookAheadService&) = delete;

    // Works out the chances of `state` and then the advice for `adviceSides`. Returns the
    // ticket its reports carry.
    std::uint64_t Post(const Match& state, std::vector<int> adviceSides);
    // Abandons the work under way and every state not yet started.
    void Cancel();
    // Whether the look ahead has nothing to do (for tests and the idle check).
    bool Idle();

private:
    struct Job {
        std::uint64_t Ticket = 0;
        Match State;
        std::vector<int> AdviceSides;
    };
    void Run();
    void Work(const Job& job);

    Reporter report_;
    int playOuts_;
    RolloutWorkers workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::atomic<bool> stop_{false};        // everything under way
    std::atomic<bool> adviceStop_{false};  // the advice under way, for a newer state
    bool busy_ = false;
    bool quit_ = false;
    std::uint64_t tickets_ = 0;
    std::thread thread_;
};

}  // namespace tidewick
