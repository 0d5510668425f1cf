/*
 * Makes and renews the players of one side's pool. StartingPool builds the first pool from a
 * squad, and PassWinter later develops, retires and replaces players; both get new ones from
 * MakeDebutant, which asks the NameBook for a name. The NameBook remembers the names taken in
 * earlier calls, and all chance comes from the one rng passed down, so changing the order or
 * number of draws changes every later result for the same seed.
 */
#include "core/people/Turnover.h"

#include <algorithm>
#include <array>

#include "core/common/Error.h"
#include "core/people/NamePools.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

bool SurnameInSide(std::string_view surname, const std::vector<CareerPlayer>& side)
{
    return std::any_of(side.begin(), side.end(),
                       [&](const CareerPlayer& player) { return player.ShortName == surname; });
}

double RatingShare(int age, Random& rng)
{
    // At 18 the share is centred on 0.74 and at 22 on 0.86; the random part moves it by up to 0.06
    // either way. Batting and bowling each get their own draw.
    return 0.74 + 0.03 * (age - kYoungestDebut) + (rng.RandomReal() - 0.5) * 0.12;
}

int CountOf(const std::vector<CareerPlayer>& pool, PlayerRole role)
{
    return static_cast<int>(std::count_if(
        pool.begin(), pool.end(), [role](const auto& player) { return player.Role == role; }));
}

// The role a new player is most wanted for: how far each role falls short of two keepers, four
// bowlers and two openers, keepers first on a tie since a side without one must make do.
PlayerRole RoleMostShort(const std::vector<CareerPlayer>& pool)
{
    struct Want {
        PlayerRole Role;
        int Wanted;
    };
    constexpr std::array<Want, 3> wants{
        {{PlayerRole::Keeper, 2}, {PlayerRole::Bowler, 4}, {PlayerRole::Opener, 2}}};
    // Bowler is the answer when no role is short. With one keeper, two bowlers and two openers the
    // shortages are 1, 2 and 0, so a bowler is wanted; with a third bowler it is 1 each, and the
    // keeper wins as the first listed.
    PlayerRole most = PlayerRole::Bowler;
    int shortest = 0;
    for (const Want& want : wants) {
        const int shortBy = want.Wanted - CountOf(pool, want.Role);
        if (shortBy > shortest) {
            shortest = shortBy;
            most = want.Role;
        }
    }
    return most;
}

}  // namespace

std::pair<std::string, std::string> NameBook::NewName(int team,
                                                      const std::vector<CareerPlayer>& side,
                                                      Random& rng)
{
    const NamePool pool = NamePoolOf(team);
    const int firsts = static_cast<int>(pool.FirstNames.size());
    const int surnames = static_cast<int>(pool.Surnames.size());
    const int combinations = firsts * surnames;
    // A random start, then every combination in turn, so a name is found whenever one is left.
    const int start = rng.RandomInt(combinations);
    for (int step = 0; step < combinations; ++step) {
        // 7919 is prime, so the steps reach each combination once before any repeats, unless the
        // number of combinations is a multiple of 7919.
        const int pick = (start + step * 7919) % combinations;
        // The remainder picks the surname and the quotient the first name: with 10 surnames, 37
        // means surname 7 and first name 3, both counted from 0.
        const std::string_view surname = pool.Surnames[static_cast<std::size_t>(pick % surnames)];
        std::string full(pool.FirstNames[static_cast<std::size_t>(pick / surnames)]);
        full += ' ';
        full += surname;
        // The full name must be new to the whole career, the surname only to this side. Taking it
        // at once keeps a later call from giving it again.
        if (!IsTaken(full) && !SurnameInSide(surname, side)) {
            Take(full);
            return {full, std::string(surname)};
        }
    }
    throw Error("No new name is left for " + std::string(TeamList.at(team)));
}

double RetirementChance(int age, const Development& development)
{
    double chance = 0.0;
    if (age >= 38)
        return 1.0;
    if (age >= 36)
        chance = 0.6;
    else if (age >= 34)
        chance = 0.35;
    else if (age >= 32)
        chance = 0.15;
    else if (age >= 30)
        chance = 0.05;
    // Both ratings must fall by more than a point; a fall of exactly 1.0 does not count. At 36
    // such a decline makes the chance 0.6 + 0.1 = 0.7.
    const bool declined =
        development.Batting.Change() < -1.0 && development.Bowling.Change() < -1.0;
    if (declined && age >= 30) {
        chance += 0.1;
    }
    return chance;
}

