#include "core/squads/SquadDraft.h"

#include "core/common/Error.h"
#include "core/common/TextFile.h"

namespace tidewick {

SquadDraft::SquadDraft(std::string bytes) : original_(std::move(bytes))
{
    LineReader reader(original_);
    for (std::string& line : read_) {
        line = reader.ReadLine();
    }
    tail_ = original_.substr(std::min(reader.Position(), original_.size()));
    lines_ = read_;
}

std::string ReadSquadFileBytes(const std::filesystem::path& file)
{
    std::string bytes = ReadFileBytes(file, kMaxSquadFileBytes + 1);
    if (bytes.size() > kMaxSquadFileBytes) {
        throw Error("The file is longer than " + std::to_string(kMaxSquadFileBytes) + " bytes");
    }
    LineReader reader(bytes);
    for (std::size_t line = 1; line <= kSquadLines; ++line) {
        if (reader.ReadLine().size() > kMaxLineBytes) {
            throw Error("Line " + std::to_string(line) + " is longer than " +
                        std::to_string(kMaxLineBytes) + " characters");
        }
    }
    return bytes;
}

std::string SquadDraft::Bytes() const
{
    if (!Edited()) {
        return original_;
    }
    LineWriter writer;
    for (const std::string& line : lines_) {
        writer.WriteLine(line);
    }
    writer.Write(tail_);
    return writer.Bytes();
}

}  // namespace tidewick
