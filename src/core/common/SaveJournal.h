#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tidewick {

class ByteSink;

// The player's own folder for what the game keeps between runs that is not a game file:
// "$XDG_STATE_HOME/tidewick2002", or "~/.local/state/tidewick2002" without it. Empty when
// neither variable names a folder.
std::filesystem::path StateFolder();

// Where the journal copy of a save of `file` (a regular file, where it lives) is kept.
std::filesystem::path JournalOf(const std::filesystem::path& file);

// The save of last resort, for a folder that refuses new files while `file` itself is writable:
// the new text goes first to the journal in the state folder, then over the file in place, which
// is never cut short before the new text is whole in it; once the file is written the journal
// goes. Should the write fail part-way the old bytes (read within a bound) are put back. A kill
// part-way leaves the journal, from which the next start mends the file. False, touching
// nothing, when `file` cannot be opened for writing; an Error naming the journal when it cannot
// be kept (the file is then left as it was).
bool SaveInPlace(const std::filesystem::path& file, std::string_view bytes, ByteSink& sink);

// A journal that a later save made stale: the file has been replaced whole since.
void DiscardJournalOf(const std::filesystem::path& file);

struct JournalRestore {
    std::vector<std::filesystem::path> Restored;  // files written again from their journal
    std::vector<std::string> Failures;            // in the game's words, naming the file
};

// Every program runs this before it reads its files: each file whose in-place save was killed is
// written again from its journal, under the file's lock. A journal that cannot be applied yet is
// kept for the next start and reported.
JournalRestore RestoreJournalledFiles();

// The start of every program: RestoreJournalledFiles, each failure written to `report` as
// "<program>: <failure>".
void FinishInterruptedSaves(std::FILE* report, std::string_view program);

}  // namespace tidewick
