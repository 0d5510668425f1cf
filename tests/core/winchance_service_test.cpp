#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "core/winchance/LookAheadService.h"
#include "engine_support.h"

namespace tidewick {
namespace {

using testing::PreparedMatch;

// Collects the reports from the look ahead's thread and lets the test wait for one it wants.
class Reports {
public:
    LookAheadService::Reporter Reporter()
    {
        return [this](const LookAheadReport& report) {
            const std::lock_guard lock(mutex_);
            reports_.push_back(report);
            arrived_.notify_all();
        };
    }
    // The first report with this ticket and, if asked, the advice; the long bound only stops a
    // broken look ahead from hanging the suite.
    LookAheadReport WaitFor(std::uint64_t ticket, bool advice)
    {
        std::unique_lock lock(mutex_);
        const LookAheadReport* found = nullptr;
        arrived_.wait_for(lock, std::chrono::minutes(2), [&] {
            for (const LookAheadReport& report : reports_) {
                if (report.Ticket == ticket && report.AdviceReady == advice) {
                    found = &report;
                    return true;
                }
            }
            return false;
        });
        return found != nullptr ? *found : LookAheadReport{};
    }
    std::vector<LookAheadReport> All()
    {
        const std::lock_guard lock(mutex_);
        return reports_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<LookAheadReport> reports_;
};

// The away side wants 20 with every ball a wicket: the home side wins whatever anyone sets.
Match LostChase()
{
    Match match = PreparedMatch();
    testing::SetInnings(match, kHome, 80, 2, 40);
    testing::SetInnings(match, kAway, 30, 1, 21);
    match.TargetScore = 41;
    testing::SetBowlersForRuns(match, kHome, 0);
    return match;
}

TEST(LookAheadService, ReportsTheChancesThenTheAdvice)
{
    Reports reports;
    LookAheadService service(2, reports.Reporter(), 300);
    const std::uint64_t ticket = service.Post(LostChase(), {kAway, kHome});
    const LookAheadReport chances = reports.WaitFor(ticket, false);
    ASSERT_TRUE(chances.Chances);
    EXPECT_DOUBLE_EQ(chances.Chances->Home, 1.0);
    EXPECT_TRUE(chances.Advices.empty());
    const LookAheadReport advice = reports.WaitFor(ticket, true);
    ASSERT_EQ(advice.Advices.size(), 2u);
    EXPECT_EQ(advice.Advices[0].Side, kAway);
    EXPECT_EQ(advice.Advices[0].Kind, AggressionKind::Batting);
    EXPECT_EQ(advice.Advices[1].Side, kHome);
    EXPECT_EQ(advice.Advices[1].Kind, AggressionKind::Bowling);
    EXPECT_DOUBLE_EQ(advice.Advices[1].CurrentChance, 1.0);
}

TEST(LookAheadService, EveryStateGetsItsChancesButOnlyTheNewestItsAdvice)
{
    // The first report holds the look ahead's thread until every state is handed over, so the
    // first state's advice starts only once newer states wait.
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    Reports reports;
    const auto collect = reports.Reporter();
    LookAheadService service(
        2,
        [&](const LookAheadReport& report) {
            if (report.Ticket == 1 && !report.AdviceReady) {
                std::unique_lock lock(gate);
                opened.wait(lock, [&] { return open; });
            }
            collect(report);
        },
        300);
    std::vector<std::uint64_t> tickets;
    for (int i = 0; i < 5; ++i) {
        tickets.push_back(service.Post(LostChase(), {kAway}));
    }
    {
        const std::lock_guard lock(gate);
        open = true;
    }
    opened.notify_all();
    EXPECT_EQ(tickets, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    const LookAheadReport last = reports.WaitFor(5, true);
    ASSERT_EQ(last.Advices.size(), 1u);
    std::vector<std::uint64_t> chances;
    for (const LookAheadReport& report : reports.All()) {
        if (!report.AdviceReady) {
            chances.push_back(report.Ticket);
            EXPECT_DOUBLE_EQ(report.Chances->Home, 1.0);
        } else {
            EXPECT_EQ(report.Ticket, 5u);
        }
    }
    // In the order they were handed over.
    EXPECT_EQ(chances, tickets);
}

TEST(LookAheadService, CancelLeavesItIdle)
{
    Reports reports;
    LookAheadService service(1, reports.Reporter(), 300);
    service.Cancel();
    const std::uint64_t ticket = service.Post(LostChase(), {});
    ASSERT_TRUE(reports.WaitFor(ticket, false).Chances);
    // Once its only report is out it has nothing left to do.
    std::mutex m;
    std::unique_lock lock(m);
    std::condition_variable never;
    never.wait_for(lock, std::chrono::minutes(1), [&] { return service.Idle(); });
    EXPECT_TRUE(service.Idle());
}

}  // namespace
}  // namespace tidewick
