#include "core/session/CompetitionKeeper.h"

#include <sys/stat.h>

#include <set>
#include <utility>

#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/TextFile.h"
#include "core/history/MatchHistory.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

constexpr const char* kMovedOn =
    "Another game on this folder has moved the competition on since this one last saw it. It "
    "now shows the competition as the other game left it, and ";

// The history lines owed that the history does not have yet are appended; a line that cannot be
// read is no record and is dropped.
void AppendMissing(const std::filesystem::path& history, const PendingHistory& pending)
{
    if (pending.empty()) {
        return;
    }
    std::set<std::string> kept;
    for (const MatchRecord& record : ReadHistory(history).Records) {
        if (!record.Origin.Fixture.empty()) {
            kept.insert(record.Origin.Fixture);
        }
    }
    for (const std::string& line : pending) {
        MatchRecord record;
        std::string_view text = line;
        while (text.ends_with('\n') || text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        if (!ParseRecordLine(text, record) && !kept.contains(record.Origin.Fixture)) {
            AppendRecord(history, record);
            kept.insert(record.Origin.Fixture);
        }
    }
}

}  // namespace

CompetitionKeeper::CompetitionKeeper(const std::filesystem::path& folder) : folder_(folder) {}

CompetitionKeeper::~CompetitionKeeper() = default;

std::filesystem::path CompetitionKeeper::File() const
{
    return folder_ / std::string(kCompetitionFileName);
}

std::filesystem::path CompetitionKeeper::HistoryFile() const
{
    return HistoryFileIn(folder_);
}

std::filesystem::path CompetitionKeeper::LockFile() const
{
    return LockFileOf(File());
}

std::string CompetitionKeeper::Load()
{
    FileLock lock(LockFile());
    std::string damage = ReadDisk(ReadCompetitionBytes(File()));
    TakeSquads();
    return damage;
}

