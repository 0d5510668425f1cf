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

TEST(LookAheadService, ANewerStateReplacesAnOlderOne)
{
    Reports reports;
    LookAheadService service(2, reports.Reporter(), 3000);
    Match open = PreparedMatch();
    for (auto& squad : open.Squads) {
        squad.BatRating.fill(30);
        squad.BowlRating.fill(30);
    }
    // Several open states in a row, then the certain one: the last is always answered, and no
    // report comes for a ticket after it.
    for (int i = 0; i < 5; ++i) {
        service.Post(open, {kHome});
    }
    const std::uint64_t last = service.Post(LostChase(), {});
    const LookAheadReport report = reports.WaitFor(last, false);
    ASSERT_TRUE(report.Chances);
    EXPECT_DOUBLE_EQ(report.Chances->Home, 1.0);
    for (const LookAheadReport& any : reports.All()) {
        EXPECT_LE(any.Ticket, last);
    }
    EXPECT_EQ(last, 6u);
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
