#include "SquadShelf.h"

namespace tidewick {

std::string SquadShelf::Bytes(std::string_view teamName) const
{
    const auto team = TeamIndexOf(teamName);
    if (team && edits_[static_cast<std::size_t>(*team)]) {
        return *edits_[static_cast<std::size_t>(*team)];
    }
    return files_.Bytes(teamName);
}

}  // namespace tidewick
