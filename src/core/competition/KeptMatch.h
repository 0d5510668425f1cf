#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/competition/Competition.h"
#include "core/competition/MatchCheckpoint.h"

namespace tidewick {

// A match left part-way is kept at the end of the file that holds its fixture ("career.txt",
// "competition.cfg"), after the file's own text: a line of the file's own first when the file
// keeps more than the match (a career's event and clock), then the checkpoint. The files differ
// only in that line and in how they name their next fixture, so the rest is written, read,
// checked and, when damaged, let go here alike for both.

// The kept match's text: `leadLine` (none when empty), then the checkpoint.
std::string KeptMatchText(const MatchCheckpoint& checkpoint, std::string_view leadLine = {});

// What follows a file's own text from `at`, with the number its first line has in the file, so
// that an error names the line the player finds in his editor.
struct KeptBlock {
    std::string Bytes;
    int FirstLine = 1;

    bool Empty() const { return Bytes.empty(); }
};
KeptBlock KeptBlockAt(const std::string& fileBytes, std::size_t at);

// The checkpoint that starts `offset` bytes into the block, `linesBefore` lines after its first
// (the file's own lead line). Raises an Error naming the file's line.
MatchCheckpoint ReadKeptCheckpoint(const KeptBlock& block, std::size_t offset = 0,
                                   int linesBefore = 0);

// The fixture a kept match has to be, as its file tells it: the file's next fixture at the place
// the match names (none, with the reason, when the file has nothing to play there), and what is
// said when the match's sides are not that fixture's.
struct ExpectedFixture {
    const Fixture* Next = nullptr;
    std::string NotNext;
    std::string NotItsSides;
};

// Why the kept match cannot be resumed as the fixture expected, or nothing when it can: it must
// be that fixture, the fixture's sides in the match window the way round the match has them.
std::optional<std::string> NotResumable(const MatchCheckpoint& kept,
                                        const ExpectedFixture& expected);

// The file that holds a kept match, as its damage is told: "the career file ...".
struct KeptMatchFile {
    std::filesystem::path File;
    std::filesystem::path Backup;
    std::string_view Kind;
};

// Reads the kept match with `read`. An Error from it costs the kept match alone: the file as it
// was (`bytes`) is kept as its backup, `writeWithout` writes the file again without the match
// (the rest is whole), and the text returned says so, naming both files. When the backup cannot
// be made the file is left as it is. Returns "" when `read` took the match.
std::string ReadKeptOrLetGo(const KeptMatchFile& file, const std::string& bytes,
                            const std::function<void()>& read,
                            const std::function<void()>& writeWithout);

}  // namespace tidewick
