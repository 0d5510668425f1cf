#include "SquadShelf.h"

#include "common/Error.h"
#include "common/TextFile.h"

namespace tidewick {

SquadShelf::SquadShelf(const std::filesystem::path& folder)
{
    for (std::size_t team = 0; team < entries_.size(); ++team) {
        try {
            entries_[team].Bytes = ReadFileBytes(folder / SquadFileName(TeamList[team]));
        } catch (const Error& e) {
            entries_[team].Error = e.Message();
        }
    }
}

void SquadShelf::Put(int team, std::string bytes)
{
    entries_[static_cast<std::size_t>(team)] = Entry{std::move(bytes), std::nullopt};
}

std::string SquadShelf::Bytes(std::string_view teamName)
{
    const auto team = TeamIndexOf(teamName);
    if (!team) {
        throw Error(std::string(messages::FileNotFound));
    }
    const Entry& entry = entries_[static_cast<std::size_t>(*team)];
    if (entry.Error) {
        throw Error(*entry.Error);
    }
    return entry.Bytes;
}

}  // namespace tidewick
