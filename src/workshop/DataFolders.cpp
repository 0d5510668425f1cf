#include "workshop/DataFolders.h"

#include <system_error>

#include "core/common/Error.h"

namespace tidewick::workshop {

std::filesystem::path PlayerDataFolder(const std::optional<std::filesystem::path>& given,
                                       const char* xdgDataHome, const char* home)
{
    if (given) {
        return *given;
    }
    if (xdgDataHome != nullptr && *xdgDataHome == '/') {
        return std::filesystem::path(xdgDataHome) / "tidewick2002";
    }
    if (home == nullptr || *home == '\0') {
        throw Error("neither XDG_DATA_HOME nor HOME is set: use --data DIR");
    }
    return std::filesystem::path(home) / ".local/share/tidewick2002";
}

void RefuseShippedFolder(const std::filesystem::path& data, const std::filesystem::path& shipped)
{
    std::error_code error;
    if (std::filesystem::equivalent(data, shipped, error)) {
        throw Error("the data folder '" + data.string() +
                    "' is where the game's own files are installed: use --data DIR");
    }
}

std::filesystem::path ShippedSquadFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installed,
                                         const std::filesystem::path& sourceSquads)
{
    const auto folder = (programFolder / installed).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / "Australia.txt", error)) {
        return folder;
    }
    return sourceSquads;
}

}  // namespace tidewick::workshop
