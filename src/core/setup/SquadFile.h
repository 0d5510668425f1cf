#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/Match.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

// Where match start finds the squad files: the bytes of a side's file, or the Error that reading
// it raises ("File not found", ...).
class SquadFiles {
public:
    virtual ~SquadFiles() = default;
    // The first lines of the side's file, as many as the game reads, so a huge file is never read
    // whole.
    virtual std::string Bytes(std::string_view teamName) const = 0;
    // Where the side's file is, for the messages about it.
    virtual std::filesystem::path PathOf(std::string_view teamName) const;
    // Reads the side's file into `squad` (ReadSquad below); raises what reading it raises.
    virtual void Load(Squad& squad, std::string_view teamName) const;
};

inline constexpr std::size_t kSquadFileLines = 22;

// Reads a squad file's bytes into `squad`: five full names, five short names, five batting and
// five bowling ratings, the text colour and the background colour, one a line. Names and colours
// are kept exactly as written. A rating that is no number, or a line longer than kMaxLineBytes,
// raises an Error at that line (its Line()); whatever was read before the bad line stays in
// `squad`.
void ReadSquad(Squad& squad, std::string bytes);

// The files as they are on disk at each call, which is how the game reads them: an edited file
// takes effect at the next match.
class SquadDirectory final : public SquadFiles {
public:
    explicit SquadDirectory(std::filesystem::path startupDir) : dir_(std::move(startupDir)) {}
    std::string Bytes(std::string_view teamName) const override;
    std::filesystem::path PathOf(std::string_view teamName) const override;

private:
    std::filesystem::path dir_;
};

// Every side's file read once, when the snapshot is taken, and replayed byte for byte at every
// call, failures included: a long run of the simulator sees the files as they were when it
// started. A file that reads cleanly is kept read as well, so loading it is a copy. A name outside
// the team list is read from the directory at each call.
class SquadSnapshot final : public SquadFiles {
public:
    explicit SquadSnapshot(std::filesystem::path startupDir);
    std::string Bytes(std::string_view teamName) const override;
    std::filesystem::path PathOf(std::string_view teamName) const override;
    void Load(Squad& squad, std::string_view teamName) const override;

private:
    struct Taken {
        std::string Bytes;
        std::optional<std::string> Failure;  // the Error's message
        std::optional<Squad> Read;           // when the bytes read without an error
    };
    const Taken* Find(std::string_view teamName) const;

    SquadDirectory directory_;
    std::array<Taken, kTeamCount> files_;
};

// Reads the squad file of `teamName` into `squad`; a missing file raises its Error.
void LoadSquad(Squad& squad, const SquadFiles& files, std::string_view teamName);
void LoadSquad(Squad& squad, const std::filesystem::path& startupDir, std::string_view teamName);

}  // namespace tidewick
