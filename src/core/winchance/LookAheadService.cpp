/*
 * Runs win chance estimates and advice on a thread of its own, fed by a queue of match states.
 * Posting adds a job and wakes the thread, which takes jobs oldest first and reports the chances
 * before starting on the advice. The mutex guards the queue and the plain flags, while the atomic
 * stop flags reach into work already running.
 */
#include "core/winchance/LookAheadService.h"

namespace tidewick {

LookAheadService::LookAheadService(unsigned threads, Reporter report, int playOuts)
    : report_(std::move(report)), playOuts_(playOuts), workers_(threads, true)
{
    // Started in the body, once every member the loop uses has been built.
    thread_ = std::thread([this] {
        GiveWayToOtherThreads();
        Run();
    });
}

LookAheadService::~LookAheadService()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        queue_.clear();
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t LookAheadService::Post(const Match& state, std::vector<int> adviceSides)
{
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(mutex_);
        ticket = ++tickets_;
        // Older jobs stay queued for their chances and lose only their advice; the flag below does
        // the same for the job already taken off the queue.
        for (Job& older : queue_) {
            older.AdviceSides.clear();
        }
        queue_.push_back(Job{ticket, state, std::move(adviceSides)});
        adviceStop_ = true;
    }
    wake_.notify_all();
    return ticket;
}

void LookAheadService::Cancel()
{
    const std::lock_guard lock(mutex_);
    queue_.clear();
    stop_ = true;
}

bool LookAheadService::Idle()
{
    const std::lock_guard lock(mutex_);
    return !busy_ && queue_.empty();
}

void LookAheadService::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (quit_) {
            return;
        }
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        stop_ = false;
        // If newer states are already waiting, this job's advice is stopped before it begins.
        adviceStop_ = !queue_.empty();
        busy_ = true;
        // Released during the work so that Post and Cancel need not wait for it.
        lock.unlock();
        Work(job);
        lock.lock();
        busy_ = false;
    }
}

void LookAheadService::Work(const Job& job)
{
    const EstimatePlan plan{playOuts_, SeedOfState(job.State)};
    LookAheadReport report;
    report.Ticket = job.Ticket;
    report.Chances = EstimateChances(job.State, plan, workers_, &stop_);
    if (!report.Chances) {
        return;
    }
    report_(report);
    if (job.AdviceSides.empty()) {
        return;
    }
    for (const int side : job.AdviceSides) {
        if (stop_) {
            return;
        }
        const std::optional<Advice> advice = Advise(job.State, side, plan, workers_, &adviceStop_);
        if (!advice) {
            return;
        }
        report.Advices.push_back(*advice);
    }
    report.AdviceReady = true;
    report_(report);
}

}  // namespace tidewick
