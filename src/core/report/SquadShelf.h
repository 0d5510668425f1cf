#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "setup/FixedLists.h"
#include "setup/SquadFile.h"

namespace tidewick {

// The twenty squad files as they stood when the shelf was filled, held in memory so that many
// matches on many threads can start from them at once. A file that could not be read keeps its
// error, raised at every match start that needs it, as the game would raise it.
class SquadShelf final : public SquadSource {
public:
    // Reads every side's file from `folder`.
    explicit SquadShelf(const std::filesystem::path& folder);

    // Replaces the bytes of `team` (its place in the list), as an edit not yet saved would.
    void Put(int team, std::string bytes);

    std::string Bytes(std::string_view teamName) override;

private:
    struct Entry {
        std::string Bytes;
        std::optional<std::string> Error;
    };
    std::array<Entry, kTeamCount> entries_;
};

}  // namespace tidewick
