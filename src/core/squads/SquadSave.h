#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Error.h"

namespace tidewick {

class ByteSink;

// The bytes of a squad file as the workshop opened it (within the squad files' bound), or nothing
// when there was no file there.
std::optional<std::string> SquadFileAsOpened(const std::filesystem::path& file);

// A save refused because another program (a second workshop, an editor) changed the file since
// it was opened: saving would throw that work away unseen.
class SquadChangedOnDisk : public Error {
public:
    using Error::Error;
};

// Saves an edited squad under the file's lock, only when the file on disk is still what was
// opened (`opened`, as SquadFileAsOpened gave it); otherwise raises SquadChangedOnDisk and leaves
// the file as it is.
void SaveSquadFile(const std::filesystem::path& file, std::string_view bytes,
                   const std::optional<std::string>& opened, ByteSink* sink = nullptr);

}  // namespace tidewick
