#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/common/TextFile.h"
#include "core/history/MatchHistory.h"
#include "core/people/Almanack.h"
#include "core/people/Pools.h"

namespace tidewick {

// Why one player's ratings moved in the last winter, as his page words it ("batting +1.2: age
// 23, 612 runs").
struct WinterReason {
    std::string FullName;
    std::string Batting;
    std::string Bowling;
    friend bool operator==(const WinterReason&, const WinterReason&) = default;
};

// The living side of a career: its pools, the matches of the season in play (what the winter
// develops everyone by and the almanack is worked from), and the marks set so far. A career
// begun before its players lived has no pools and plays its squad files' fives.
struct CareerPeople {
    std::optional<NationPools> Pools;
    std::vector<MatchRecord> Season;
    CareerMarks Marks;
    // Each player's own five for his side, kept in the file (places in the pool above it) and
    // carried through the winter while all five are still in the pool; none is the computer's
    // pick.
    std::array<std::optional<FiveOfPool>, kTeamCount> Picks{};
    // The picks the last winter let fall, each said as the player is told it; not kept in the
    // file.
    std::vector<std::string> FallenPicks;
    // The pick lines the file held that could not be read ("line 212: ..."): those sides play
    // the computer's pick. Not kept in the file.
    std::vector<std::string> PickDamage;
    // Every full name the career has given. Kept beside the career file, not in it, so that a
    // save costs the same however long the career has run.
    NameBook Names;
    // What the last winter did, side by side, and the page of the season before it: for the
    // simulator's report and the windows. Neither is kept in the file.
    std::array<Winter, kTeamCount> LastWinters{};
    std::optional<AlmanackPage> LastPage;
    // The last winter's reasons, kept in the file (unlike the Developments they are worded from,
    // whose season figures are gone by then) so a player's page says the same after a restart.
    std::vector<WinterReason> LastReasons;
    // Every living player's figures over the seasons closed so far, and the Hall of Fame's: what
    // the Hall of Fame is chosen from.
    std::vector<PlayerLine> Careers;
};

// The pools, the season's matches, the marks and the players' picks as lines of the career file,
// from "people" to "end-people"; a reading that makes no sense raises an Error naming the line,
// except a pick's, which costs only itself (PickDamage). `pickable` holds the sides the players
// steer.
void WritePeople(LineWriter& out, const CareerPeople& people);
CareerPeople ReadPeople(LineReader& in, const std::vector<int>& pickable);
inline constexpr std::string_view kPeopleHeading = "people 1";

// The names a career has given, one a line after the season they were first given for
// ("2003 Tomas Varne"): appended, never rewritten. A name of a season later than the career's
// (a winter written down before the career that passed it was saved) is not taken, so a season
// closed again gives the same debutants.
inline constexpr std::string_view kNamesFileName = "names.txt";
std::filesystem::path NamesFileIn(const std::filesystem::path& careerFolder);
void AppendNames(const std::filesystem::path& careerFolder, int year,
                 const std::vector<std::string>& names);
// The book as it stood in `year`: the names file's names of that year and before, and everyone
// in the pools.
NameBook ReadNames(const std::filesystem::path& careerFolder, int year, const NationPools& pools);

// Every full name in the pools; the full names of the last winter's debutants.
std::vector<std::string> NamesInPools(const NationPools& pools);
std::vector<std::string> DebutNames(const CareerPeople& people);

}  // namespace tidewick