CareerPlayer MakeDebutant(int team, PlayerRole role, const NationLevel& level,
                          const std::vector<CareerPlayer>& side, NameBook& names, Random& rng)
{
    CareerPlayer player;
    player.Role = role;
    player.Age = kYoungestDebut + rng.RandomInt(kOldestDebut - kYoungestDebut + 1);
    const double battingShare = RatingShare(player.Age, rng);
    const double bowlingShare = RatingShare(player.Age, rng);
    // The clamp keeps a very strong or very weak nation's debutant within the rating limits.
    player.Batting =
        std::clamp(level.BattingOf(role) * battingShare, kLowestRating, kHighestBatting);
    player.Bowling =
        std::clamp(level.BowlingOf(role) * bowlingShare, kLowestRating, kHighestBowling);
    auto [full, short_name] = names.NewName(team, side, rng);
    player.FullName = std::move(full);
    player.ShortName = std::move(short_name);
    return player;
}

std::vector<CareerPlayer> StartingPool(const Squad& squad, int team, NameBook& names, Random& rng)
{
    constexpr std::array<PlayerRole, kPlayers> shippedRoles{PlayerRole::Opener, PlayerRole::Keeper,
                                                            PlayerRole::Bowler, PlayerRole::Bowler,
                                                            PlayerRole::Bowler};
    std::vector<CareerPlayer> pool;
    for (std::size_t slot = 0; slot < kPlayers; ++slot) {
        CareerPlayer player;
        player.FullName = squad.PlayerName[slot];
        player.ShortName = squad.ShortName[slot];
        player.Batting = squad.BatRating[slot];
        player.Bowling = squad.BowlRating[slot];
        player.Role = shippedRoles[slot];
        player.Age = 22 + rng.RandomInt(11);
        // Recorded before any debutant is made, so none of them can be given a squad player's
        // name.
        names.Take(player.FullName);
        pool.push_back(std::move(player));
    }
    const NationLevel level = LevelOfSquad(squad);
    for (PlayerRole role :
         {PlayerRole::Opener, PlayerRole::Keeper, PlayerRole::Bowler, PlayerRole::Bowler}) {
        // The growing pool is passed each time, so a debutant's surname also differs from those of
        // the debutants before him. The pool ends with nine players, between the smallest and
        // largest sizes.
        pool.push_back(MakeDebutant(team, role, level, pool, names, rng));
    }
    return pool;
}

Winter PassWinter(std::vector<CareerPlayer>& pool, const std::vector<SeasonFigures>& figures,
                  const SeasonMeans& means, const NationLevel& level, int team, NameBook& names,
                  Random& rng)
{
    Winter winter;
    std::vector<CareerPlayer> staying;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        CareerPlayer player = pool[i];
        // A player with no entry in figures is developed on default figures.
        const SeasonFigures season = i < figures.size() ? figures[i] : SeasonFigures{};
        const Development development = Develop(player, season, means, level, rng);
        // Develop has to run first, as its result gives both the age played at and the decline.
        // The draw is made for each player, even one whose chance is 0.
        if (rng.RandomReal() < RetirementChance(development.AgeBefore, development)) {
            winter.Retired.push_back(player);
            continue;
        }
        winter.Developed.emplace_back(player, development);
        staying.push_back(std::move(player));
    }
    auto debut = [&] {
        // The role is worked out afresh for each debutant, so one who has just filled a gap counts
        // when the next is chosen.
        CareerPlayer debutant =
            MakeDebutant(team, RoleMostShort(staying), level, staying, names, rng);
        winter.Debuts.push_back(debutant);
        staying.push_back(std::move(debutant));
    };
    while (staying.size() < kSmallestPool) {
        debut();
    }
    // With ten players the size test fails first and no number is drawn. A pool just filled to
    // eight can still get a ninth here.
    if (staying.size() < kLargestPool && rng.RandomInt(3) == 0) {
        debut();
    }
    // The old pool is replaced only at the end, because figures is matched to it by index
    // throughout the loop.
    pool = std::move(staying);
    return winter;
}

}  // namespace tidewick
