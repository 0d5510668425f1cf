#include "SquadFile.h"

#include "common/Error.h"
#include "common/NumberText.h"
#include "common/TextFile.h"

namespace tidewick {

std::string SquadDirectory::Bytes(std::string_view teamName) const
{
    return ReadFileBytes(dir_ / SquadFileName(teamName));
}

SquadSnapshot::SquadSnapshot(std::filesystem::path startupDir) : directory_(std::move(startupDir))
{
    for (std::size_t team = 0; team < kTeamCount; ++team) {
        try {
            files_[team].Bytes = directory_.Bytes(TeamList[team]);
        } catch (const Error& e) {
            files_[team].Failure = e.Message();
        }
    }
}

std::string SquadSnapshot::Bytes(std::string_view teamName) const
{
    const std::optional<int> team = TeamIndexOf(teamName);
    if (!team) {
        return directory_.Bytes(teamName);
    }
    const Taken& taken = files_[static_cast<std::size_t>(*team)];
    if (taken.Failure) {
        throw Error(*taken.Failure);
    }
    return taken.Bytes;
}

void ReadSquad(Squad& squad, std::string bytes)
{
    LineReader lines(std::move(bytes));
    for (std::string& name : squad.PlayerName) {
        name = lines.ReadLine();
    }
    for (std::string& name : squad.ShortName) {
        name = lines.ReadLine();
    }
    for (double& rating : squad.BatRating) {
        rating = TextToReal(lines.ReadLine());
    }
    for (double& rating : squad.BowlRating) {
        rating = TextToReal(lines.ReadLine());
    }
    squad.TextColour = lines.ReadLine();
    squad.BackColour = lines.ReadLine();
}

void LoadSquad(Squad& squad, const SquadFiles& files, std::string_view teamName)
{
    ReadSquad(squad, files.Bytes(teamName));
}

void LoadSquad(Squad& squad, const std::filesystem::path& startupDir, std::string_view teamName)
{
    LoadSquad(squad, SquadDirectory(startupDir), teamName);
}

}  // namespace tidewick
