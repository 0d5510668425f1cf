#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/history/HistoryStats.h"
#include "core/history/SideStatsKeeper.h"

namespace tidewick {

// What one read of a side's figures came to.
struct SideReadResult {
    int Team = -1;
    SideStats Stats;
    std::vector<SkippedRecord> Skipped;
    std::optional<std::string> Failure;  // the Error's message, which names the file
};

// A side's figures read from the history on a thread of its own, so that a long read leaves the
// window free to repaint and take keys. While a read is under way only its thread touches the
// keeper; the window's thread touches it again only once that thread has been joined, which is
// why the keeper is reached through Keeper() alone. A read asked for while another is under way
// calls that one off and follows it. Every signal is emitted on the window's thread.
class SideReading : public QObject {
    Q_OBJECT

public:
    explicit SideReading(QObject* parent = nullptr);
    // Calls off the read under way and waits for its thread: nothing is left running.
    ~SideReading() override;
    SideReading(const SideReading&) = delete;
    SideReading& operator=(const SideReading&) = delete;

    // Reads `team`'s figures from `file`. The same side already being read goes on as it is.
    void Start(const std::filesystem::path& file, int team);
    // Calls off the read under way and any that was to follow it; nothing more is reported.
    void Cancel();
    bool Busy() const { return thread_.joinable(); }
    // The keeper, for the window's thread to use when no read is under way; nullptr while one is.
    SideStatsKeeper* Keeper() { return Busy() ? nullptr : keeper_.get(); }

signals:
    // The part of the file read so far, in thousandths, rising.
    void progressed(int team, int thousandths);
    void finished(const tidewick::SideReadResult& result);

private:
    struct Request {
        std::filesystem::path File;
        int Team = -1;
    };
    void Launch(const Request& request);
    // The reading thread's whole life.
    void Work(const Request& request, std::uint64_t ticket);
    void Ended(std::uint64_t ticket, const std::shared_ptr<SideReadResult>& result);

    std::unique_ptr<SideStatsKeeper> keeper_;
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::uint64_t ticket_ = 0;  // of the read under way, so that a called-off one says nothing
    int team_ = -1;             // of the read under way
    std::optional<Request> next_;
};

}  // namespace tidewick
