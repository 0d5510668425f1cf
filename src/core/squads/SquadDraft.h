#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/common/TextFile.h"

namespace tidewick {

inline constexpr std::size_t kSquadLines = 22;

// Where each value sits in a squad file, counted from 0.
inline constexpr std::size_t FullNameLine(int player)
{
    return static_cast<std::size_t>(player - 1);
}
inline constexpr std::size_t ShortNameLine(int player)
{
    return static_cast<std::size_t>(player + 4);
}
inline constexpr std::size_t BatRatingLine(int player)
{
    return static_cast<std::size_t>(player + 9);
}
inline constexpr std::size_t BowlRatingLine(int player)
{
    return static_cast<std::size_t>(player + 14);
}
inline constexpr std::size_t kTextColourLine = 20;
inline constexpr std::size_t kBackColourLine = 21;

// A squad file taken apart for editing: its 22 lines as the game reads them and whatever follows
// them, which the game ignores and a save keeps.
class SquadDraft {
public:
    SquadDraft() = default;
    explicit SquadDraft(std::string bytes);

    const std::string& Line(std::size_t line) const { return lines_[line]; }
    void SetLine(std::size_t line, std::string text) { lines_[line] = std::move(text); }

    // The bytes after the 22nd line's end (from a Ctrl-Z on, when one comes earlier).
    const std::string& Tail() const { return tail_; }

    // Whether any line differs from the file the draft was made from.
    bool Edited() const { return lines_ != read_; }

    // What the file would hold: the bytes it was made from while nothing is edited, else the 22
    // lines with CR LF and then the tail.
    std::string Bytes() const;

private:
    std::string original_;
    std::array<std::string, kSquadLines> read_;
    std::array<std::string, kSquadLines> lines_;
    std::string tail_;
};

// The most a squad file opened for editing may hold: its 22 lines at their longest, and as much
// again after them, which a save keeps.
inline constexpr std::size_t kMaxSquadFileBytes = 2 * BytesForLines(kSquadLines);

// The bytes of a squad file to edit, read no further than kMaxSquadFileBytes. A file longer than
// that, or one of whose 22 lines is longer than kMaxLineBytes, raises an Error saying so.
std::string ReadSquadFileBytes(const std::filesystem::path& file);

}  // namespace tidewick
