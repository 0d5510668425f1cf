/*
 * Plays one side against each of the others, home and away, for each shelf, and adds up the
 * results. TrialRun lists the jobs beforehand; the threads claim them through an atomic counter,
 * and each job writes only to its own result slot, so tallying needs no lock. Once the threads are
 * joined, Outcome merges the slots by shelf in job order, so a run left to finish gives the same
 * figures whatever the number of threads. A cancel or a failed job ends the run early, and the
 * matches played until then still count.
 */
#include "core/report/SideTrial.h"

#include <limits>
#include <mutex>
#include <thread>

#include "core/common/Error.h"

namespace tidewick {

namespace {

// One pairing of the trial of one shelf.
struct Job {
    std::size_t Shelf = 0;
    int Opponent = 0;
    bool AtHome = true;
};

// The order is shelf, then opponent, then home before away, and it defines which failure is the
// first. Twenty sides give 19 * 2 = 38 jobs per shelf.
std::vector<Job> JobsOf(const TrialPlan& plan, std::size_t shelves)
{
    std::vector<Job> jobs;
    for (std::size_t shelf = 0; shelf < shelves; ++shelf) {
        for (int opponent = 0; opponent < kTeamCount; ++opponent) {
            if (opponent != plan.Team) {
                jobs.push_back({shelf, opponent, true});
                jobs.push_back({shelf, opponent, false});
            }
        }
    }
    return jobs;
}

void TallyMatch(TrialResult& result, const Match& match, int side, int opponent)
{
    const int own = match.Side(side).Total;
    const int other = match.Side(Other(side)).Total;
    PairingRecord& record = result.Against[static_cast<std::size_t>(opponent)];
    ++record.Played;
    // Losses are not stored; they are what Played leaves after Won and Tied.
    record.Won += own > other ? 1 : 0;
    record.Tied += own == other ? 1 : 0;
    // Only innings batted first are summed, since a chasing side's total depends on its target.
    if (match.FirstBatSide == side) {
        ++result.FirstInnings;
        result.FirstInningsRuns += own;
    }
    result.Players += FiguresOfSide(match, side);
}

void MergeInto(TrialResult& into, const TrialResult& from)
{
    for (std::size_t i = 0; i < into.Against.size(); ++i) {
        into.Against[i].Played += from.Against[i].Played;
        into.Against[i].Won += from.Against[i].Won;
        into.Against[i].Tied += from.Against[i].Tied;
    }
    into.FirstInnings += from.FirstInnings;
    into.FirstInningsRuns += from.FirstInningsRuns;
    into.Players += from.Players;
}

// Good for one Run, as the job counter is not reset. It keeps references to the plan, shelves,
// cancel flag and progress function, which must outlive it.
class TrialRun {
public:
    TrialRun(const TrialPlan& plan, std::vector<SquadShelf>& shelves,
             const std::atomic<bool>& cancel,
             const std::function<void(std::uint64_t, std::uint64_t)>& progress)
        : plan_(plan),
          shelves_(shelves),
          cancel_(cancel),
          progress_(progress),
          jobs_(JobsOf(plan, shelves.size())),
          jobResults_(jobs_.size()),
          total_(jobs_.size() * plan.MatchesPerPairing)
    {
    }

    TrialOutcome Run(unsigned threads)
    {
        std::vector<std::thread> workers;
        // The calling thread works too, so four threads start three workers, and 0 or 1 starts
        // none.
        for (unsigned i = 1; i < std::max(threads, 1u); ++i) {
            workers.emplace_back([this] { Work(); });
        }
        Work();
        // The joins must come before Outcome, which reads the result slots and the error without a
        // lock.
        for (std::thread& worker : workers) {
            worker.join();
        }
        return Outcome();
    }

private:
    void Work()
    {
        // Claimed indexes only rise, so a worker that meets a job beyond the failed one can quit:
        // its later claims would lie beyond it too.
        for (std::size_t next = nextJob_++; next < jobs_.size() && !Stopped(next);
             next = nextJob_++) {
            try {
                PlayJob(next, jobs_[next], jobResults_[next]);
            } catch (const Error& e) {
                const std::lock_guard lock(errorMutex_);
                // An earlier job may fail after a later one: if job 7 fails and then job 3, the
                // message of job 3 replaces the other. The lock keeps message and index in step.
                if (next < firstFailedJob_) {
                    error_ = e.Message();
                    firstFailedJob_ = next;
                }
            }
        }
    }