std::optional<CompetitionKeeper::Stamp> CompetitionKeeper::StampNow() const
{
    struct stat info {};
    if (::stat(File().c_str(), &info) != 0) {
        return std::nullopt;
    }
    return Stamp{info.st_dev, info.st_ino, static_cast<std::uintmax_t>(info.st_size),
                 std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
}

// Takes up the competition in `bytes`, the file as it was just read; what a damaged kept match
// cost. A damaged file is moved aside (LoadCompetitionFile) and this game has no competition.
std::string CompetitionKeeper::ReadDisk(std::optional<std::string> bytes)
{
    CompetitionOnDisk disk;
    try {
        disk = bytes ? CompetitionFromBytes(File(), std::move(*bytes)) : CompetitionOnDisk{};
    } catch (const Error&) {
        Take({});
        seen_ = StampNow();
        throw;
    }
    // A damaged kept match has been written back without it.
    seen_ = StampNow();
    std::string damage = std::move(disk.KeptDamage);
    Take(std::move(disk));
    SettlePending();
    return damage;
}

bool CompetitionKeeper::Refresh()
{
    FileLock lock(LockFile());
    return FollowDisk();
}

// Under the lock: whether the file is still as this game left it; if not, the file's
// competition is taken up.
bool CompetitionKeeper::FollowDisk()
{
    if (StampNow() == seen_) {
        return false;
    }
    ReadDisk(ReadCompetitionBytes(File()));
    return true;
}

void CompetitionKeeper::Take(CompetitionOnDisk disk)
{
    competition_ = std::move(disk.Held);
    kept_ = std::move(disk.Kept);
    unsaved_ = false;
    keptInFile_ = kept_.has_value();
    pending_ = std::move(disk.Pending);
    journalled_ = disk.Journalled;
}

// The lines owed are in the history once this returns; the next save leaves them out.
void CompetitionKeeper::SettlePending()
{
    AppendMissing(HistoryFile(), pending_);
    pending_.clear();
}

template <typename Change>
void CompetitionKeeper::Changed(Change change)
{
    FileLock lock(LockFile());
    if (FollowDisk()) {
        throw Error(std::string(kMovedOn) + "what was asked here was not done.");
    }
    change();
    Write();
}

void CompetitionKeeper::Write()
{
    if (!competition_) {
        return;
    }
    unsaved_ = true;
    try {
        RemoveStrayTemporaries(File());
        WriteFileAtomically(
            File(), CompetitionFileText(*competition_, kept_ ? &*kept_ : nullptr, pending_), sink_);
    } catch (const Error& failed) {
        // The file is whole as it was, and still this game's: no other has had the lock.
        seen_ = StampNow();
        throw Error(FileErrorText("Cannot save the competition", File(), failed));
    }
    unsaved_ = false;
    seen_ = StampNow();
    journalled_ = 0;
    keptInFile_ = kept_.has_value();
}

void CompetitionKeeper::Append(const std::string& entry)
{
    try {
        AppendCompetitionEntry(File(), entry, sink_);
    } catch (const Error&) {
        seen_ = StampNow();
        // Whatever part of the entry reached the file is no entry to a reader; written whole
        // again, the file has the result for certain, or the save's Error says why not.
        Write();
        return;
    }
    seen_ = StampNow();
    ++journalled_;
}

void CompetitionKeeper::StartNew(const CompetitionSetup& setup, std::uint32_t startMs)
{
    Competition made(setup, startMs);
    FileLock lock(LockFile());
    // Starting anew replaces whatever is there, another game's competition too: it is kept as
    // the backup all the same.
    FollowDisk();
    KeepCompetitionAsBackup(File());
    competition_ = std::move(made);
    kept_.reset();
    pending_.clear();
    Write();
    TakeSquads();
}

void CompetitionKeeper::Redraw()
{
    if (competition_) {
        Changed([this] { competition_->Redraw(); });
    }
}

void CompetitionKeeper::Keep(const MatchCheckpoint& kept)
{
    Changed([this, &kept] { kept_ = kept; });
}

std::optional<MatchCheckpoint> CompetitionKeeper::TakeKept()
{
    std::optional<MatchCheckpoint> taken = std::move(kept_);
    kept_.reset();
    return taken;
}

MatchOutlets CompetitionKeeper::FixtureOutlets(MatchOutlets base)
{
    base.Held = nullptr;
    base.Result = [this](int fixture, FixtureResult result, const MatchRecord* record) {
        TakeResult(fixture, std::move(result), record);
    };
    return base;
}

// The result goes into the file with the history line it owes, then the line into the history.
void CompetitionKeeper::TakeResult(int fixture, FixtureResult result, const MatchRecord* record)
{
    {
        FileLock lock(LockFile());
        if (FollowDisk()) {
            throw Error(std::string(kMovedOn) + "the match just played does not count.");
        }
        const CompetitionClock clock = competition_->Clock();
        const std::string line = record != nullptr ? FormatRecord(*record) : std::string();
        const std::string entry = JournalEntryText(fixture, clock, result, line);
        competition_->RecordResult(fixture, std::move(result));
        // The kept match, if this was it, is over either way.
        kept_.reset();
        if (!line.empty()) {
            pending_.push_back(line);
        }
        if (keptInFile_ || journalled_ >= kCompactEvery) {
            Write();
        } else {
            Append(entry);
        }
    }
    AppendOwed();
}

// The lines were made by this game since its last save: none of them can be in the history yet.
void CompetitionKeeper::AppendOwed()
{
    for (const std::string& line : pending_) {
        MatchRecord owed;
        if (!ParseRecordLine(std::string_view(line).substr(0, line.size() - 2), owed)) {
            AppendRecord(HistoryFile(), owed);
        }
    }
    pending_.clear();
}

void CompetitionKeeper::SaveUnsaved()
{
    if (!unsaved_) {
        return;
    }
    {
        FileLock lock(LockFile());
        if (FollowDisk()) {
            unsaved_ = false;
            throw Error(std::string(kMovedOn) + "what this game had not saved is lost.");
        }
        Write();
    }
    AppendOwed();
}

Match CompetitionKeeper::Simulate(int fixture, const MatchOutlets& base)
{
    // The match is played on the clock the file has; a result refused after it is thrown away
    // with the rest of this game's competition when the file's is taken up.
    if (Refresh()) {
        throw Error(std::string(kMovedOn) + "the match was not played.");
    }
    // The files as they stand, as the game reads them at every match start.
    return SimulateFixture(*competition_, fixture, SquadDirectory(folder_), FixtureOutlets(base));
}

void CompetitionKeeper::TakeSquads()
{
    squads_ = std::make_unique<SquadSnapshot>(folder_);
    for (int team = 0; team < kTeamCount; ++team) {
        Squad squad;
        for (int player = 1; player <= kPlayers; ++player) {
            names_[static_cast<std::size_t>(team)][static_cast<std::size_t>(player - 1)] =
                "Player " + std::to_string(player);
        }
        try {
            squads_->Load(squad, TeamList[static_cast<std::size_t>(team)]);
            for (int player = 0; player < kPlayers; ++player) {
                names_[static_cast<std::size_t>(team)][static_cast<std::size_t>(player)] =
                    squad.PlayerName[static_cast<std::size_t>(player)];
            }
        } catch (const Error&) {
        }
    }
}

const SquadFiles& CompetitionKeeper::Squads()
{
    if (!squads_) {
        TakeSquads();
    }
    return *squads_;
}

std::string CompetitionKeeper::PlayerName(int team, int player)
{
    if (!squads_) {
        TakeSquads();
    }
    return names_.at(static_cast<std::size_t>(team)).at(static_cast<std::size_t>(player - 1));
}

}  // namespace tidewick
