#include "app/records/SideReading.h"

#include <QMetaObject>

#include <exception>
#include <system_error>
#include <utility>

#include "core/common/Error.h"

namespace tidewick {

namespace {

// Reads one side's figures on the reading thread: whatever goes wrong comes back as the result.
void ReadSide(SideStatsKeeper& keeper, const std::filesystem::path& file, SideReadResult& result,
              const ReadWatch& watch)
{
    try {
        result.Stats = keeper.Side(file, result.Team, watch);
        result.Skipped = keeper.Skipped(result.Team);
    } catch (const ReadCancelled&) {
    } catch (const Error& error) {
        result.Failure = error.Message();
    } catch (const std::exception& error) {
        // Out of memory or threads, say: the player still learns which file it was.
        result.Failure = FileErrorText("Cannot read the match history", file, Error(error.what()));
    }
}

}  // namespace

SideReading::SideReading(QObject* parent)
    : QObject(parent), keeper_(std::make_unique<SideStatsKeeper>())
{
}

SideReading::~SideReading()
{
    cancel_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SideReading::Start(const std::filesystem::path& file, int team)
{
    if (!Busy()) {
        Launch({file, team});
    } else if (team == team_ && !cancel_) {
        next_.reset();
    } else {
        cancel_ = true;
        next_ = Request{file, team};
    }
}

void SideReading::Cancel()
{
    cancel_ = true;
    next_.reset();
}

void SideReading::Launch(const Request& request)
{
    cancel_ = false;
    team_ = request.Team;
    const std::uint64_t ticket = ++ticket_;
    try {
        thread_ = std::thread([this, request, ticket] { Work(request, ticket); });
    } catch (const std::system_error&) {
        // No thread to be had: the read is done here, as it was before the page had one.
        SideReadResult result;
        result.Team = request.Team;
        ReadSide(*keeper_, request.File, result, {});
        emit finished(result);
    }
}

void SideReading::Work(const Request& request, std::uint64_t ticket)
{
    auto result = std::make_shared<SideReadResult>();
    result->Team = request.Team;
    int shown = -1;
    ReadWatch watch;
    watch.Cancel = &cancel_;
    // Called one at a time: only a new thousandth is handed to the window's thread.
    watch.Progress = [this, &shown, ticket, team = request.Team](std::uint64_t done,
                                                                 std::uint64_t total) {
        const int thousandths = total == 0 ? 1000 : static_cast<int>(done * 1000 / total);
        if (thousandths == shown) {
            return;
        }
        shown = thousandths;
        QMetaObject::invokeMethod(
            this,
            [this, ticket, team, thousandths] {
                if (ticket == ticket_ && !cancel_) {
                    emit progressed(team, thousandths);
                }
            },
            Qt::QueuedConnection);
    };
    ReadSide(*keeper_, request.File, *result, watch);
    QMetaObject::invokeMethod(
        this, [this, ticket, result] { Ended(ticket, result); }, Qt::QueuedConnection);
}

void SideReading::Ended(std::uint64_t ticket, const std::shared_ptr<SideReadResult>& result)
{
    if (ticket != ticket_ || !thread_.joinable()) {
        return;
    }
    // The thread has nothing left to do but return.
    thread_.join();
    const bool wanted = !cancel_;
    if (next_) {
        Launch(*std::exchange(next_, std::nullopt));
    }
    if (wanted) {
        emit finished(*result);
    }
}

}  // namespace tidewick
