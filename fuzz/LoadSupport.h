#pragma once

// What the targets that load a whole game file from its folder share: a folder of their own to
// put the file in, the line an error names, and the promises every such load keeps whatever the
// file holds.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzSupport.h"
#include "core/competition/Competition.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/setup/FixedLists.h"

namespace tidewick::fuzz {

// A folder inside this process's scratch folder, emptied before every input so that no backup or
// lock an earlier input left decides this one.
inline std::filesystem::path EmptyLoadFolder()
{
    const std::filesystem::path dir = ScratchDir() / "load";
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    if (!error) {
        std::filesystem::create_directories(dir, error);
    }
    Require(!error, "the load folder can be emptied", dir.string());
    return dir;
}

// The number N of the first "line N:" in a message, wherever it stands (a damage told inside
// another sentence has it in brackets); none when the message names no line.
inline std::optional<int> NamedLine(std::string_view message)
{
    constexpr std::string_view kLine = "line ";
    for (std::size_t at = message.find(kLine); at != std::string_view::npos;
         at = message.find(kLine, at + 1)) {
        std::size_t digits = at + kLine.size();
        int number = 0;
        bool any = false;
        while (digits < message.size() && Digit(message[digits]) && number < 100000000) {
            number = number * 10 + (message[digits++] - '0');
            any = true;
        }
        if (any && digits < message.size() && message[digits] == ':') {
            return number;
        }
    }
    return std::nullopt;
}

// Where a loader splits a file into its own text and what follows it: just after the first
// `endLine` standing on a line of its own (CR LF on both sides), or the end when there is none.
inline std::size_t OwnTextEnd(std::string_view bytes, std::string_view endLine)
{
    const std::string marker = "\r\n" + std::string(endLine) + "\r\n";
    const std::size_t at = bytes.find(marker);
    return at == std::string_view::npos ? bytes.size() : at + marker.size();
}

// The number of lines in a text the game wrote (every line ends in CR LF), which is also the
// number of the last of them.
inline int LinesIn(std::string_view text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\r'));
}

// A damage in what follows the file's own text (`ownLines` long, of `allLines` in the file) is
// told at one of the lines that follow it, so the player finds it in his editor. A text that ends
// too soon is told at the last line there is, which is the file's own last line when nothing
// follows it for the reader (a Ctrl-Z ends the text).
inline void RequireLineAfterOwnText(std::string_view message, int ownLines, int allLines,
                                    std::string_view what)
{
    const std::optional<int> line = NamedLine(message);
    Require(line.has_value(), what, message);
    const bool endsTooSoon = message.find("ends too soon") != std::string_view::npos;
    const int first = endsTooSoon ? ownLines : ownLines + 1;
    Require(*line >= first && *line <= allLines + 1, what, message);
}

// A file too damaged to load is refused in an Error naming it and moved whole to its backup.
inline void RequireMovedAside(std::string_view message, const std::filesystem::path& file,
                              const std::filesystem::path& backup, std::string_view bytes)
{
    Require(message.find(file.string()) != std::string_view::npos, "the error names the file",
            message);
    Require(message.find(backup.string()) != std::string_view::npos, "the error names the backup",
            message);
    std::error_code error;
    Require(!std::filesystem::exists(file, error), "a damaged file is moved aside", message);
    Require(FileBytes(backup) == bytes, "the backup is the file as it was", message);
}

// A kept match that loads is between its fixture's sides, the way round the match has them.
inline void RequireTheFixturesSides(const MatchCheckpoint& kept, const Fixture& fixture)
{
    Require(kept.MatchHome == kHome || kept.MatchHome == kAway, "the kept match has a home side");
    const auto side = [&fixture](int place) {
        const int team = fixture.Teams[static_cast<std::size_t>(place)];
        Require(team >= 0 && team < kTeamCount, "a fixture to be played has its sides");
        return std::string(TeamList[static_cast<std::size_t>(team)]);
    };
    Require(kept.State.Header.FriendlyHomeTeamDisplayed == side(kept.MatchHome) &&
                kept.State.Header.FriendlyAwayTeamDisplayed == side(1 - kept.MatchHome),
            "the kept match is between the fixture's sides");
}

// A kept match that cannot be resumed costs only itself: told naming the file and its backup (and
// a line after the file's own text when the match itself is damaged), the backup is the file as
// it was, and the file is written again as `without`, the rest without the match.
inline void RequireKeptMatchLetGo(std::string_view told, const std::filesystem::path& file,
                                  const std::filesystem::path& backup, std::string_view bytes,
                                  std::string_view without, int ownLines, int allLines)
{
    Require(told.find(file.string()) != std::string_view::npos, "the damage names the file", told);
    Require(told.find(backup.string()) != std::string_view::npos, "the damage names the backup",
            told);
    Require(FileBytes(backup) == bytes, "the backup is the file as it was", told);
    Require(FileBytes(file) == without, "the file is written again without the kept match", told);
    if (NamedLine(told)) {
        RequireLineAfterOwnText(told, ownLines, allLines,
                                "a damaged kept match is told at its line");
    }
}

}  // namespace tidewick::fuzz
