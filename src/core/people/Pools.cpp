/*
 * Builds the sides' pools from the shipped squads, serves them as squads of five, passes them
 * through a winter and writes and reads them as text. Levels, colours and pools are parallel
 * arrays indexed by the side's place in the team list, and each function here relies on that
 * order. PoolSquads answers by team name, using the player's own pick where it holds and the
 * computer's otherwise. WritePools and ReadPools describe the same sequence of lines, so a change
 * to one needs the same change to the other.
 */
#include "core/people/Pools.h"

#include <charconv>
#include <cmath>
#include <map>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/common/TextFile.h"

namespace tidewick {
namespace {

int TeamOf(std::string_view teamName)
{
    for (int team = 0; team < kTeamCount; ++team) {
        if (TeamList[team] == teamName) {
            return team;
        }
    }
    throw Error(std::string(messages::FileNotFound));
}

// Without a precision, to_chars gives the shortest text that reads back as exactly the same
// double, so ratings do not drift over repeated saves: 12.0 becomes "12" and 0.1 stays "0.1". No
// such text is longer than 24 characters, so the buffer is large enough. No terminator is written,
// hence the end pointer.
std::string RealText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

char RoleLetter(PlayerRole role)
{
    switch (role) {
        case PlayerRole::Opener:
            return 'O';
        case PlayerRole::Keeper:
            return 'K';
        case PlayerRole::Bowler:
            return 'B';
    }
    return 'B';
}

// Reads the pools' lines, each failure naming the line it stopped at.
class PoolReader {
public:
    explicit PoolReader(LineReader& in) : in_(in) {}

    std::string Line()
    {
        if (in_.AtEnd()) {
            Fail("the file ends too soon");
        }
        return ReadBoundedLine(in_);
    }

    // Returns the values without their keyword, so the caller's index 0 is the first value:
    // "player 23 B 12.5 14" with a count of 4 gives "23" at 0 and "14" at 3.
    std::vector<std::string> Expect(std::string_view keyword, std::size_t count)
    {
        std::vector<std::string> words = Words(Line());
        if (words.front() != keyword || words.size() != count + 1) {
            Fail("\"" + std::string(keyword) + "\" with " + std::to_string(count) +
                 " values expected");
        }
        words.erase(words.begin());
        return words;
    }

    // Both bounds are allowed values. Passing the same number for both makes this a check for that
    // exact number, which ReadPools uses for the side count and each side's place.
    int Whole(const std::string& word, int low, int high) const
    {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < low ||
            value > high) {
            Fail("'" + Excerpt(word) + "' is not a number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        }
        return value;
    }

    // Ratings live on the squad files' scales: a bowling rating above 100 would turn runs
    // negative, so nothing past it is taken.
    double Rating(const std::string& word) const
    {
        double value = 0.0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars also accepts "nan", and both range comparisons are false for it, so the
        // isfinite test is what keeps it out.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
            value < 0.0 || value > 100.0) {
            Fail("'" + Excerpt(word) + "' is not a rating from 0 to 100");
        }
        return value;
    }

    PlayerRole Role(const std::string& word) const
    {
        if (word == "O")
            return PlayerRole::Opener;
        if (word == "K")
            return PlayerRole::Keeper;
        if (word == "B")
            return PlayerRole::Bowler;
        // Fail never returns, which is why no return statement has to follow it.
        Fail("'" + Excerpt(word) + "' is not a role (O, K or B)");
    }

    // The number is that of the last line read, so a value has to be checked before the next line
    // is taken, or the message would name the wrong line.
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Error("line " + IntToText(in_.LinesRead()) + ": " + what);
    }

private:
    LineReader& in_;
};

}  // namespace

