#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Random.h"
#include "core/common/TextFile.h"
#include "core/history/MatchHistory.h"
#include "core/people/Almanack.h"
#include "core/people/Selection.h"
#include "core/people/Turnover.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// Every side's pool in a career, with what the career took from the squad files when it began:
// the nation's level and its colours. After that the squad files are never read or written again
// for the career: its players live here.
struct NationPools {
    std::array<std::vector<CareerPlayer>, kTeamCount> Pools;
    std::array<NationLevel, kTeamCount> Levels{};
    std::array<std::string, kTeamCount> TextColour;
    std::array<std::string, kTeamCount> BackColour;

    friend bool operator==(const NationPools&, const NationPools&) = default;
};

// The career's first pools, from the squad files in `shipped` (a player's edited squads start his
// career); raises what reading a squad file raises.
NationPools StartingPools(const SquadFiles& shipped, NameBook& names, Random& rng);

// The squads the engine plays with in a career: each side's five by the computer's rule, or the
// player's own pick where one is given, loaded exactly as a squad file's would be.
class PoolSquads final : public SquadFiles {
public:
    explicit PoolSquads(const NationPools& pools) : pools_(pools) {}
    // The player's pick for his side's next match; none goes back to the rule's.
    void Pick(int team, std::optional<FiveOfPool> five);
    FiveOfPool FiveOf(int team) const;

    std::string Bytes(std::string_view teamName) const override;
    void Load(Squad& squad, std::string_view teamName) const override;

private:
    const NationPools& pools_;
    std::array<std::optional<FiveOfPool>, kTeamCount> picks_{};
};

// What each of `pool` did in `season` (known by name), and the season's averages over everyone.
std::vector<SeasonFigures> FiguresOfPool(const std::vector<CareerPlayer>& pool,
                                         const std::vector<PlayerLine>& season);
SeasonMeans MeansOf(const std::vector<PlayerLine>& season);

// The winter after a season: every side's pool ages, develops, loses its retired and gains its
// debutants, in the team list's order, all on `rng`.
std::array<Winter, kTeamCount> PassWinters(NationPools& pools,
                                           const std::vector<MatchRecord>& season, NameBook& names,
                                           Random& rng);

// The pools as lines of the career's file, and back; a reading that makes no sense raises an
// Error naming the line ("line 12: ...").
void WritePools(LineWriter& out, const NationPools& pools);
NationPools ReadPools(LineReader& in);

}  // namespace tidewick
