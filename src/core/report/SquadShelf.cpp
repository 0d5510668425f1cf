/*
 * Serves a side's squad from the edit put in for it, or else from the snapshot of the folder.
 * Bytes and Load both ask EditOf, so they agree on the source.
 */
#include "core/report/SquadShelf.h"

namespace tidewick {

const std::string* SquadShelf::EditOf(std::string_view teamName) const
{
    const auto team = TeamIndexOf(teamName);
    // A name not in the list is treated like an unedited side and left to the snapshot.
    if (!team || !edits_[static_cast<std::size_t>(*team)]) {
        return nullptr;
    }
    return &*edits_[static_cast<std::size_t>(*team)];
}

std::string SquadShelf::Bytes(std::string_view teamName) const
{
    const std::string* edit = EditOf(teamName);
    return edit != nullptr ? *edit : files_.Bytes(teamName);
}

void SquadShelf::Load(Squad& squad, std::string_view teamName) const
{
    const std::string* edit = EditOf(teamName);
    if (edit != nullptr) {
        ReadSquad(squad, *edit);
    } else {
        files_.Load(squad, teamName);
    }
}

}  // namespace tidewick
