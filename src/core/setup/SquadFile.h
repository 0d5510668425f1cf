#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Match.h"

namespace tidewick {

// Reads a squad file's bytes into `squad`: five full names, five short names, five batting and
// five bowling ratings, the text colour and the background colour, one a line. Names and colours
// are kept exactly as written. A rating that is no number raises an Error; whatever was read
// before the bad line stays in `squad`.
void ReadSquad(Squad& squad, std::string bytes);

// Where match start finds a side's squad file.
class SquadSource {
public:
    virtual ~SquadSource() = default;
    // The bytes of `teamName`'s file, or the Error opening it raises ("File not found").
    virtual std::string Bytes(std::string_view teamName) = 0;
};

// The squad files of a folder, read afresh at every call as the game reads them.
class SquadFolder final : public SquadSource {
public:
    explicit SquadFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::string Bytes(std::string_view teamName) override;

private:
    std::filesystem::path folder_;
};

// Reads the squad file of `teamName` from `startupDir` into `squad`. A missing file raises an
// Error with the system's text.
void LoadSquad(Squad& squad, const std::filesystem::path& startupDir, std::string_view teamName);

}  // namespace tidewick
