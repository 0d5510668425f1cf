#include "core/winchance/RolloutWorkers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace tidewick {

void GiveWayToOtherThreads()
{
    // On Linux a thread's nice value is its own; a failure leaves it as it was, which is only
    // slower for the window.
    constexpr int kGiveWay = 10;
    static_cast<void>(setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kGiveWay));
}

RolloutWorkers::RolloutWorkers(unsigned threads, bool background)
{
    for (unsigned i = 1; i < std::max(threads, 1u); ++i) {
        threads_.emplace_back([this, background] {
            if (background) {
                GiveWayToOtherThreads();
            }
            Work();
        });
    }
}

RolloutWorkers::~RolloutWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void RolloutWorkers::ForEach(int count, const std::function<void(int)>& job)
{
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        ++round_;
    }
    wake_.notify_all();
    std::unique_lock lock(mutex_);
    ++running_;
    lock.unlock();
    RunJobs();
    lock.lock();
    --running_;
    // Every job is taken once next_ reaches count_; the round ends when no one still runs one.
    done_.wait(lock, [this] { return next_ >= count_ && running_ == 0; });
    job_ = nullptr;
}

// Takes jobs until none is left. A worker that wakes late finds none and goes back to sleep.
void RolloutWorkers::RunJobs()
{
    std::unique_lock lock(mutex_);
    while (job_ != nullptr && next_ < count_) {
        const int index = next_++;
        const std::function<void(int)>& job = *job_;
        lock.unlock();
        job(index);
        lock.lock();
    }
}

void RolloutWorkers::Work()
{
    std::size_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return quit_ || round_ != seen; });
        if (quit_) {
            return;
        }
        seen = round_;
        ++running_;
        lock.unlock();
        RunJobs();
        lock.lock();
        --running_;
        if (running_ == 0) {
            done_.notify_all();
        }
    }
}

}  // namespace tidewick
