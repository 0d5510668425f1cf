#include "SquadFile.h"

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "setup/FixedLists.h"

namespace tidewick {

void LoadSquad(Squad& squad, const std::filesystem::path& startupDir, std::string_view teamName)
{
    LineReader lines(ReadFileBytes(startupDir / SquadFileName(teamName)));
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

}  // namespace tidewick
