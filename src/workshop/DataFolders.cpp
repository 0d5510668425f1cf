#include "DataFolders.h"

#include <system_error>

namespace tidewick::workshop {

std::filesystem::path PlayerDataFolder(const std::optional<std::filesystem::path>& given,
                                       const char* xdgDataHome, const char* home)
{
    if (given) {
        return *given;
    }
    if (xdgDataHome != nullptr && *xdgDataHome != '\0') {
        return std::filesystem::path(xdgDataHome) / "tidewick2002";
    }
    return std::filesystem::path(home != nullptr ? home : "") / ".local/share/tidewick2002";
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
