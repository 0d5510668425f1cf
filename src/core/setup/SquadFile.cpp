#include "SquadFile.h"

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "setup/FixedLists.h"

namespace tidewick {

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

std::string SquadFolder::Bytes(std::string_view teamName)
{
    return ReadFileBytes(folder_ / SquadFileName(teamName));
}

void LoadSquad(Squad& squad, const std::filesystem::path& startupDir, std::string_view teamName)
{
    SquadFolder folder(startupDir);
    ReadSquad(squad, folder.Bytes(teamName));
}

}  // namespace tidewick