// The sides share one name book and one generator and are built in team list order, so changing
// the order of this loop could change the players made from the same seed.
NationPools StartingPools(const SquadFiles& shipped, NameBook& names, Random& rng)
{
    NationPools pools;
    for (int team = 0; team < kTeamCount; ++team) {
        Squad squad;
        shipped.Load(squad, TeamList[team]);
        const auto at = static_cast<std::size_t>(team);
        pools.Levels[at] = LevelOfSquad(squad);
        pools.TextColour[at] = squad.TextColour;
        pools.BackColour[at] = squad.BackColour;
        pools.Pools[at] = StartingPool(squad, team, names, rng);
    }
    return pools;
}

void PoolSquads::Pick(int team, std::optional<FiveOfPool> five)
{
    picks_.at(static_cast<std::size_t>(team)) = five;
}

// The pick is tested against the pool each time it is asked for, since Pick stores it unchecked.
// One that does not fit is passed over in favour of the computer's five, but stays stored.
FiveOfPool PoolSquads::FiveOf(int team) const
{
    const auto at = static_cast<std::size_t>(team);
    const std::vector<CareerPlayer>& pool = pools_.Pools.at(at);
    if (picks_[at] && IsFiveOfPool(pool, *picks_[at])) {
        return *picks_[at];
    }
    return PickFive(pool);
}

void PoolSquads::Load(Squad& squad, std::string_view teamName) const
{
    // The name is resolved before the squad is assigned, so an unknown one throws and leaves the
    // caller's squad as it was.
    const int team = TeamOf(teamName);
    const auto at = static_cast<std::size_t>(team);
    squad =
        SquadOfFive(pools_.Pools[at], FiveOf(team), pools_.TextColour[at], pools_.BackColour[at]);
}

// The text follows the five that Load gives, own pick included, in four groups: full names, short
// names, batting ratings and bowling ratings, with the two colours last.
std::string PoolSquads::Bytes(std::string_view teamName) const
{
    Squad squad;
    Load(squad, teamName);
    LineWriter out;
    for (const std::string& name : squad.PlayerName)
        out.WriteLine(name);
    for (const std::string& name : squad.ShortName)
        out.WriteLine(name);
    for (const double rating : squad.BatRating)
        out.WriteLine(RealText(rating));
    for (const double rating : squad.BowlRating)
        out.WriteLine(RealText(rating));
    out.WriteLine(squad.TextColour);
    out.WriteLine(squad.BackColour);
    return out.Bytes();
}

std::vector<SeasonFigures> FiguresOfPool(const std::vector<CareerPlayer>& pool,
                                         const std::vector<PlayerLine>& season)
{
    // The map holds pointers into `season`, which is not changed while they are in use.
    std::map<std::string, const PlayerLine*> byName;
    for (const PlayerLine& line : season) {
        byName.emplace(line.Name, &line);
    }
    // Each entry starts at zero, so a player with no line in the season keeps zeros and the
    // indexes still match the pool's.
    std::vector<SeasonFigures> figures(pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto found = byName.find(pool[i].FullName);
        if (found == byName.end()) {
            continue;
        }
        const PlayerFigures& f = found->second->Figures;
        figures[i] = {static_cast<int>(f.Innings),      static_cast<int>(f.Runs),
                      static_cast<int>(f.Outs),         static_cast<int>(f.BallsBowled),
                      static_cast<int>(f.RunsConceded), static_cast<int>(f.Wickets)};
    }
    return figures;
}

// The totals are added up first and divided once, so a player counts by how much he played. With
// 100 runs for 2 outs and 10 for 1, the batting mean is 110 / 3, about 36.7, not the 30 halfway
// between 50 and 10. A mean that cannot be formed becomes 0.
SeasonMeans MeansOf(const std::vector<PlayerLine>& season)
{
    PlayerFigures all;
    for (const PlayerLine& line : season) {
        all += line.Figures;
    }
    SeasonMeans means;
    means.BattingAverage = BattingAverage(all).value_or(0.0);
    means.BowlingAverage = BowlingAverage(all).value_or(0.0);
    return means;
}

