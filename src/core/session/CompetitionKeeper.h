#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/competition/Competition.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/session/FixtureOwner.h"
#include "core/session/MatchSession.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// The competition of one game's data folder, in "competition.cfg", and everything that changes
// it. Games on one folder take turns: every change is made under the lock "competition.cfg.lock"
// on the file as it now stands, read again first. When another game has moved the competition on
// since this one last saw it, this game takes up the other's competition as it is and the change
// is refused with an Error that says so; nothing either game saved is lost. A fixture's result
// is saved together with the history record it makes, then the record is appended to the
// history: a game killed in between appends it at its next start, and one killed after finds it
// there already, so a result is neither lost from the history nor counted twice.
class CompetitionKeeper final : public FixtureOwner {
public:
    // A result is appended to the file; every this many, and at every other change, the file is
    // written whole again with the results in it.
    static constexpr int kCompactEvery = 64;

    // `folder` is the game's data folder, read when the keeper first needs it.
    explicit CompetitionKeeper(const std::filesystem::path& folder);
    ~CompetitionKeeper() override;

    std::filesystem::path File() const;
    std::filesystem::path HistoryFile() const;

    // The competition under way, taken from the file; records owed to the history are appended.
    // Returns what a damaged kept match cost ("" when nothing was), and raises an Error for a
    // damaged competition (moved aside to the backup, as LoadCompetitionFile does).
    std::string Load();
    // Reads the file again under its lock: whether another game had moved it on, in which case
    // this game now shows the competition as the other left it.
    bool Refresh();

    const std::optional<Competition>& Current() const { return competition_; }
    // The match of the competition left part-way and kept to be resumed, if any.
    const std::optional<MatchCheckpoint>& Kept() const { return kept_; }

    // A new competition in place of the one under way, which is kept as the backup.
    void StartNew(const CompetitionSetup& setup, std::uint32_t startMs);
    void Redraw();
    // The match left part-way is kept in the file until it is resumed and ended or kept again.
    void Keep(const MatchCheckpoint& kept) override;
    // The kept match goes back to be played on; the file keeps it, so a game that dies meanwhile
    // offers it once more.
    std::optional<MatchCheckpoint> TakeKept();

    // The way into this competition for a match of it: its result and its history record.
    // `base` gives the records and the time of play.
    MatchOutlets FixtureOutlets(MatchOutlets base) override;
    // A fixture simulated on the competition's clock, the squad files read as they stand.
    Match Simulate(int fixture, const MatchOutlets& base);

    // A change is made in memory and then saved; when the save fails its Error is raised and the
    // change waits, unsaved, for SaveUnsaved (the player's Retry). The history lines a result
    // owes are appended once its save has succeeded.
    bool Unsaved() const override { return unsaved_; }
    void SaveUnsaved() override;
    // Where the file's bytes go: tests hand in one that fails as a full disk would.
    void SetByteSink(ByteSink* sink) { sink_ = sink; }

    // The squad files read once (TakeSquads: at Load, at StartNew, or when asked), which the
    // leaders' names are taken from until the next snapshot: rendering never opens a file.
    void TakeSquads();
    const SquadFiles& Squads();
    // The player's name in his side's file as the snapshot read it, or "Player N".
    std::string PlayerName(int team, int player);

private:
    template <typename Change>
    void Changed(Change change);
    bool FollowDisk();
    std::string ReadDisk(std::optional<std::string> bytes);
    void Take(CompetitionOnDisk disk);
    void Write();
    void Append(const std::string& entry);
    void TakeResult(int fixture, FixtureResult result, const MatchRecord* record);
    void SettlePending();
    void AppendOwed();
    std::filesystem::path LockFile() const;

    const std::filesystem::path& folder_;
    std::optional<Competition> competition_;
    std::optional<MatchCheckpoint> kept_;
    // History lines saved with a result and not yet known to be in the history.
    PendingHistory pending_;
    // The file as this game last read or wrote it, told by its place, size and time of change
    // (a save replaces it, an append makes it longer); none when there was no file.
    struct Stamp {
        std::uintmax_t Device = 0, Inode = 0, Size = 0;
        std::int64_t ChangedNs = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    std::optional<Stamp> StampNow() const;
    std::optional<Stamp> seen_;
    int journalled_ = 0;  // results appended since the file was last written whole
    bool unsaved_ = false;
    ByteSink* sink_ = nullptr;
    bool keptInFile_ = false;
    std::unique_ptr<SquadSnapshot> squads_;
    std::array<std::array<std::string, kPlayers>, kTeamCount> names_;
};

}  // namespace tidewick
