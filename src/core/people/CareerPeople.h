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

// The living side of a career: its pools, the matches of the season in play (what the winter
// develops everyone by and the almanack is worked from), and the marks set so far. A career
// begun before its players lived has no pools and plays its squad files' fives.
struct CareerPeople {
    std::optional<NationPools> Pools;
    std::vector<MatchRecord> Season;
    CareerMarks Marks;
    // The player's own five for his side's next match; none is the computer's pick. Not kept in
    // the file: the selection window asks before every match.
    std::array<std::optional<FiveOfPool>, kTeamCount> Picks{};
    // Every full name the career has given. Kept beside the career file, not in it, so that a
    // save costs the same however long the career has run.
    NameBook Names;
    // What the last winter did, side by side, and the page of the season before it: for the
    // simulator's report and the windows. Neither is kept in the file.
    std::array<Winter, kTeamCount> LastWinters{};
    std::optional<AlmanackPage> LastPage;
};

// The pools, the season's matches and the marks as lines of the career file, from "people" to
// "end-people"; a reading that makes no sense raises an Error naming the line.
void WritePeople(LineWriter& out, const CareerPeople& people);
CareerPeople ReadPeople(LineReader& in);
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
