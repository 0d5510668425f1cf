#pragma once

#include <filesystem>
#include <string>

namespace tidewick {

// A file of the game reached through a symbolic link lives where the link points: it is locked,
// checked and replaced there, and the link stays a link. A link that leads nowhere is its own
// place, so a save makes the file where the link stands.
std::filesystem::path WhereItLives(const std::filesystem::path& path);

// Opens `path` with `flags` only when it is a regular file. A named pipe, a device or a folder in
// its place (directly or behind a link) is refused at once with an Error saying what stands
// there: the open never waits for a writer at the other end of a pipe. Returns the descriptor, or
// -1 with errno set when the system refuses the open itself.
int OpenRegularFile(const std::filesystem::path& path, int flags, int mode = 0644);

// The Error for something that is not a regular file, from its st_mode: "Not a file but a
// folder", "... a named pipe", "... a device".
[[noreturn]] void ThrowNotRegular(unsigned mode);

// Refuses, with the same Error, anything at `path` but a regular file; nothing there is fine.
void RequireRegularOrAbsent(const std::filesystem::path& path);

}  // namespace tidewick
