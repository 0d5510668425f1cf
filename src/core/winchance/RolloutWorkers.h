#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tidewick {

// Lowers the calling thread's priority below the rest of the program's, so that a look ahead on
// every core never slows the window it works for.
void GiveWayToOtherThreads();

// Threads kept for the look ahead, so that an estimate after every ball starts no threads of its
// own. Between estimates they sleep on a condition: idle means idle.
class RolloutWorkers {
public:
    // `threads` counts the caller, which works too: 1 runs everything on the calling thread.
    // `background` workers give way to every other thread of the program (the interface's).
    explicit RolloutWorkers(unsigned threads, bool background = false);
    ~RolloutWorkers();
    RolloutWorkers(const RolloutWorkers&) = delete;
    RolloutWorkers& operator=(const RolloutWorkers&) = delete;

    // Runs job(0) ... job(count - 1), each once, on the workers and the calling thread, and
    // returns when all have finished. One call at a time.
    void ForEach(int count, const std::function<void(int)>& job);

    unsigned Threads() const { return static_cast<unsigned>(threads_.size()) + 1; }

private:
    void Work();
    void RunJobs();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    int next_ = 0;
    int running_ = 0;
    std::size_t round_ = 0;
    bool quit_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tidewick