    // A failure stops only the jobs after it, so the error reported is always that of the first
    // job in the plan to fail, however the threads happened to run.
    bool Stopped(std::size_t job) const { return cancel_.load() || firstFailedJob_.load() < job; }

    void PlayJob(std::size_t index, const Job& job, TrialResult& result)
    {
        // A copy, because the threads share the plan; its player count and sides are overwritten
        // for this job.
        WatchSettings settings = plan_.Watch;
        settings.Selections.PlayerCount = 0;
        settings.Selections.HomeTeam = job.AtHome ? plan_.Team : job.Opponent;
        settings.Selections.AwayTeam = job.AtHome ? job.Opponent : plan_.Team;
        // Made afresh for each job, so clock and generator start from the plan's settings,
        // whichever thread plays it and whatever it played before.
        WatchedMatches matches(settings, shelves_[job.Shelf]);
        const int side = job.AtHome ? kHome : kAway;
        // The stop is tested between matches, so a match under way is played out and tallied.
        for (std::uint64_t i = 0; i < plan_.MatchesPerPairing && !Stopped(index); ++i) {
            matches.PlayMatch();
            TallyMatch(result, matches.LastMatch(), side, job.Opponent);
            // Each count is handed out once, but threads may report out of order, so progress can
            // hear 12 before 11.
            const std::uint64_t done = ++finished_;
            if (progress_) {
                progress_(done, total_);
            }
        }
    }

    TrialOutcome Outcome()
    {
        TrialOutcome outcome;
        outcome.Results.resize(shelves_.size());
        for (std::size_t i = 0; i < jobs_.size(); ++i) {
            MergeInto(outcome.Results[jobs_[i].Shelf], jobResults_[i]);
        }
        outcome.Cancelled = cancel_.load();
        outcome.Error = error_;
        return outcome;
    }

    const TrialPlan& plan_;
    std::vector<SquadShelf>& shelves_;
    const std::atomic<bool>& cancel_;
    const std::function<void(std::uint64_t, std::uint64_t)>& progress_;
    // Must stay declared ahead of jobResults_ and total_, whose initialisers read its size:
    // members are initialised in order of declaration.
    std::vector<Job> jobs_;
    std::vector<TrialResult> jobResults_;
    // Counts the matches of the whole run: two shelves of 38 jobs at 10 matches make 760.
    std::uint64_t total_;
    std::atomic<std::size_t> nextJob_{0};
    std::atomic<std::uint64_t> finished_{0};
    // The largest value stands for no failure, as no job index lies above it.
    std::atomic<std::size_t> firstFailedJob_{std::numeric_limits<std::size_t>::max()};
    std::mutex errorMutex_;
    std::optional<std::string> error_;
};

}  // namespace

PairingRecord TrialResult::Overall() const
{
    PairingRecord overall;
    for (const PairingRecord& record : Against) {
        overall.Played += record.Played;
        overall.Won += record.Won;
        overall.Tied += record.Tied;
    }
    return overall;
}

std::optional<double> TrialResult::MeanFirstInningsTotal() const
{
    if (FirstInnings == 0) {
        return std::nullopt;
    }
    return static_cast<double>(FirstInningsRuns) / static_cast<double>(FirstInnings);
}

std::optional<double> WinShare(const PairingRecord& record)
{
    if (record.Played == 0) {
        return std::nullopt;
    }
    // Three wins and a tie in five matches give 60.
    return 100.0 * static_cast<double>(record.Won) / static_cast<double>(record.Played);
}

TrialOutcome RunSideTrials(const TrialPlan& plan, std::vector<SquadShelf> shelves,
                           const std::atomic<bool>& cancel,
                           const std::function<void(std::uint64_t, std::uint64_t)>& progress,
                           unsigned threads)
{
    // The run refers to this function's own copy of the shelves, which lives until the threads
    // have been joined.
    TrialRun run(plan, shelves, cancel, progress);
    return run.Run(threads);
}

}  // namespace tidewick
