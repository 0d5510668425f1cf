/*
 * Carries a competition from its draw to its champion. The format lays out the fixtures; each one
 * waits until both its sides are known, then gets its conditions and becomes ready, and
 * RecordResult settles it, strikes out fixtures no longer needed and readies those that were
 * waiting on it. Chance enters through WithRandom, which takes time and seed from clock_ and puts
 * them back changed, so the order of the draws is part of their outcome. The rest reads the
 * fixtures to report rounds, results and leaders, and ResultOfMatch turns a match's scoreboards
 * into what RecordResult takes.
 */
#include "core/competition/Competition.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/competition/CompetitionTable.h"
#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"

namespace tidewick {

namespace {

// The index is not checked, so a fixture's side that is still unknown (negative) must be caught
// first, as ResultLine does.
std::string TeamName(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

// Balls are shown in overs of eight: 143 runs for 3 wickets in 43 balls reads "143/3 (5.3)".
std::string ScoreText(const SideResult& side)
{
    return IntToText(side.Runs) + "/" + IntToText(side.Wickets) + " (" + IntToText(side.Balls / 8) +
           "." + IntToText(side.Balls % 8) + ")";
}

// The order matters: the format must exist before its rules are read, and the format's own options
// are checked last, when the sides are known to be valid.
void CheckSetup(const CompetitionSetup& setup)
{
    if (setup.Format == nullptr) {
        throw Error("A competition needs a format");
    }
    const FormatRules& rules = setup.Format->Rules();
    const auto count = static_cast<int>(setup.Sides.size());
    if (count < rules.MinSides || count > rules.MaxSides) {
        throw Error(std::string(rules.Name) + " needs " +
                    (rules.MinSides == rules.MaxSides
                         ? IntToText(rules.MinSides)
                         : IntToText(rules.MinSides) + " to " + IntToText(rules.MaxSides)) +
                    " sides");
    }
    // The set drops duplicates, so a smaller size reveals them, and being sorted it has the lowest
    // and highest team at its ends. Reading those ends needs at least one side, which the count
    // check above ensures for a format whose MinSides is 1 or more.
    const std::set<int> distinct(setup.Sides.begin(), setup.Sides.end());
    if (distinct.size() != setup.Sides.size() || *distinct.begin() < 0 ||
        *distinct.rbegin() >= kTeamCount) {
        throw Error("Every side of a competition must be a different one of the twenty");
    }
    // An empty list passes: a competition may have no player's side at all.
    if (setup.PlayerSides.size() > 2 ||
        (setup.PlayerSides.size() == 2 && setup.PlayerSides[0] == setup.PlayerSides[1])) {
        throw Error("One or two players take one side each");
    }
    for (const int side : setup.PlayerSides) {
        if (!distinct.contains(side)) {
            throw Error("A player's side must be one of the competition's sides");
        }
    }
    setup.Format->CheckOptions(setup);
}

}  // namespace

std::uint32_t CompetitionClock::NextGap()
{
    // splitmix64, as the simulator's jitter.
    std::uint64_t z = (Jitter += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    // The gap runs from kPressMs to kPressMs + kJitterMs, both included, which is why the
    // remainder is taken by one more than kJitterMs.
    return kPressMs + static_cast<std::uint32_t>(z % (std::uint64_t{kJitterMs} + 1));
}

Competition::Competition(const CompetitionSetup& setup, std::uint32_t startMs) : setup_(setup)
{
    CheckSetup(setup_);
    // Brought within one day first, because time, seed and jitter all start from this value. Two
    // starts a whole number of days apart therefore begin alike.
    clock_.StartMs = startMs % ScriptedClock::kMillisecondsPerDay;
    clock_.Ms = clock_.StartMs;
    clock_.Seed = clock_.StartMs;
    clock_.Jitter = clock_.StartMs;
    Draw();
}

// Takes the parts as they are: nothing is checked, drawn or resolved, so the clock stays where it
// was saved and later draws carry on from there.
Competition Competition::Restore(Parts parts)
{
    Competition competition;
    competition.setup_ = std::move(parts.Setup);
    competition.tables_ = std::move(parts.Tables);
    competition.lots_ = std::move(parts.Lots);
    competition.clock_ = parts.Clock;
    competition.fixtures_ = std::move(parts.Fixtures);
    return competition;
}

void Competition::StepClock()
{
    ScriptedClock clock(clock_.Ms);
    clock.Advance(clock_.NextGap());
    clock_.Ms = clock.MillisecondsOfDay();
}

// Runs `draws` on a generator set to the kept seed, then stores the seed it ends with and moves
// the clock on one gap. The clock steps once per call, however many numbers are drawn; if `draws`
// throws, clock_ stays as it was.
template <typename Draws>
void Competition::WithRandom(Draws draws)
{
    ScriptedClock clock(clock_.Ms);
    Random random(clock);
    random.SetSeed(clock_.Seed);
    draws(random);
    clock_.Seed = random.Seed();
    StepClock();
}

std::vector<int> Competition::Shuffled(std::vector<int> sides)
{
    WithRandom([&sides](Random& random) {
        random.Reseed();
        // Swaps the last open place with one drawn from the places up to and including it, then
        // closes it. Four sides take three draws, for i of 4, 3 and 2; the first place is what
        // remains.
        for (std::size_t i = sides.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random.RandomInt(static_cast<int>(i)));
            std::swap(sides[i - 1], sides[j]);
        }
    });
    return sides;
}

void Competition::Redraw()
{
    // A new draw replaces the fixtures along with any results in them.
    if (Started()) {
        throw Error("The draw stands once the first match is played");
    }
    Draw();
}

void Competition::Draw()
{
    // The format's shuffles come before the one for lots_, and the conditions drawn in
    // ResolveReady come last. Each moves the clock, so another order would give another
    // competition from the same start.
    const FormatDraw drawn = Format().Draw(
        setup_, [this](std::vector<int> sides) { return Shuffled(std::move(sides)); });
    lots_ = Shuffled(setup_.Sides);
    tables_ = drawn.Tables;
    fixtures_ = Format().LayOut(setup_, drawn);
    ResolveReady();
}

// Unneeded fixtures count as settled, or a table with one would never complete. A table without
// fixtures is complete.
bool Competition::TableComplete(int table) const
{
    return std::none_of(fixtures_.begin(), fixtures_.end(), [table](const Fixture& fixture) {
        return fixture.Table == table && fixture.Status != Fixture::Played &&
               fixture.Status != Fixture::Unneeded;
    });
}

// The team an entrant stands for, or nothing while that is still open. `From` decides whether A is
// read as a team, a table or an earlier fixture.
std::optional<int> Competition::EntrantTeam(const Entrant& entrant) const
{
    switch (entrant.From) {
        case Entrant::Team:
            return entrant.A;
        case Entrant::GroupPlace:
            if (!TableComplete(entrant.A)) {
                return std::nullopt;
            }
            // Places count from 1, so place 2 is row 1 of the standings. They are asked for only
            // once the table is complete, since a later result could still change them.
            return Standings(*this, entrant.A)[static_cast<std::size_t>(entrant.B - 1)].Team;
        case Entrant::WinnerOf: {
            const Fixture& earlier = fixtures_[static_cast<std::size_t>(entrant.A)];
            // An earlier match left without a winner names nobody, and the fixture fed by it goes
            // on waiting.
            if (earlier.Status != Fixture::Played || earlier.Result.Winner < 0) {
                return std::nullopt;
            }
            return earlier.Teams[static_cast<std::size_t>(earlier.Result.Winner)];
        }
    }
    return std::nullopt;
}

void Competition::ResolveReady()
{
    // One pass is enough: an entrant depends on played or unneeded fixtures, and this loop only
    // makes fixtures ready. Conditions are drawn in the order of fixtures_, so that order affects
    // them.
    for (Fixture& fixture : fixtures_) {
        if (fixture.Status != Fixture::Waiting) {
            continue;
        }
        const std::optional<int> home = EntrantTeam(fixture.From[0]);
        const std::optional<int> away = EntrantTeam(fixture.From[1]);
        if (home && away) {
            fixture.Teams = {*home, *away};
            DrawConditions(fixture);
            fixture.Status = Fixture::Ready;
        }
    }
}

// Venue, weather and season as "Random Selections" draws them, coherence rules and all.
void Competition::DrawConditions(Fixture& fixture)
{
    WithRandom([&fixture](Random& random) {
        FriendlyConfiguration configuration;
        configuration.MakeRandomSelection(random);
        fixture.Venue = configuration.Selections().Venue;
        fixture.Weather = configuration.Selections().Weather;
        fixture.Season = configuration.Selections().Season;
    });
}

bool Competition::Started() const
{
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [](const Fixture& fixture) { return fixture.Status == Fixture::Played; });
}

std::vector<int> Competition::CurrentRound() const
{
    std::optional<int> round;
    for (const Fixture& fixture : fixtures_) {
        // Waiting fixtures count towards the lowest open round, so no later round is offered while
        // one is left. With round 1 played, and round 2 holding one ready and one waiting fixture,
        // the answer is the ready one alone.
        if (fixture.Status == Fixture::Ready || fixture.Status == Fixture::Waiting) {
            round = round ? std::min(*round, fixture.Round) : fixture.Round;
        }
    }
    std::vector<int> ready;
    for (std::size_t i = 0; round && i < fixtures_.size(); ++i) {
        if (fixtures_[i].Round == *round && fixtures_[i].Status == Fixture::Ready) {
            ready.push_back(static_cast<int>(i));
        }
    }
    return ready;
}

bool Competition::Finished() const
{
    // Nothing ready in the lowest open round is taken as the end, so a format must lay out rounds
    // in which, until the end, that round has a match ready.
    return !fixtures_.empty() && CurrentRound().empty();
}

std::optional<int> Competition::Champion() const
{
    if (!Finished()) {
        return std::nullopt;
    }
    return Format().Champion(*this);
}

bool Competition::IsPlayerSide(int team) const
{
    return std::find(setup_.PlayerSides.begin(), setup_.PlayerSides.end(), team) !=
           setup_.PlayerSides.end();
}

bool Competition::IsPlayerFixture(int fixture) const
{
    const Fixture& f = fixtures_[static_cast<std::size_t>(fixture)];
    return IsPlayerSide(f.Teams[0]) || IsPlayerSide(f.Teams[1]);
}

void Competition::RecordResult(int fixture, FixtureResult result)
{
    // The range is tested before the fixture is looked up. Asking for Ready also stops a second
    // result for the same match.
    if (fixture < 0 || static_cast<std::size_t>(fixture) >= fixtures_.size() ||
        fixtures_[static_cast<std::size_t>(fixture)].Status != Fixture::Ready) {
        throw Error("That match is not there to be played");
    }
    Fixture& f = fixtures_[static_cast<std::size_t>(fixture)];
    f.Result = std::move(result);
    // Winner and Decider are worked out here from the runs; whatever the caller put in them is
    // dropped.
    f.Result.Decider.clear();
    const int home = f.Result.Sides[0].Runs;
    const int away = f.Result.Sides[1].Runs;
    // Level runs leave -1, which stands as a tie except in a knock-out match.
    f.Result.Winner = home > away ? kHome : away > home ? kAway : -1;
    if (f.Result.Winner < 0 && f.KnockOut) {
        DecideTie(f);
    }
    // The status must change before the next steps, which look for played fixtures. Unneeded ones
    // are marked before ResolveReady, so that it neither readies them nor sees their table as
    // still open.
    f.Status = Fixture::Played;
    for (const int unneeded : Format().NoLongerNeeded(*this)) {
        fixtures_[static_cast<std::size_t>(unneeded)].Status = Fixture::Unneeded;
    }
    ResolveReady();
}

// A knock-out match must have a winner, and the match itself is never played again: the side
// that lost fewer wickets goes through, and if they lost as many, five bowlers of each side bowl
// at a single stump in turn (then one each until one hits and the other misses), the draws made
// from the competition's clock.
void Competition::DecideTie(Fixture& fixture)
{
    const int homeWickets = fixture.Result.Sides[0].Wickets;
    const int awayWickets = fixture.Result.Sides[1].Wickets;
    if (homeWickets != awayWickets) {
        fixture.Result.Winner = homeWickets < awayWickets ? kHome : kAway;
        fixture.Result.Decider =
            TeamName(fixture.Teams[static_cast<std::size_t>(fixture.Result.Winner)]) +
            " won on fewer wickets lost";
        return;
    }
    std::array<int, 2> hits{};
    WithRandom([&hits](Random& random) {
        random.Reseed();
        for (int ball = 0; ball < kBowlOutBalls; ++ball) {
            for (int& side : hits) {
                // A hit is one value out of kBowlOutOdds, and both sides bowl in every round, home
                // first.
                side += random.RandomInt(kBowlOutOdds) == 0 ? 1 : 0;
            }
        }
        // Sudden death; the cap only guards against a generator stuck on one value.
        for (int ball = 0; hits[0] == hits[1] && ball < 1000; ++ball) {
            for (int& side : hits) {
                // Both hitting or both missing keeps the sides level and the loop going. These
                // hits add to the same counts, so 4-4 followed by a single hit is reported as 5-4.
                side += random.RandomInt(kBowlOutOdds) == 0 ? 1 : 0;
            }
        }
    });
    // Equality is possible only when the cap ran out, and then the home side goes through.
    fixture.Result.Winner = hits[0] >= hits[1] ? kHome : kAway;
    const int winner = fixture.Result.Winner;
    fixture.Result.Decider = TeamName(fixture.Teams[static_cast<std::size_t>(winner)]) +
                             " won the bowl-out " +
                             IntToText(hits[static_cast<std::size_t>(winner)]) + "-" +
                             IntToText(hits[static_cast<std::size_t>(Other(winner))]);
}

// Points in half units, so that a tie splits evenly: two for a win, one each for a tie. A win, a
// tie and a loss give 2 + 1 + 0 = 3 for each side. Without exactly two sides both stay 0.
std::array<int, 2> Competition::SeriesHalves() const
{
    std::array<int, 2> halves{};
    if (setup_.Sides.size() != 2) {
        return halves;
    }
    for (const Fixture& fixture : fixtures_) {
        if (fixture.Status != Fixture::Played) {
            continue;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            // Tallies follow the order of the setup's sides, as a team may be home in one match
            // and away in the next.
            const bool first = fixture.Teams[side] == setup_.Sides[0];
            int& tally = halves[first ? 0 : 1];
            if (fixture.Result.Winner < 0) {
                tally += 1;
            } else if (fixture.Result.Winner == static_cast<int>(side)) {
                tally += 2;
            }
        }
    }
    return halves;
}

std::string Competition::TableName(int table) const
{
    return Format().TableName(*this, table);
}

std::string Competition::Heading(int fixture) const
{
    return std::string(Rules().Name) + " - " + fixtures_[static_cast<std::size_t>(fixture)].Stage;
}

std::string Competition::ResultLine(int fixture) const
{
    const Fixture& f = fixtures_[static_cast<std::size_t>(fixture)];
    const auto name = [&f](int side) { return TeamName(f.Teams[static_cast<std::size_t>(side)]); };
    const auto score = [&f](int side) {
        return ScoreText(f.Result.Sides[static_cast<std::size_t>(side)]);
    };
    if (f.Status != Fixture::Played) {
        const std::string home = f.Teams[0] >= 0 ? name(kHome) : "?";
        const std::string away = f.Teams[1] >= 0 ? name(kAway) : "?";
        return home + " v " + away + (f.Status == Fixture::Unneeded ? " (not needed)" : "");
    }
    const int first = f.Result.FirstBat;
    const int second = Other(first);
    // Measured from the side that batted first, not the home side, because that decides whether
    // the win is told in runs or in wickets: 120 against 100 is a win by 20 runs.
    const int margin = f.Result.Sides[static_cast<std::size_t>(first)].Runs -
                       f.Result.Sides[static_cast<std::size_t>(second)].Runs;
    if (margin == 0) {
        std::string line =
            name(first) + " " + score(first) + " tied with " + name(second) + " " + score(second);
        // The scores stay tied in the text even when a knock-out match was decided; the decider
        // follows after a semicolon.
        if (!f.Result.Decider.empty()) {
            line += "; " + f.Result.Decider;
        }
        return line;
    }
    if (margin > 0) {
        return name(first) + " " + score(first) + " beat " + name(second) + " " + score(second) +
               " by " + IntToText(margin) + (margin == 1 ? " run" : " runs");
    }
    // Here the side batting second has passed the other's runs, so its margin is the wickets it
    // still had.
    const int wicketsLeft = kPlayers - f.Result.Sides[static_cast<std::size_t>(second)].Wickets;
    return name(second) + " " + score(second) + " beat " + name(first) + " " + score(first) +
           " by " + IntToText(wicketsLeft) + (wicketsLeft == 1 ? " wicket" : " wickets");
}

bool MatchFinished(const Match& match)
{
    // Only the second innings can end a match: the chase is won, the balls are used up or the
    // wickets are gone. NextBallEnabled must be off as well.
    const SideScoreboard& second = match.Side(Other(match.FirstBatSide));
    return !match.NextBallEnabled &&
           (match.ChaseWon || second.Balls == kInningsBalls || second.Wickets == kPlayers);
}

std::string LeadersText(const Competition& competition,
                        const std::function<std::string(int team, int player)>& playerName)
{
    struct Tally {
        int Runs = 0;
        int Wickets = 0;
    };
    // Sorted by team, then player number, which is also the order in which equal tallies are
    // listed below.
    std::map<std::pair<int, int>, Tally> players;  // (team, player number)
    struct Best {
        int Team = -1;
        int Player = 0;
        // Starts below zero so that a first bowler without a wicket still counts as the best so
        // far.
        int Wickets = -1;
        int Runs = 0;
        int Against = -1;
    };
    Best total;
    Best bowling;
    for (const Fixture& f : competition.Fixtures()) {
        if (f.Status != Fixture::Played) {
            continue;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            const int team = f.Teams[side];
            const SideResult& own = f.Result.Sides[side];
            for (int p = 0; p < kPlayers; ++p) {
                players[{team, p + 1}].Runs += own.BatRuns[static_cast<std::size_t>(p)];
            }
            for (int b = 0; b < 3; ++b) {
                const auto i = static_cast<std::size_t>(b);
                // The three bowling entries belong to players 3, 4 and 5, so their wickets join
                // the same tally as those players' runs.
                players[{team, b + 3}].Wickets += own.BowlWickets[i];
                // More wickets win, then fewer runs: 3 for 20 beats both 3 for 25 and 2 for 5.
                // Equal figures leave the earlier ones standing. An entry with no balls bowled is
                // passed over.
                const bool better =
                    own.BowlWickets[i] > bowling.Wickets ||
                    (own.BowlWickets[i] == bowling.Wickets && own.BowlRuns[i] < bowling.Runs);
                if (own.BowlBalls[i] > 0 && better) {
                    bowling = {team, b + 3, own.BowlWickets[i], own.BowlRuns[i], f.Teams[1 - side]};
                }
            }
            // The team test lets a first total of 0 count; an equal total later on does not
            // replace the earlier one.
            if (own.Runs > total.Runs || total.Team < 0) {
                total = {team, 0, own.Wickets, own.Runs, f.Teams[1 - side]};
            }
        }
    }
    const auto top = [&players, &playerName](bool wickets) {
        std::vector<std::pair<std::pair<int, int>, Tally>> rows(players.begin(), players.end());
        // The stable sort keeps the map's order among equals.
        std::stable_sort(rows.begin(), rows.end(), [wickets](const auto& a, const auto& b) {
            return wickets ? a.second.Wickets > b.second.Wickets : a.second.Runs > b.second.Runs;
        });
        std::string text;
        for (std::size_t i = 0; i < rows.size() && i < 5; ++i) {
            const auto& [who, tally] = rows[i];
            text += "  " + playerName(who.first, who.second) + " (" + TeamName(who.first) + ") " +
                    IntToText(wickets ? tally.Wickets : tally.Runs) + "\n";
        }
        return text;
    };
    // Every played fixture sets a total, so none means that nothing was played.
    if (total.Team < 0) {
        return "No match played yet\n";
    }
    std::string text = "Most runs\n" + top(false) + "Most wickets\n" + top(true);
    text += "Highest total\n  " + TeamName(total.Team) + " " + IntToText(total.Runs) + "/" +
            IntToText(total.Wickets) + " against " + TeamName(total.Against) + "\n";
    if (bowling.Team >= 0) {
        text += "Best bowling\n  " + playerName(bowling.Team, bowling.Player) + " (" +
                TeamName(bowling.Team) + ") " + BowlingFiguresText(bowling.Wickets, bowling.Runs) +
                " against " + TeamName(bowling.Against) + "\n";
    }
    return text;
}

// Retells a match in the fixture's terms; `matchHome` is the side of the match that the fixture's
// home team took. Winner and Decider are left to RecordResult.
FixtureResult ResultOfMatch(const Match& match, int matchHome)
{
    FixtureResult result;
    for (int side = 0; side < 2; ++side) {
        const SideScoreboard& board = match.Side(side == kHome ? matchHome : Other(matchHome));
        SideResult& to = result.Sides[static_cast<std::size_t>(side)];
        to.Runs = board.Total;
        to.Wickets = board.Wickets;
        to.Balls = board.Balls;
        for (std::size_t p = 0; p < kPlayers; ++p) {
            to.BatRuns[p] = board.Batting[p].Runs;
            to.BatFaced[p] = board.Batting[p].Faced;
        }
        for (std::size_t b = 0; b < 3; ++b) {
            to.BowlBalls[b] = board.Bowling[b].Balls;
            to.BowlRuns[b] = board.Bowling[b].Runs;
            to.BowlWickets[b] = board.Bowling[b].Wickets;
        }
    }
    // The side that batted first is turned round in the same way: if the home team played as kAway
    // and kAway batted first, FirstBat is kHome.
    result.FirstBat = matchHome == kHome ? match.FirstBatSide : Other(match.FirstBatSide);
    return result;
}

}  // namespace tidewick
