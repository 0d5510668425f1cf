/*
 * Takes a career from its calendar of series through simulated matches, ratings and season closes
 * to the files it is kept in and the texts its windows show. Most tests start a career at a fixed
 * clock reading, drive it with the simulation helpers below, and compare the result with figures
 * worked by hand or with a second career that took another route. Careers are copied freely, so a
 * copy taken before a step serves as the reference for that step. A season must have no fixture
 * left before it can be closed, and closing it moves the year and the ratings on. The file tests
 * write real files in scratch folders and compare exact bytes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

#include "core/career/Calendar.h"
#include "core/career/CareerFile.h"
#include "core/career/CareerHistory.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/career/CareerViews.h"
#include "core/career/Rankings.h"
#include "core/common/TextFile.h"
#include "core/history/HistoryKeeper.h"
#include "core/history/MatchHistory.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "failing_sink.h"
#include "setup_support.h"
#include "shipped_squads.h"

namespace tidewick {
namespace {

using testing::ScratchDir;

using testing::ShippedSquads;

// Noon as milliseconds since midnight: 12 * 60 * 60 * 1000 = 43200000. With the start fixed, a
// career replays the same draws on every run.
constexpr std::uint32_t kNoon = 43200000;

// The defaults give a season without a World Cup and one player side, 6 (India). Tests that need a
// World Cup pass 2003, the first year from 2002 on that has one.
CareerSeasons MakeCareer(int firstYear = 2002, std::uint32_t startMs = kNoon,
                         std::vector<int> players = {6})
{
    return CareerSeasons({"Test career", std::move(players), firstYear}, startMs);
}

// Steps over the fixtures in calendar order but does not close a season. A caller that may run
// past the last fixture has to call FinishSeason or CloseSeason in between.
void SimulateMatches(CareerSeasons& career, int matches)
{
    for (int i = 0; i < matches; ++i) {
        SimulateNextFixture(career, ShippedSquads());
    }
}

// Plays until no fixture is due, which is the state FinishSeason demands. The year and the carried
// ratings change only when the season is closed afterwards.
void SimulateSeason(CareerSeasons& career)
{
    while (career.NextFixture()) {
        SimulateNextFixture(career, ShippedSquads());
    }
}

std::string FileBytes(const std::filesystem::path& file)
{
    return ReadFileBytes(file);
}

// Puts the lower side first, so that 0 hosting 19 and 19 hosting 0 both become {0, 19} and a set
// counts the pairing once.
std::pair<int, int> Pair(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

// ---- The calendar ----

TEST(CareerCalendar, EverySidePlaysFourSeriesASeasonOncePerBlockLongAndShortAlike)
{
    for (int season = 0; season < 3 * kSeriesRounds; ++season) {
        SCOPED_TRACE(season);
        const std::vector<SeriesSlot> slots = SeasonSeries(season);
        // Four blocks of ten series: 20 sides make ten pairings in each block. The index
        // arithmetic below relies on this size, hence the assert.
        ASSERT_EQ(slots.size(), 40u);
        std::map<int, std::vector<int>> lengths;  // side -> best-of of each of its series
        // The slots lie block after block, so block b takes up indices b * 10 to b * 10 + 9.
        for (std::size_t block = 0; block < 4; ++block) {
            std::set<int> seen;
            for (std::size_t i = block * 10; i < block * 10 + 10; ++i) {
                const SeriesSlot& s = slots[i];
                EXPECT_NE(s.Host, s.Visitor);
                // The second member of what insert returns is false when the side is already in
                // the set, so a side drawn twice in a block fails here and is named.
                EXPECT_TRUE(seen.insert(s.Host).second) << "side " << s.Host << " twice";
                EXPECT_TRUE(seen.insert(s.Visitor).second) << "side " << s.Visitor << " twice";
                // Each block starts when the longest series of the block before it can have ended:
                // 0, then 0 + 5 = 5, 5 + 3 = 8 and 8 + 5 = 13. The last block's three rounds bring
                // the season to the 16 checked at the end.
                EXPECT_EQ(s.FirstRound, (std::array<int, 4>{0, 5, 8, 13}[block]));
                // Lengths are added block by block, so the comparison below checks their order as
                // well as the two long and two short series.
                lengths[s.Host].push_back(s.BestOf);
                lengths[s.Visitor].push_back(s.BestOf);
            }
            EXPECT_EQ(seen.size(), 20u);
        }
        ASSERT_EQ(lengths.size(), 20u);
        for (const auto& [side, bestOf] : lengths) {
            EXPECT_EQ(bestOf, (std::vector<int>{5, 3, 5, 3})) << "side " << side;
        }
    }
    EXPECT_EQ(SeriesRoundsInSeason(), 16);
}

TEST(CareerCalendar, TheFirstRoundIsTheRingWorkedByHand)
{
    // Round 0 of the ring: 0 v 19, 1 v 18, ... 9 v 10; side 0 hosts in an even round, and the
    // front side of pairing i hosts when i is even.
    const std::vector<SeriesSlot> slots = SeasonSeries(0);
    const std::array<std::pair<int, int>, 10> hosts{
        {{0, 19}, {18, 1}, {2, 17}, {16, 3}, {4, 15}, {14, 5}, {6, 13}, {12, 7}, {8, 11}, {10, 9}}};
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        EXPECT_EQ(slots[i].Host, hosts[i].first) << i;
        EXPECT_EQ(slots[i].Visitor, hosts[i].second) << i;
        EXPECT_EQ(slots[i].BestOf, 5);
    }
    // Round 1: the ring turned once is 0, 2, 3, ..., 19, 1; side 0 visits side 1.
    EXPECT_EQ(slots[10].Host, 1);
    EXPECT_EQ(slots[10].Visitor, 0);
    // Slots 10 to 19 are the season's second block, whose series are a best of 3.
    EXPECT_EQ(slots[10].BestOf, 3);
}

TEST(CareerCalendar, EveryPairingMeetsWithinAnyFiveSeasonsButNotAlwaysWithinFour)
{
    // 190 pairings. A season has 40 series, so four seasons hold at most 160 different pairings
    // and five hold 200, just enough to fit them all in.
    constexpr std::size_t kPairings = 20 * 19 / 2;
    bool fourEverMissed = false;
    // Starting from many different seasons matters because a career may begin at any point of the
    // ring, and the promise has to hold from each of them.
    for (int first = 0; first < 2 * kSeriesRounds; ++first) {
        std::set<std::pair<int, int>> met;
        for (int season = first; season < first + kSeasonsToMeetAll; ++season) {
            for (const SeriesSlot& s : SeasonSeries(season)) {
                met.insert(Pair(s.Host, s.Visitor));
            }
            // The last season of the window has the offset kSeasonsToMeetAll - 1, so at offset
            // kSeasonsToMeetAll - 2 the set holds one season fewer than the full window.
            if (season == first + kSeasonsToMeetAll - 2 && met.size() < kPairings) {
                fourEverMissed = true;
            }
        }
        EXPECT_EQ(met.size(), kPairings) << "seasons from " << first;
    }
    EXPECT_TRUE(fourEverMissed);
}

TEST(CareerCalendar, APairingsHostsChangeOverEachTimeTheRingComesRound)
{
    // The ring's rounds run on from season to season: ring round g is block g % 4 of season g / 4.
    const auto slotAt = [](int g) {
        // Gives the first series of ring round g. For g = 5 that is season 5 / 4 = 1, block 5 % 4
        // = 1, so slot 10 of that season.
        return SeasonSeries(g /
                            kSeriesPerSeason)[static_cast<std::size_t>(g % kSeriesPerSeason) * 10];
    };
    for (int g = 0; g < kSeriesRounds; ++g) {
        for (int pairing = 0; pairing < 10; ++pairing) {
            // The same lookup for any of the ten pairings of a ring round. Rounds g and g +
            // kSeriesRounds usually fall in different blocks, so only hosts and visitors are
            // compared below: the series' lengths may differ.
            const auto at = [g, pairing](int ringRound) {
                return SeasonSeries(ringRound / kSeriesPerSeason)[static_cast<std::size_t>(
                    (ringRound % kSeriesPerSeason) * 10 + pairing)];
            };
            const SeriesSlot once = at(g);
            const SeriesSlot again = at(g + kSeriesRounds);
            EXPECT_EQ(once.Host, again.Visitor) << g << " " << pairing;
            EXPECT_EQ(once.Visitor, again.Host) << g << " " << pairing;
        }
    }
    EXPECT_EQ(slotAt(kSeriesRounds).Host, 19);  // 0 hosted 19 in ring round 0
}

TEST(CareerCalendar, AWorldCupEveryFourthYear)
{
    // The World Cup years here all leave 3 when divided by 4, such as 2003 = 4 * 500 + 3. The
    // years out of order, and 1999 before the usual first year, show that the answer depends on
    // the year alone and not on when a career began.
    const std::vector<std::pair<int, bool>> years{{2002, false}, {2003, true}, {2004, false},
                                                  {2006, false}, {2007, true}, {2011, true},
                                                  {2000, false}, {1999, true}};
    for (const auto& [year, worldCup] : years) {
        EXPECT_EQ(IsWorldCupYear(year), worldCup) << year;
    }
}

TEST(CareerCalendar, APlayedSeasonWithItsWorldCupHasNoSideTwiceInARound)
{
    CareerSeasons career = MakeCareer(2003);
    ASSERT_TRUE(career.HasWorldCup());
    // The 40 series and the World Cup, which comes last and so has index 40. The count of World
    // Cup matches below relies on that place.
    ASSERT_EQ(career.Events().size(), 41u);
    SimulateSeason(career);
    std::map<int, std::set<int>> seen;  // season round -> sides
    std::map<int, int> played;          // side -> matches
    int worldCupMatches = 0;
    for (std::size_t e = 0; e < career.Events().size(); ++e) {
        const std::vector<Fixture>& fixtures = career.Events()[e].Fixtures();
        for (std::size_t f = 0; f < fixtures.size(); ++f) {
            // A fixture that was not played must be one the series no longer needed: a best of 5
            // won 3-0 leaves its last two matches so. A fixture still waiting here would mean the
            // season stopped early.
            if (fixtures[f].Status != Fixture::Played) {
                EXPECT_EQ(fixtures[f].Status, Fixture::Unneeded);
                continue;
            }
            // SeasonRound puts fixtures of different events on one scale of rounds. Without it, a
            // clash between two events that run side by side could not be seen.
            const int round = career.SeasonRound({static_cast<int>(e), static_cast<int>(f)});
            for (const int team : fixtures[f].Teams) {
                EXPECT_TRUE(seen[round].insert(team).second)
                    << "side " << team << " twice in round " << round;
                ++played[team];
            }
            worldCupMatches += e == 40 ? 1 : 0;
        }
    }
    // Four groups of five play ten matches each, then 4 + 2 + 1 knock-out ties.
    EXPECT_EQ(worldCupMatches, 47);
    EXPECT_EQ(played.size(), 20u);
    for (const auto& [side, matches] : played) {
        // Two series of at least two matches, two of at least three, four group matches.
        EXPECT_GE(matches, 2 + 2 + 3 + 3 + 4) << side;
    }
    EXPECT_EQ(seen.begin()->first, 0);  // the season opens with the first matches of the series
    // Groups of five take five rounds, each side resting in one; then the quarter-finals, the
    // semi-finals and the final in the World Cup's eighth round.
    EXPECT_EQ(seen.rbegin()->first, 16 + 7);
}

// ---- The rankings ----

TEST(CareerRankings, OneMatchsPointsWorkedByHand)
{
    struct Case {
        int Rating, Opponent;
        double Score;
        int Change;
    };
    // E = 1 / (1 + 10^((opponent - rating) / 400)); change = round(32 * (score - E)).
    const std::vector<Case> cases{
        {1000, 1000, 1.0, 16},                         // E = 0.5
        {1000, 1000, 0.5, 0},  {1100, 1000, 1.0, 12},  // E = 0.6401, 32 * 0.3599 = 11.52
        {1000, 1100, 1.0, 20},                         // 32 * 0.6401 = 20.48
        {1000, 1100, 0.5, 4},                          // 32 * 0.1401 = 4.48
        {1100, 1000, 0.5, -4},                         // -4.48
        {1400, 1000, 1.0, 3},                          // E = 1 / 1.1 = 0.9091, 32 * 0.0909 = 2.91
        {1000, 1400, 1.0, 29},                         // 29.09
        {1000, 1400, 0.5, 13},                         // 32 * 0.4091 = 13.09
    };
    for (const Case& c : cases) {
        // The change is that of the first side named, with a score of 1.0 for a win and 0.5 for a
        // tie.
        EXPECT_EQ(RatingChange(c.Rating, c.Opponent, c.Score), c.Change)
            << c.Rating << " v " << c.Opponent << " scoring " << c.Score;
    }
}

TEST(CareerRankings, ATableWorkedByHandThroughFourMatchesAndTheCarryIntoTheNextSeason)
{
    Ratings ratings = StartingRatings();
    // The last argument says who won: 0 for the first side named, 1 for the second and -1 for a
    // tie. The order of the four calls matters, since each starts from the ratings the one before
    // it left.
    RateMatch(ratings, 0, 1, 0);  // 0 beats 1: 16 points at level ratings
    EXPECT_EQ(ratings[0], 1016);
    EXPECT_EQ(ratings[1], 984);
    RateMatch(ratings, 1, 2, -1);  // 984 ties 1000: E = 1 / (1 + 10^0.04) = 0.4769, 0.74 -> 1
    EXPECT_EQ(ratings[1], 985);
    EXPECT_EQ(ratings[2], 999);
    RateMatch(ratings, 2, 0, 0);  // 999 beats 1016: E = 0.4755, 32 * 0.5245 = 16.78 -> 17
    EXPECT_EQ(ratings[2], 1016);
    EXPECT_EQ(ratings[0], 999);
    RateMatch(ratings, 0, 1, 1);  // 985 beats 999 as the second side: E = 0.4799, 16.64 -> 17
    EXPECT_EQ(ratings[0], 982);
    EXPECT_EQ(ratings[1], 1002);
    int total = 0;
    for (const int rating : ratings) {
        total += rating;
    }
    EXPECT_EQ(total, 20 * kStartRating);  // what one side gains the other loses

    // The ratings now stand at 1016 for side 2, 1002 for side 1, 1000 for the seventeen sides that
    // have not played, and 982 for side 0.
    const std::vector<int> order = RankingOrder(ratings);
    EXPECT_EQ(order.front(), 2);
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[2], 3);  // level sides in the list's order
    EXPECT_EQ(order.back(), 0);
    // Positions is the order turned round: indexed by side and counted from 1. Sides 3 to 19 are
    // level and keep the list's order, so they fill positions 3 to 19 and side 19 comes 19th.
    const std::array<int, kTeamCount> positions = Positions(ratings);
    EXPECT_EQ(positions[2], 1);
    EXPECT_EQ(positions[1], 2);
    EXPECT_EQ(positions[19], 19);
    EXPECT_EQ(positions[0], 20);

    // Three quarters of the distance from 1000 is kept, rounded towards 1000.
    CarryOver(ratings);
    // The direction of rounding shows on a side below 1000: rounding -13.5 down would give -14 and
    // leave 986.
    EXPECT_EQ(ratings[0], 987);   // -18 * 3 / 4 = -13.5 -> -13
    EXPECT_EQ(ratings[1], 1001);  // 2 * 3 / 4 = 1.5 -> 1
    EXPECT_EQ(ratings[2], 1012);  // 16 * 3 / 4 = 12
    EXPECT_EQ(ratings[3], 1000);
}

TEST(CareerRankings, EveryMatchOfASeasonMovesTheRatingsByTheRule)
{
    CareerSeasons career = MakeCareer();
    for (int i = 0; i < 60; ++i) {
        // The reference and the ratings are taken before the match, because simulating it changes
        // the ratings and moves NextFixture on to another fixture.
        const SeasonFixtureRef next = *career.NextFixture();
        Ratings expected = career.CurrentRatings();
        SimulateNextFixture(career, ShippedSquads());
        const Fixture& f = career.FixtureAt(next);
        // Uses the winner the fixture recorded, so the check holds whoever wins. It compares all
        // the ratings, which also catches a change to a side that did not play.
        RateMatch(expected, f.Teams[0], f.Teams[1], f.Result.Winner);
        ASSERT_EQ(career.CurrentRatings(), expected) << "match " << i;
    }
}

TEST(CareerRankings, ANewSeasonCarriesTheRatingsOverAndRemembersTheLastSeasons)
{
    CareerSeasons career = MakeCareer();
    SimulateSeason(career);
    // A copy, needed because closing the season replaces the current ratings with the carried-over
    // ones.
    const Ratings atEnd = career.CurrentRatings();
    const SeasonSummary season = career.FinishSeason();
    EXPECT_EQ(season.Year, 2002);
    EXPECT_EQ(season.Final, atEnd);
    // Last season's ratings are kept as they ended, before the carry-over, so that the ranking
    // table can measure movement against the final standings.
    EXPECT_EQ(career.LastSeasonRatings(), atEnd);
    Ratings carried = atEnd;
    CarryOver(carried);
    EXPECT_EQ(career.CurrentRatings(), carried);
    EXPECT_EQ(career.Year(), 2003);
    EXPECT_TRUE(career.HasWorldCup());
}

// ---- The season ----

TEST(CareerSeason, TheSeasonsSeriesAreTheCalendarsAndTheSummaryAddsThemUp)
{
    CareerSeasons career = MakeCareer(2002, kNoon, {6, 12});
    const std::vector<SeriesSlot> slots = SeasonSeries(0);
    ASSERT_EQ(career.Events().size(), slots.size());
    EXPECT_FALSE(career.HasWorldCup());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CompetitionSetup& setup = career.Events()[i].Setup();
        EXPECT_EQ(setup.Sides, (std::vector<int>{slots[i].Host, slots[i].Visitor}));
        EXPECT_EQ(setup.BestOf, slots[i].BestOf);
        std::vector<int> players;
        // Goes through the player sides in rising order, which is the order the setup is expected
        // to list them in. A series with neither side in it expects an empty list, and one between
        // the two expects both.
        for (const int side : {6, 12}) {
            if (side == slots[i].Host || side == slots[i].Visitor) {
                players.push_back(side);
            }
        }
        EXPECT_EQ(setup.PlayerSides, players);
    }
    // A season with fixtures still to play must refuse to close. The career has to come through
    // the refusal usable, since it is simulated to its end on the next line.
    EXPECT_THROW(career.FinishSeason(), Error);
    SimulateSeason(career);
    const SeasonSummary season = career.Summary();
    int matches = 0;
    for (std::size_t i = 0; i < season.Series.size(); ++i) {
        const SeriesOutcome& s = season.Series[i];
        // Scores are kept in half points: a win adds 2 to one side and a tie adds 1 to each, so
        // every match adds 2 in all. A best of 5 won 3-0 has 6 halves, and one that goes the
        // distance has 10.
        const int halves = s.Halves[0] + s.Halves[1];
        // Every match is two halves; a series stops once it is won.
        EXPECT_GE(halves, 2 * (s.BestOf / 2 + 1) - 1) << i;
        EXPECT_LE(halves, 2 * s.BestOf) << i;
        EXPECT_EQ(halves % 2, 0) << i;
        matches += halves / 2;
    }
    // Adding up the series alone gives every match of the season only because 2002 has no World
    // Cup.
    EXPECT_EQ(season.Matches, matches);
    EXPECT_FALSE(season.WorldCupChampion.has_value());
}

TEST(CareerSeason, ASetupThatCannotStandIsRefusedInTheGamesWords)
{
    // One broken rule to a case: an empty name, a leading space, a slash, a side chosen twice,
    // three player sides, a side past 19, a year before 1900 and a name of 41 characters.
    const std::vector<CareerSetup> bad{
        {"", {6}, 2002},         {" Lead", {6}, 2002},
        {"a/b", {6}, 2002},      {"ok", {6, 6}, 2002},
        {"ok", {1, 2, 3}, 2002}, {"ok", {20}, 2002},
        {"ok", {6}, 1899},       {std::string(41, 'x'), {}, 2002},
    };
    for (const CareerSetup& setup : bad) {
        EXPECT_THROW(CareerSeasons(setup, kNoon), Error) << setup.Name;
    }
    // The accepted edge of three rules at once: a name of 40 characters, no player side at all,
    // and the year 1900.
    EXPECT_NO_THROW(CareerSeasons({std::string(40, 'x'), {}, 1900}, kNoon));
    EXPECT_THROW(CareerSeasons({"Ann's", {}, 2002}, kNoon), Error);
    // Hyphen, underscore, digits and an inner space are allowed in a name, while the apostrophe
    // above is not. Sides 0 and 19 are the two ends of the list.
    EXPECT_NO_THROW(CareerSeasons({"Ann-2_b 3", {0, 19}, 2002}, kNoon));
}

TEST(CareerSeason, TheSameStartReplaysTheSameCareerAndAnotherStartAnother)
{
    CareerSeasons a = MakeCareer();
    CareerSeasons b = MakeCareer();
    // One millisecond later is the smallest difference two starts can have, and it must already
    // lead to another career.
    CareerSeasons c = MakeCareer(2002, kNoon + 1);
    // Goes through pointers so that the three careers themselves are played on. A list of the
    // careers would hold copies.
    for (CareerSeasons* career : {&a, &b, &c}) {
        SimulateMatches(*career, 100);
    }
    EXPECT_EQ(CareerText(a), CareerText(b));
    EXPECT_NE(CareerText(a), CareerText(c));
}

TEST(CareerSeason, AMatchPlayedInTheWindowCountsAsTheFixturesResult)
{
    CareerSeasons career = MakeCareer();
    const SeasonFixtureRef ref = *career.NextFixture();
    // Copied while the fixture is still due, so the same match can be simulated in one career and
    // recorded as played in the other.
    CareerSeasons simulated = career;
    const Match match = SimulateNextFixture(simulated, ShippedSquads());
    RecordPlayedFixture(career, ref, match, kHome, ShippedSquads());
    EXPECT_EQ(career.FixtureAt(ref), simulated.FixtureAt(ref));
    EXPECT_EQ(career.CurrentRatings(), simulated.CurrentRatings());
}

// The career as it stands with its clock moved to another reading: the same fixtures, played
// out on other draws.
CareerSeasons WithClockMovedOn(const CareerSeasons& career, std::uint32_t ms)
{
    // Works on the saved parts, so the career passed in stays as it was. Both the reading and the
    // seed move by the same amount before the career is restored from them.
    CareerSeasons::Parts parts = career.Save();
    parts.Clock.Ms += ms;
    parts.Clock.Seed += ms;
    return CareerSeasons::Restore(std::move(parts));
}

// A match played in the window runs on the real clock; the career's clock moves on all the same,
// as the fixture simulated would have moved it, so the draws after it are those of the simulated
// career. Before, the played match left the clock where it stood, and the next match was drawn
// from the clock the played one had started on.
TEST(CareerSeason, AMatchPlayedInTheWindowMovesTheClockAsTheSimulatedFixtureWould)
{
    struct Case {
        const char* what;
        int firstYear;
        bool worldCup;  // the player's match is one of the World Cup's, not of a series
    };
    for (const Case& c : {Case{"a series", 2002, false}, Case{"the World Cup", 2003, true}}) {
        SCOPED_TRACE(c.what);
        CareerSeasons simulated = MakeCareer(c.firstYear);
        // The World Cup is the last event: with 41 events, event 40 gives 40 + 1 == 41. In 2002
        // the last event is an ordinary series, but the loop below stops well before it, since
        // side 6 already plays in the first block.
        const auto inWorldCup = [&simulated](SeasonFixtureRef ref) {
            return ref.Event + 1 == static_cast<int>(simulated.Events().size());
        };
        // Stops with the wanted fixture still due. For the World Cup case the player's own series
        // matches are simulated as well, until the fixture is both the player's and one of the
        // World Cup's.
        while (!simulated.IsPlayerFixture(*simulated.NextFixture()) ||
               inWorldCup(*simulated.NextFixture()) != c.worldCup) {
            SimulateNextFixture(simulated, ShippedSquads());
        }
        // Both careers are now the same and have the fixture due, so any later difference comes
        // from how its match was entered.
        CareerSeasons played = simulated;
        const SeasonFixtureRef ref = *simulated.NextFixture();
        const CompetitionClock before = simulated.Clock();

        const Match match = SimulateNextFixture(simulated, ShippedSquads());
        RecordPlayedFixture(played, ref, match, kHome, ShippedSquads());
        // Without this check the next one would also pass if neither career had moved its clock.
        EXPECT_NE(played.Clock(), before);
        EXPECT_EQ(played.Clock(), simulated.Clock());
        EXPECT_EQ(CareerText(played), CareerText(simulated));
        // The matches drawn from that clock after it, the season's close and the next season's
        // first matches are the same, ball for ball.
        SimulateSeason(simulated);
        SimulateSeason(played);
        EXPECT_EQ(played.FinishSeason(), simulated.FinishSeason());
        // Going on into the next season would bring out a clock that drifted apart at the season's
        // close.
        SimulateMatches(simulated, 10);
        SimulateMatches(played, 10);
        EXPECT_EQ(CareerText(played), CareerText(simulated));
    }
}

// The player's own result stands, whatever the simulated fixture would have made of it; only the
// clock is the simulated fixture's. A series match draws nothing once it is played, so the clock
// is exactly where the simulated match left it.
TEST(CareerSeason, APlayedMatchsResultIsItsOwnAndTheClockTheSimulatedFixtures)
{
    CareerSeasons career = MakeCareer();
    // Leaves the player's fixture due and unplayed. The callback does nothing because the matches
    // on the way are of no interest here.
    SimulateToPlayerFixture(career, ShippedSquads(), [](SeasonFixtureRef, const Match&) {});
    const SeasonFixtureRef ref = *career.NextFixture();
    CareerSeasons simulated = career;
    SimulateNextFixture(simulated, ShippedSquads());
    CareerSeasons elsewhere = WithClockMovedOn(career, 1);
    const Match other = SimulateNextFixture(elsewhere, ShippedSquads());
    // Guards the test itself: had both draws ended in the same result, the checks below could not
    // tell whose result was recorded.
    ASSERT_NE(elsewhere.FixtureAt(ref).Result, simulated.FixtureAt(ref).Result);

    // Enters a match drawn from another clock, so the result and the clock have different sources:
    // the result must be that of the career elsewhere and the clock that of the simulated one.
    RecordPlayedFixture(career, ref, other, kHome, ShippedSquads());
    EXPECT_EQ(career.FixtureAt(ref).Result, elsewhere.FixtureAt(ref).Result);
    EXPECT_EQ(career.CurrentRatings(), elsewhere.CurrentRatings());
    EXPECT_EQ(career.Clock(), simulated.Clock());
}

// A squad file gone by the time the played match is recorded costs the clock's step, never the
// result the player played for.
TEST(CareerSeason, APlayedMatchCountsWhenItsSquadFilesCannotBeReadAfterIt)
{
    CareerSeasons career = MakeCareer();
    SimulateToPlayerFixture(career, ShippedSquads(), [](SeasonFixtureRef, const Match&) {});
    const SeasonFixtureRef ref = *career.NextFixture();
    CareerSeasons played = career;
    const Match match = SimulateNextFixture(played, ShippedSquads());
    const CompetitionClock before = career.Clock();

    // The match has been simulated with the shipped squads by now. Only the recording is given a
    // folder that does not exist, so the squads it needs to work out the clock's step cannot be
    // read.
    const SquadDirectory gone(std::filesystem::path(::testing::TempDir()) / "no-such-squads");
    RecordPlayedFixture(career, ref, match, kHome, gone);
    EXPECT_EQ(career.FixtureAt(ref).Result, played.FixtureAt(ref).Result);
    EXPECT_EQ(career.FixtureAt(ref).Status, Fixture::Played);
    // The clock stays exactly where it was, neither reset nor moved part of the way.
    EXPECT_EQ(career.Clock(), before);
}

// ---- Playing and keeping a match ----

TEST(CareerPlay, ACareersMatchIsTheCompetitionsSimulatedMatchBallForBall)
{
    CareerSeasons career = MakeCareer(2003);
    SimulateMatches(career, 3);
    const SeasonFixtureRef ref = *career.NextFixture();
    // A copy, so that playing the fixture in it leaves it still due in the career, where it is
    // simulated a second time.
    Competition event = career.Events()[static_cast<std::size_t>(ref.Event)];
    // The career's clock is the one that counts for its matches. The copied event has to be set to
    // it, or the two simulations would start from different draws.
    event.Clock() = career.Clock();
    const Match byCompetition = SimulateFixture(event, ref.Fixture, ShippedSquads());
    const Match byCareer = SimulateNextFixture(career, ShippedSquads());
    // The whole match as it stands at its end, every figure and text the window reads.
    const auto whole = [](const Match& match) {
        // Wraps the finished match in a checkpoint to turn it into text. One comparison of strings
        // then covers the state the checkpoint writes, not just the result.
        MatchCheckpoint checkpoint;
        checkpoint.State = match;
        return CheckpointText(checkpoint);
    };
    EXPECT_EQ(whole(byCareer), whole(byCompetition));
    EXPECT_EQ(career.FixtureAt(ref), event.Fixtures()[static_cast<std::size_t>(ref.Fixture)]);
    EXPECT_EQ(career.Clock(), event.Clock());
}

TEST(CareerPlay, AMatchKeptPartWayGoesOnAtTheSameBallAfterALoad)
{
    // From a match kept before its first ball to one well on its way. The loop below also stops if
    // the match is decided sooner.
    for (const int balls : {0, 1, 37, 95}) {
        SCOPED_TRACE(balls);
        ScratchDir dir;
        CareerSeasons reference = MakeCareer();
        SimulateMatches(reference, 5);
        CareerSeasons kept = reference;
        // The reference ends seven matches in. The other career gets there with five matches, the
        // one kept and resumed, and one more.
        SimulateMatches(reference, 2);

        {
            // The inner block ends this play before the career is loaded, as leaving the game
            // would, so the resumed match has only the file to go on.
            FixtureInPlay play(kept, *kept.NextFixture(), ShippedSquads());
            for (int ball = 0; ball < balls && !play.Decided(); ++ball) {
                play.Press();
            }
            const KeptCareerMatch part = play.Keep();
            SaveCareer(dir.Path(), kept, &part);
        }
        CareerOnDisk disk = LoadCareer(dir.Path());
        ASSERT_TRUE(disk.Held && disk.Kept) << disk.KeptDamage;
        EXPECT_TRUE(disk.KeptDamage.empty());
        CareerSeasons resumed = *disk.Held;
        {
            // Resumes from the kept match alone. No squads are passed in, unlike when a fixture is
            // started.
            FixtureInPlay play(resumed, *disk.Kept);
            while (!play.Decided()) {
                play.Press();
            }
            // Enters the decided match in the career, as SimulateNextFixture does for a simulated
            // one. The further match simulated after it would differ if the clock had not been
            // moved on as well.
            play.Complete();
        }
        SimulateMatches(resumed, 1);
        EXPECT_EQ(CareerText(resumed), CareerText(reference));
    }
}

TEST(CareerPlay, EveryCareerMatchGoesIntoTheHistoryWithItsCareerAndSeason)
{
    ScratchDir dir;
    HistoryKeeper history(dir.Path() / "history.txt");
    CareerSeasons career = MakeCareer(2003);
    // The season opens with the first match of each series in turn, so after three matches the
    // next fixture is match 0 of event 3.
    SimulateMatches(career, 3);
    const SeasonFixtureRef ref = *career.NextFixture();
    const Match match = SimulateNextFixture(career, ShippedSquads());
    EXPECT_TRUE(KeepCareerMatch(history, match, career, ref));
    // A copy carries on into the next season, so the two records come from the same career in
    // different seasons.
    CareerSeasons second = career;
    SimulateSeason(second);
    second.FinishSeason();
    const SeasonFixtureRef later = *second.NextFixture();
    const Match next = SimulateNextFixture(second, ShippedSquads());
    EXPECT_TRUE(KeepCareerMatch(history, next, second, later));
    // The file is read back only after Finish, when both records are expected to be in it.
    history.Finish();
    const HistoryContents contents = ReadHistory(history.File());
    ASSERT_EQ(contents.Records.size(), 2u);
    ASSERT_TRUE(contents.Skipped.empty());
    const MatchRecord& first = contents.Records[0];
    EXPECT_EQ(first.Kind.Competition, "Series");
    // The fourth series of the career's first ring round: 16 hosts 3, as worked by hand above.
    EXPECT_EQ(first.Kind.Stage, "UAE v Denmark - Match 1");
    EXPECT_EQ(first.Origin.Career, "Test career");
    // The season is counted from the career's first year: 2003 is 1 and 2004 is 2. The fixture's
    // text holds the year itself, then the event and the fixture in it, both counted from 0.
    EXPECT_EQ(first.Origin.Season, 1);
    EXPECT_EQ(first.Origin.Fixture, "career 2003 event 3 #0");
    EXPECT_EQ(first.Sides[0].Team, "UAE");
    // The second season, 2004: its first fixture is the first series of ring round 4, 0 v 4.
    EXPECT_EQ(contents.Records[1].Origin.Season, 2);
    EXPECT_EQ(contents.Records[1].Kind.Stage, "Australia v England - Match 1");
    EXPECT_EQ(contents.Records[1].Origin.Fixture, "career 2004 event 0 #0");
}

// ---- The career file ----

TEST(CareerFile, SaveLoadSaveIsTheSameBytesAtEveryStage)
{
    ScratchDir dir;
    CareerSeasons career = MakeCareer(2002, kNoon, {6, 12});
    // The counts add up: 0, 1, 41 and then 241 matches. The first season has at most 20 * 5 + 20 *
    // 3 = 160, so the last stage is reached after at least one season's close.
    for (const int matches : {0, 1, 40, 200}) {
        for (int i = 0; i < matches; ++i) {
            // The season is closed only when another match is wanted, so a career can also be
            // saved with its last fixture played and its season still open.
            if (!career.NextFixture()) {
                CloseSeason(dir.Path(), career);
            }
            SimulateNextFixture(career, ShippedSquads());
        }
        SaveCareer(dir.Path(), career);
        const std::string saved = FileBytes(CareerFileIn(dir.Path()));
        EXPECT_EQ(saved, CareerText(career));
        const CareerOnDisk disk = LoadCareer(dir.Path());
        ASSERT_TRUE(disk.Held);
        EXPECT_FALSE(disk.Kept);
        // Saves what was loaded over the file it came from. Equal bytes then show that loading
        // lost nothing the file holds.
        SaveCareer(dir.Path(), *disk.Held);
        EXPECT_EQ(FileBytes(CareerFileIn(dir.Path())), saved) << "after " << matches;
        // The three lines are 22 + 11 + 18 = 51 bytes, each with its two line-end characters. The
        // 2002 belongs to the heading and stays there when the career has moved on to later
        // seasons.
        EXPECT_EQ(saved.substr(0, 51), "Tidewick 2002 career\r\nversion 1\r\nname Test career\r\n");
    }
}

TEST(CareerFile, AFinishedSeasonIsWrittenOnceToItsOwnFileAndReadBack)
{
    ScratchDir dir;
    CareerSeasons career = MakeCareer(2002);
    std::vector<SeasonSummary> seasons;
    for (int i = 0; i < 2; ++i) {
        SimulateSeason(career);
        // CloseSeason writes the season's file, saves the career as it enters the next year and
        // returns the summary, which is kept here to compare with what is read back.
        seasons.push_back(CloseSeason(dir.Path(), career));
    }
    EXPECT_EQ(career.Year(), 2004);
    const std::string first = FileBytes(SeasonFileIn(dir.Path(), 2002));
    EXPECT_EQ(first, SeasonText(seasons[0]));
    // Parsing the text and writing it out again must give the same bytes, so no field is dropped
    // or changed on the way.
    EXPECT_EQ(SeasonText(ParseSeason(first)), first);
    EXPECT_TRUE(seasons[1].WorldCupChampion.has_value());
    const SeasonsOnDisk disk = LoadSeasons(dir.Path(), *LoadCareer(dir.Path()).Held);
    EXPECT_TRUE(disk.Damage.empty());
    // Seasons come back in the order they were played.
    EXPECT_EQ(disk.Seasons, seasons);
}

TEST(CareerFile, TheSaveAfterAMatchDoesNotGrowWithTheCareer)
{
    CareerSeasons career = MakeCareer();
    SimulateMatches(career, 10);
    // Measured ten matches into a season, and again at the same point eight seasons later. The
    // later text may be at most 5% longer.
    const std::size_t early = CareerText(career).size();
    for (int season = 0; season < 8; ++season) {
        SimulateSeason(career);
        career.FinishSeason();
    }
    // The two texts have to come from the same kind of season: a World Cup would add an event to
    // the text and could break the bound without any growth over the years.
    ASSERT_FALSE(career.HasWorldCup());  // 2010: no World Cup, like 2002
    SimulateMatches(career, 10);
    const std::size_t late = CareerText(career).size();
    // The same season's worth of text: only the numbers' widths may differ.
    EXPECT_LT(late, early + early / 20);
}

TEST(CareerFile, ADamagedCareerFileIsReportedAndKeptAsABackup)
{
    CareerSeasons career = MakeCareer();
    SimulateMatches(career, 12);
    const std::string good = CareerText(career);
    // Replaces the first occurrence of a piece of the good text. If the piece is not there, find
    // gives npos and replace throws, so a change of the format stops the test instead of passing
    // undamaged bytes to a case.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    struct Case {
        std::string What;
        std::string Bytes;
        std::string Says;
    };
    // Each case names a fragment the error has to contain, so the message must point at the damage
    // and not just report a failure.
    const std::vector<Case> cases{
        {"cut short", good.substr(0, good.size() / 2), "line"},
        {"another heading", replaced("Tidewick 2002 career\r\n", "Tidewick 2002 carer\r\n"),
         "line 1: this is not a career file"},
        {"a later version", replaced("version 1\r\nname", "version 2\r\nname"),
         "line 2: a version this game does not know"},
        {"a rating that is no number", replaced("ratings 20 ", "ratings 20 x"), "line 8:"},
        // The competition's own sense check meets it first: its fixtures are a best of 5's.
        {"a series of another length", replaced("best-of 5", "best-of 3"), "has 3 fixtures, not 5"},
        {"a bad name", replaced("name Test career", "name Test/career"), "line 3:"},
        {"a damaged fixture", replaced("fixture 0 0 0", "fixture 0 0 7"), "in the competition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ScratchDir dir;
        // Written in binary so the line ends stay as they are. The stream is a temporary, so the
        // file is closed before it is loaded.
        std::ofstream(CareerFileIn(dir.Path()), std::ios::binary) << c.Bytes;
        try {
            LoadCareer(dir.Path());
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            EXPECT_NE(e.Message().find(CareerFileIn(dir.Path()).string() + " is damaged"),
                      std::string::npos)
                << e.Message();
            EXPECT_NE(e.Message().find(c.Says), std::string::npos) << e.Message();
            EXPECT_NE(
                e.Message().find("kept as " + CareerBackupOf(CareerFileIn(dir.Path())).string()),
                std::string::npos)
                << e.Message();
        }
        // The damaged file is moved aside, not copied: its own name is free again and the backup
        // holds the same bytes.
        EXPECT_FALSE(std::filesystem::exists(CareerFileIn(dir.Path())));
        EXPECT_EQ(FileBytes(CareerBackupOf(CareerFileIn(dir.Path()))), c.Bytes);
        // A second load finds no career and says so without an error, so the same damage is not
        // reported again.
        EXPECT_FALSE(LoadCareer(dir.Path()).Held);
    }
}

TEST(CareerFile, AKeptMatchThatCannotBeResumedCostsOnlyItself)
{
    ScratchDir dir;
    CareerSeasons career = MakeCareer();
    SimulateMatches(career, 4);
    FixtureInPlay play(career, *career.NextFixture(), ShippedSquads());
    play.Press();
    KeptCareerMatch kept = play.Keep();
    struct Case {
        std::string What;
        std::function<void(KeptCareerMatch&)> Damage;
    };
    // After four matches the fixture due is match 0 of event 4. Each case changes one value, so
    // that the kept match no longer fits that fixture or its sides.
    const std::vector<Case> cases{
        {"another fixture", [](KeptCareerMatch& k) { k.Checkpoint.Fixture = 1; }},
        {"another event", [](KeptCareerMatch& k) { k.Event = 7; }},
        {"other sides", [](KeptCareerMatch& k) { k.Checkpoint.MatchHome = kAway; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh copy for each case, so that one case's damage does not carry over into the next.
        KeptCareerMatch damaged = kept;
        c.Damage(damaged);
        SaveCareer(dir.Path(), career, &damaged);
        // Read before the load, because loading rewrites the career's file without the kept match.
        const std::string bytes = FileBytes(CareerFileIn(dir.Path()));
        const CareerOnDisk disk = LoadCareer(dir.Path());
        ASSERT_TRUE(disk.Held);
        EXPECT_FALSE(disk.Kept);
        EXPECT_NE(disk.KeptDamage.find("cannot be resumed"), std::string::npos) << disk.KeptDamage;
        // The backup holds the file with the kept match still in it, and replaces the backup of
        // the case before. The career's own file goes on without the match, as the next check
        // shows.
        EXPECT_EQ(FileBytes(CareerBackupOf(CareerFileIn(dir.Path()))), bytes);
        EXPECT_EQ(FileBytes(CareerFileIn(dir.Path())), CareerText(career));
    }
}

TEST(CareerFile, AKillAtAnyPointOfASeasonsCloseLosesNothingPlayed)
{
    CareerSeasons played = MakeCareer(2002);
    SimulateSeason(played);
    CareerSeasons after = played;
    const SeasonSummary season = after.FinishSeason();
    // A close writes the season's file first and the career's after it, so these two sizes mark
    // where a byte budget falls within the close.
    const std::size_t seasonBytes = SeasonText(season).size();
    const std::size_t careerBytes = CareerText(after).size();
    // The budgets sit on both sides of each edge: nothing written, part of the season's file, a
    // byte either side of its end, part of the career's file, one byte short of the whole, and all
    // of it.
    const std::vector<std::size_t> budgets{0,
                                           1,
                                           seasonBytes / 2,
                                           seasonBytes - 1,
                                           seasonBytes,
                                           seasonBytes + 1,
                                           seasonBytes + careerBytes / 2,
                                           seasonBytes + careerBytes - 1,
                                           seasonBytes + careerBytes};
    for (const std::size_t budget : budgets) {
        SCOPED_TRACE(budget);
        ScratchDir dir;
        SaveCareer(dir.Path(), played);
        // The close runs in a child process, so that cutting it off ends the child and not the
        // test. The parent then looks at what is left on disk.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillingSink sink(budget);
            CareerSeasons mine = played;
            // The budget covers both files of the close. The _exit after it ends the child without
            // unwinding, so a close that completes does not run on into the parent's half of the
            // test.
            CloseSeason(dir.Path(), mine, &sink);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child is expected to leave with status 0 whether the close was cut off or completed.
        // Anything else, such as a crash, stops the test here.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        CareerSeasons loaded = *LoadCareer(dir.Path()).Held;
        // Still 2002 means the career's file was not replaced, even if the season's file is
        // already complete. Closing the season again must then give the same career and the same
        // season as a close that was never cut off.
        if (loaded.Year() == 2002) {
            EXPECT_EQ(CareerText(loaded), CareerText(played));
            EXPECT_LT(budget, seasonBytes + careerBytes);
            CloseSeason(dir.Path(), loaded);
        } else {
            EXPECT_GE(budget, seasonBytes + careerBytes);
        }
        EXPECT_EQ(CareerText(loaded), CareerText(after));
        // Exactly one season, so repeating the close neither loses the season nor lists it twice.
        EXPECT_EQ(LoadSeasons(dir.Path(), loaded).Seasons, std::vector<SeasonSummary>{season});
    }
}

TEST(CareerFile, ASaveThatCannotReplaceTheFileNamesIt)
{
    ScratchDir dir;
    const CareerSeasons career = MakeCareer(2002);
    SaveCareer(dir.Path(), career);
    const std::filesystem::path file = CareerFileIn(dir.Path());
    std::filesystem::remove(file);
    // A folder under the file's own name stands in the way of the save, which makes replacing the
    // file fail.
    std::filesystem::create_directory(file);
    try {
        SaveCareer(dir.Path(), career);
        ADD_FAILURE() << "saved over a folder";
    } catch (const Error& e) {
        // rfind with position 0 matches only at the start, so this checks that the message begins
        // with these words and names the file.
        EXPECT_EQ(e.Message().rfind("Cannot save the career \"" + file.string() + "\"", 0), 0u)
            << e.Message();
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(CareerFile, ADamagedSeasonFileIsNamedAndKeptAsABackup)
{
    ScratchDir dir;
    CareerSeasons career = MakeCareer(2002);
    for (int i = 0; i < 2; ++i) {
        SimulateSeason(career);
        CloseSeason(dir.Path(), career);
    }
    const std::filesystem::path first = SeasonFileIn(dir.Path(), 2002);
    // Leaves nothing but the heading of the 2002 season, while the 2003 file is removed
    // altogether. The two kinds of damage are then met in one load.
    std::ofstream(first, std::ios::binary | std::ios::trunc) << "Tidewick 2002 career season\r\n";
    std::filesystem::remove(SeasonFileIn(dir.Path(), 2003));
    const SeasonsOnDisk disk = LoadSeasons(dir.Path(), career);
    // Neither season can be read, but the load still returns and lists one message for each, in
    // the order of the years. A damaged season does not stop the career from being used.
    EXPECT_TRUE(disk.Seasons.empty());
    ASSERT_EQ(disk.Damage.size(), 2u);
    EXPECT_NE(disk.Damage[0].find(first.string()), std::string::npos) << disk.Damage[0];
    EXPECT_NE(disk.Damage[0].find("kept as"), std::string::npos) << disk.Damage[0];
    EXPECT_EQ(FileBytes(CareerBackupOf(first)), "Tidewick 2002 career season\r\n");
    EXPECT_NE(disk.Damage[1].find("season-2003.txt"), std::string::npos) << disk.Damage[1];
}

// A data folder as the game lays it out: the shipped squad files, a career's first pools.
void ShipSquadsTo(const std::filesystem::path& dataDir)
{
    // The files go straight into the data folder, not into a folder of their own below it.
    // copy_file fails if the target exists, so call this once for a folder.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets" / "squads")) {
        std::filesystem::copy_file(entry.path(), dataDir / entry.path().filename());
    }
}

TEST(CareerFile, ANewCareerIsSavedAtOnceAndNeverWritesOverAKeptOne)
{
    ScratchDir dir;
    ShipSquadsTo(dir.Path());
    const CareerSeasons ann = StartCareer(dir.Path(), {"Ann", {6}, 2002}, kNoon);
    const std::filesystem::path file = CareerFileIn(CareerFolderOf(dir.Path(), "Ann"));
    EXPECT_EQ(FileBytes(file), CareerText(ann));
    try {
        // Another side, year and start under the same name: the name alone decides that the career
        // is kept already. The check after it shows that the refusal left the file untouched.
        StartCareer(dir.Path(), {"Ann", {12}, 2010}, kNoon + 5);
        ADD_FAILURE() << "started over a kept career";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(),
                  "A career named Ann is kept already: continue it, or delete it first");
    }
    EXPECT_EQ(FileBytes(file), CareerText(ann));
    // A name with a path in it is refused before any folder is made, so nothing appears beside the
    // careers and the list still holds Ann alone.
    EXPECT_THROW(StartCareer(dir.Path(), {"../x", {6}, 2002}, kNoon), Error);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x"));
    EXPECT_EQ(CareerNames(dir.Path()), std::vector<std::string>{"Ann"});
}

TEST(CareerFile, CareersAreListedByNameAndDeletedWithTheirFolder)
{
    ScratchDir dir;
    // Saved out of order, so the sorted list below cannot come from the order of saving.
    for (const std::string name : {"Zed", "Ann", "Mid way"}) {
        SaveCareer(CareerFolderOf(dir.Path(), name), CareerSeasons({name, {}, 2002}, kNoon));
    }
    // A folder without a career file in it is not a career and must not be listed.
    std::filesystem::create_directories(CareersFolderIn(dir.Path()) / "no file");
    EXPECT_EQ(CareerNames(dir.Path()), (std::vector<std::string>{"Ann", "Mid way", "Zed"}));
    DeleteCareer(dir.Path(), "Mid way");
    EXPECT_EQ(CareerNames(dir.Path()), (std::vector<std::string>{"Ann", "Zed"}));
    // A well-formed name with no career behind it and a name that is not allowed are both errors,
    // and neither may touch the careers that are kept.
    EXPECT_THROW(DeleteCareer(dir.Path(), "Gone"), Error);
    EXPECT_THROW(DeleteCareer(dir.Path(), "../x"), Error);
    EXPECT_TRUE(std::filesystem::exists(CareerFolderOf(dir.Path(), "Ann")));
}

}  // namespace
}  // namespace tidewick

namespace tidewick {
namespace {

// ---- What the windows show ----

TEST(CareerViews, TheRankingTableCountsEachSidesMovementSinceTheLastSeason)
{
    Ratings before = StartingRatings();  // level: the list's order, Australia first
    before[6] = 1050;                    // India top, then Australia (0), Bangladesh (1)...
    Ratings now = StartingRatings();
    now[1] = 1100;  // Bangladesh from 3rd to 1st
    now[6] = 990;   // India from 1st to 20th, below the eighteen sides left on 1000
    const std::vector<RankingRow> rows = RankingTable(now, before);
    ASSERT_EQ(rows.size(), 20u);
    // A row holds the position, the side, its rating and its movement, which is the old position
    // less the new one: 3 - 1 = 2 for Bangladesh and 1 - 20 = -19 for India.
    EXPECT_EQ(rows[0], (RankingRow{1, 1, 1100, 2}));
    EXPECT_EQ(rows[1], (RankingRow{2, 0, 1000, 0}));  // Australia 2nd before and now
    EXPECT_EQ(rows[2], (RankingRow{3, 2, 1000, 1}));  // Canada: 4th before
    EXPECT_EQ(rows[19], (RankingRow{20, 6, 990, -19}));
    const std::vector<std::pair<int, std::string>> texts{{2, "+2"}, {0, "="}, {-19, "-19"}};
    for (const auto& [movement, text] : texts) {
        EXPECT_EQ(MovementText(movement), text);
    }
}

TEST(CareerViews, ASeriesScoreReadsAsItStandsAndAsItEnded)
{
    struct Case {
        SeriesOutcome Series;
        bool Finished;
        std::string Text;
    };
    // The last numbers are half points, shown divided by two: {1, 4} reads as 0.5 and 2. The side
    // ahead comes first in the score even when it is the second side, and the flag decides between
    // a lead and a win, or between level and drawn.
    const std::vector<Case> cases{
        {{6, 8, 5, {0, 0}}, false, "India v Kenya (best of 5): to play"},
        {{6, 8, 5, {2, 0}}, false, "India v Kenya (best of 5): India lead 1-0"},
        {{6, 8, 5, {1, 1}}, false, "India v Kenya (best of 5): level 0.5-0.5"},
        {{6, 8, 3, {1, 4}}, true, "India v Kenya (best of 3): Kenya won 2-0.5"},
        {{6, 8, 3, {3, 3}}, true, "India v Kenya (best of 3): drawn 1.5-1.5"},
        {{0, 19, 5, {6, 2}}, true, "Australia v Zimbabwe (best of 5): Australia won 3-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeriesScoreText(c.Series, c.Finished), c.Text);
    }
}

TEST(CareerViews, SimulatingStopsAtThePlayersNextFixtureInTheCalendarsOrder)
{
    CareerSeasons career = MakeCareer(2002, kNoon, {12});  // Pakistan
    std::vector<SeasonFixtureRef> heard;
    const int played = SimulateToPlayerFixture(
        career, ShippedSquads(),
        [&heard](SeasonFixtureRef ref, const Match&) { heard.push_back(ref); });
    // Ring round 0: Pakistan (12) hosts 7 in the eighth series, so the first seven series' first
    // matches come before it.
    EXPECT_EQ(played, 7);
    ASSERT_EQ(heard.size(), 7u);
    // One match from each of seven series shows that the calendar takes the first match of every
    // series in turn before it comes to any second match.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(heard[static_cast<std::size_t>(i)], (SeasonFixtureRef{i, 0}));
    }
    EXPECT_EQ(career.NextFixture(), (SeasonFixtureRef{7, 0}));
    EXPECT_TRUE(career.IsPlayerFixture(*career.NextFixture()));
    // The player's fixture is already due, so nothing is played and the empty callback is not
    // called.
    EXPECT_EQ(SimulateToPlayerFixture(career, ShippedSquads(), {}), 0);
}

TEST(CareerViews, ASidesRatingOverTheSeasonsEndsWithTheSeasonInPlay)
{
    CareerSeasons career = MakeCareer();
    std::vector<SeasonSummary> seasons;
    for (int i = 0; i < 2; ++i) {
        SimulateSeason(career);
        // The summary holds the ratings as the season ended, before the carry-over, and those are
        // the figures the graph's points for finished seasons must show.
        seasons.push_back(career.FinishSeason());
    }
    SimulateMatches(career, 5);
    const std::vector<RatingPoint> points = RatingOverSeasons(seasons, career, 6);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], (RatingPoint{2002, seasons[0].Final[6]}));
    EXPECT_EQ(points[1], (RatingPoint{2003, seasons[1].Final[6]}));
    // The season in play adds a last point with the rating as it stands, here five matches into
    // 2004.
    EXPECT_EQ(points[2], (RatingPoint{2004, career.CurrentRatings()[6]}));
}

}  // namespace
}  // namespace tidewick
