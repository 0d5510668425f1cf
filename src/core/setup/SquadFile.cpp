#include "core/setup/SquadFile.h"

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/common/TextFile.h"

namespace tidewick {

std::filesystem::path SquadFiles::PathOf(std::string_view teamName) const
{
    return SquadFileName(teamName);
}

std::string SquadDirectory::Bytes(std::string_view teamName) const
{
    return ReadFileBytes(PathOf(teamName), BytesForLines(kSquadFileLines));
}

std::filesystem::path SquadDirectory::PathOf(std::string_view teamName) const
{
    return dir_ / SquadFileName(teamName);
}

void SquadFiles::Load(Squad& squad, std::string_view teamName) const
{
    ReadSquad(squad, Bytes(teamName));
}

SquadSnapshot::SquadSnapshot(std::filesystem::path startupDir) : directory_(std::move(startupDir))
{
    for (std::size_t team = 0; team < kTeamCount; ++team) {
        Taken& taken = files_[team];
        try {
            taken.Bytes = directory_.Bytes(TeamList[team]);
        } catch (const Error& e) {
            taken.Failure = e.Message();
            continue;
        }
        try {
            Squad squad;
            ReadSquad(squad, taken.Bytes);
            taken.Read = std::move(squad);
        } catch (const Error&) {
            // Replayed at every load, to fail there as the file did.
        }
    }
}

const SquadSnapshot::Taken* SquadSnapshot::Find(std::string_view teamName) const
{
    const std::optional<int> team = TeamIndexOf(teamName);
    return team ? &files_[static_cast<std::size_t>(*team)] : nullptr;
}

std::filesystem::path SquadSnapshot::PathOf(std::string_view teamName) const
{
    return directory_.PathOf(teamName);
}

std::string SquadSnapshot::Bytes(std::string_view teamName) const
{
    const Taken* taken = Find(teamName);
    if (taken == nullptr) {
        return directory_.Bytes(teamName);
    }
    if (taken->Failure) {
        throw Error(*taken->Failure);
    }
    return taken->Bytes;
}

void SquadSnapshot::Load(Squad& squad, std::string_view teamName) const
{
    const Taken* taken = Find(teamName);
    if (taken != nullptr && taken->Read) {
        squad = *taken->Read;
        return;
    }
    SquadFiles::Load(squad, teamName);
}

void ReadSquad(Squad& squad, std::string bytes)
{
    LineReader lines(std::move(bytes));
    try {
        for (std::string& name : squad.PlayerName) {
            name = ReadBoundedLine(lines);
        }
        for (std::string& name : squad.ShortName) {
            name = ReadBoundedLine(lines);
        }
        for (double& rating : squad.BatRating) {
            rating = TextToReal(ReadBoundedLine(lines));
        }
        for (double& rating : squad.BowlRating) {
            rating = TextToReal(ReadBoundedLine(lines));
        }
        squad.TextColour = ReadBoundedLine(lines);
        squad.BackColour = ReadBoundedLine(lines);
    } catch (Error& e) {
        e.SetLine(lines.LinesRead());
        throw;
    }
}

void LoadSquad(Squad& squad, const SquadFiles& files, std::string_view teamName)
{
    files.Load(squad, teamName);
}

void LoadSquad(Squad& squad, const std::filesystem::path& startupDir, std::string_view teamName)
{
    LoadSquad(squad, SquadDirectory(startupDir), teamName);
}

}  // namespace tidewick
