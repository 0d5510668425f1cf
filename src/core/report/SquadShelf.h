#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// The squad files of a folder as they stood when the shelf was filled, with some sides' bytes
// replaced, as edits not yet saved would replace them: many matches on many threads can start
// from it at once, and a side is tried before its file is written.
class SquadShelf final : public SquadFiles {
public:
    explicit SquadShelf(const std::filesystem::path& folder) : files_(folder) {}

    // Replaces the bytes of `team` (its place in the list).
    void Put(int team, std::string bytes) { edits_[static_cast<std::size_t>(team)] = bytes; }

    std::string Bytes(std::string_view teamName) const override;
    std::filesystem::path PathOf(std::string_view teamName) const override
    {
        return files_.PathOf(teamName);
    }
    void Load(Squad& squad, std::string_view teamName) const override;

private:
    const std::string* EditOf(std::string_view teamName) const;

    SquadSnapshot files_;
    std::array<std::optional<std::string>, kTeamCount> edits_;
};

}  // namespace tidewick
