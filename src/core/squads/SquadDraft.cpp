#include "SquadDraft.h"

#include "common/TextFile.h"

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
