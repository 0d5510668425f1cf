// A "career.txt" of any bytes, loaded from its career's folder as the career window loads it:
// the season in play with its players' picks, then the match kept part-way. The load keeps these
// promises:
// - a file whose career cannot be read is refused in an Error naming the file and its backup,
//   and is moved whole to the backup;
// - a pick that cannot be read costs only itself: the damage is told naming the file and a line
//   of the career, the backup is the file as it was, and the career loaded has no pick damage
//   left to tell;
// - a kept match that loads is the career's next fixture, its sides the fixture's the way round
//   the match has them, and it goes on from where it was left for a few presses;
// - a kept match that cannot be resumed costs only itself: the damage is told naming the file,
//   the backup and, when the match itself is damaged, a line after the career's own, the backup
//   is the file as it was, and the file is the career without the match;
// - a load that finds nothing damaged leaves the file as it was;
// - what loaded, written back, loads again to the same text with nothing damaged.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LoadSupport.h"
#include "core/career/CareerFile.h"
#include "core/career/CareerPlay.h"
#include "core/common/Error.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

void RequireResumable(CareerSeasons& career, const KeptCareerMatch& kept)
{
    const std::optional<SeasonFixtureRef> next = career.NextFixture();
    Require(
        next.has_value() && next->Event == kept.Event && next->Fixture == kept.Checkpoint.Fixture,
        "the kept match is the career's next fixture");
    RequireTheFixturesSides(kept.Checkpoint, career.FixtureAt(*next));

    // Resumed as the career window resumes it, on a copy: the career loaded is written back.
    CareerSeasons resumed = career;
    FixtureInPlay play(resumed, kept);
    for (int press = 0; press < 3 && !play.Decided(); ++press) {
        try {
            play.Press();
        } catch (const Error&) {
            // A figure beyond 32 bits from absurd ratings ends the press, as in the game.
        }
    }
}

std::string WrittenBack(const CareerOnDisk& disk)
{
    return CareerText(*disk.Held, disk.Kept ? &*disk.Kept : nullptr);
}

void RequireLoadsAgain(const std::string& text)
{
    const std::filesystem::path folder = EmptyLoadFolder();
    PutFile(CareerFileIn(folder), text);
    CareerOnDisk again;
    try {
        again = LoadCareer(folder);
    } catch (const Error& e) {
        Violation("a career that loaded, written back, loads again", e.Message());
    }
    Require(again.Held.has_value() && again.KeptDamage.empty() && again.PickDamage.empty(),
            "a career written back loads whole", again.KeptDamage + again.PickDamage);
    Require(WrittenBack(again) == text, "a career written back loads to the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path folder = EmptyLoadFolder();
    const std::filesystem::path file = CareerFileIn(folder);
    const std::filesystem::path backup = CareerBackupOf(file);
    PutFile(file, bytes);

    const std::size_t ownEnd = OwnTextEnd(bytes, "end-career");
    const int ownLines = LinesIn(std::string_view(bytes).substr(0, ownEnd));
    const int allLines = LinesIn(bytes);
    CareerOnDisk disk;
    try {
        disk = LoadCareer(folder);
    } catch (const Error& e) {
        RequireMovedAside(e.Message(), file, backup, bytes);
        return 0;
    }
    Require(disk.Held.has_value(), "a file that is there holds a career");
    Require(disk.Held->People().PickDamage.empty(), "a damaged pick is told once, by the load");

    if (!disk.PickDamage.empty()) {
        const std::string& told = disk.PickDamage;
        Require(told.find(file.string()) != std::string::npos, "the damage names the file", told);
        const std::optional<int> line = NamedLine(told);
        Require(line && *line >= 1 && *line <= ownLines, "a damaged pick is told at its line",
                told);
        Require(FileBytes(backup) == bytes, "the backup is the file as it was", told);
    }
    if (disk.Kept) {
        Require(disk.KeptDamage.empty(), "a kept match that loads is no damage");
        RequireResumable(*disk.Held, *disk.Kept);
    }
    if (!disk.KeptDamage.empty()) {
        Require(!disk.Kept, "a damaged kept match is let go");
        RequireKeptMatchLetGo(disk.KeptDamage, file, backup, bytes, CareerText(*disk.Held),
                              ownLines, allLines);
    } else if (disk.PickDamage.empty()) {
        Require(FileBytes(file) == bytes, "a load that finds no damage leaves the file as it was");
    }
    RequireLoadsAgain(WrittenBack(disk));
    return 0;
}
