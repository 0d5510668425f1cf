#include "core/common/Backups.h"

#include "core/common/Error.h"
#include "core/common/TextFile.h"

namespace tidewick {

namespace fs = std::filesystem;

fs::path BackupPath(const fs::path& file, int age)
{
    fs::path backup = file;
    backup += ".bak";
    if (age > 0) {
        backup += "." + std::to_string(age);
    }
    return backup;
}

void MakeRoomForBackup(const fs::path& file)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(BackupPath(file), error))) {
        return;
    }
    for (int age = kOlderBackups; age >= 1; --age) {
        const fs::path older = BackupPath(file, age);
        const fs::path newer = BackupPath(file, age - 1);
        if (!fs::exists(fs::symlink_status(newer, error))) {
            continue;
        }
        // Only the game's own backups are moved: a folder in the way stops the rotation.
        if (!fs::is_regular_file(fs::symlink_status(newer, error))) {
            throw Error("Cannot move the backup \"" + newer.string() + "\": Not a file");
        }
        fs::rename(newer, older, error);
        if (error) {
            throw Error("Cannot move the backup \"" + newer.string() + "\" to \"" + older.string() +
                        "\": " + std::string(SystemErrorText(error.value())));
        }
    }
}

fs::path KeepBackup(const fs::path& file, std::string_view bytes, ByteSink* sink)
{
    const fs::path newest = BackupPath(file);
    try {
        if (ReadFileBytes(newest, bytes.size() + 1) == bytes) {
            return newest;
        }
    } catch (const Error&) {
        // No backup yet, or one that is not a file: the rotation below says so.
    }
    MakeRoomForBackup(file);
    WriteFileAtomically(newest, bytes, sink);
    return newest;
}

void MoveDamagedAside(const fs::path& file, std::string_view kind, const std::string& why,
                      std::string_view afterwards)
{
    const std::string damaged =
        "The " + std::string(kind) + " " + file.string() + " is damaged (" + why + ")";
    const fs::path backup = BackupPath(file);
    try {
        MakeRoomForBackup(file);
    } catch (const Error& e) {
        throw Error(damaged + " and is left as it is: " + e.Message());
    }
    std::error_code error;
    fs::rename(file, backup, error);
    if (error) {
        throw Error(damaged + " and could not be moved to " + backup.string());
    }
    throw Error(damaged + "; it is kept as " + backup.string() + std::string(afterwards));
}

}  // namespace tidewick