std::array<Winter, kTeamCount> PassWinters(NationPools& pools,
                                           const std::vector<MatchRecord>& season, NameBook& names,
                                           Random& rng)
{
    // Figures and means are worked out once, before any pool changes, so each side is judged by
    // the same season.
    const std::vector<PlayerLine> played = PlayersOf(season);
    const SeasonMeans means = MeansOf(played);
    std::array<Winter, kTeamCount> winters;
    for (int team = 0; team < kTeamCount; ++team) {
        const auto at = static_cast<std::size_t>(team);
        std::vector<CareerPlayer>& pool = pools.Pools[at];
        // The figures are matched to the pool as it stands before its winter, because the argument
        // is complete before PassWinter begins.
        winters[at] = PassWinter(pool, FiguresOfPool(pool, played), means, pools.Levels[at], team,
                                 names, rng);
    }
    return winters;
}

void WritePools(LineWriter& out, const NationPools& pools)
{
    out.WriteLine("pools " + IntToText(kTeamCount));
    for (std::size_t team = 0; team < pools.Pools.size(); ++team) {
        const std::vector<CareerPlayer>& pool = pools.Pools[team];
        const NationLevel& level = pools.Levels[team];
        out.WriteLine("side " + IntToText(static_cast<int>(team)) + " " +
                      IntToText(static_cast<int>(pool.size())));
        out.WriteLine("level " + RealText(level.OpenerBatting) + " " +
                      RealText(level.OpenerBowling) + " " + RealText(level.KeeperBatting) + " " +
                      RealText(level.KeeperBowling) + " " + RealText(level.BowlerBatting) + " " +
                      RealText(level.BowlerBowling));
        out.WriteLine(pools.TextColour[team]);
        out.WriteLine(pools.BackColour[team]);
        for (const CareerPlayer& player : pool) {
            out.WriteLine("player " + IntToText(player.Age) + " " +
                          std::string(1, RoleLetter(player.Role)) + " " + RealText(player.Batting) +
                          " " + RealText(player.Bowling));
            // Names get lines of their own because they may hold spaces, which would upset the
            // word count of the "player" line.
            out.WriteLine(player.FullName);
            out.WriteLine(player.ShortName);
        }
    }
}

NationPools ReadPools(LineReader& in)
{
    PoolReader read(in);
    read.Whole(read.Expect("pools", 1)[0], kTeamCount, kTeamCount);
    NationPools pools;
    for (int team = 0; team < kTeamCount; ++team) {
        const auto at = static_cast<std::size_t>(team);
        const std::vector<std::string> side = read.Expect("side", 2);
        read.Whole(side[0], team, team);
        // A pool smaller than a side could not field one, so the count starts at kPlayers.
        const int count = read.Whole(side[1], kPlayers, static_cast<int>(kLargestPool));
        const std::vector<std::string> level = read.Expect("level", 6);
        pools.Levels[at] = {read.Rating(level[0]), read.Rating(level[1]), read.Rating(level[2]),
                            read.Rating(level[3]), read.Rating(level[4]), read.Rating(level[5])};
        pools.TextColour[at] = read.Line();
        pools.BackColour[at] = read.Line();
        std::map<std::string, int> shortNames;
        for (int i = 0; i < count; ++i) {
            const std::vector<std::string> words = read.Expect("player", 4);
            CareerPlayer player;
            // The lower bound lies four years below the youngest debut, so a player somewhat
            // younger than that is still accepted.
            player.Age = read.Whole(words[0], kYoungestDebut - 4, 60);
            player.Role = read.Role(words[1]);
            player.Batting = read.Rating(words[2]);
            player.Bowling = read.Rating(words[3]);
            player.FullName = read.Line();
            player.ShortName = read.Line();
            // The engine tells a side's players apart by their short names.
            if (++shortNames[player.ShortName] > 1) {
                // The short name was the last line read, so the message points at the second of
                // the two.
                read.Fail("'" + Excerpt(player.ShortName) + "' twice in one side");
            }
            pools.Pools[at].push_back(std::move(player));
        }
    }
    return pools;
}

}  // namespace tidewick
