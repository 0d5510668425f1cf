/*
 * Reads a squad file as it stands on disk, and writes an edited one back only if nothing has
 * altered it in between.
 */
#include "core/squads/SquadSave.h"

#include <system_error>

#include "core/common/FileLock.h"
#include "core/common/TextFile.h"
#include "core/squads/SquadDraft.h"

namespace tidewick {

std::optional<std::string> SquadFileAsOpened(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    return ReadFileBytes(file, kMaxSquadFileBytes + 1);
}

void SaveSquadFile(const std::filesystem::path& file, std::string_view bytes,
                   const std::optional<std::string>& opened, ByteSink* sink)
{
    const FileLock lock(LockFileOf(file));
    // Compared under the lock, just before the write. A file created or deleted since opening
    // counts as changed too, since nothing never equals bytes.
    if (SquadFileAsOpened(file) != opened) {
        throw SquadChangedOnDisk("The file was changed on disk since it was opened");
    }
    WriteFileAtomically(file, bytes, sink);
}

}  // namespace tidewick
