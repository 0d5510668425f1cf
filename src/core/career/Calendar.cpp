#include "core/career/Calendar.h"

#include <array>

#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

constexpr int BestOfRound(int roundOfSeason)
{
    return roundOfSeason % 2 == 0 ? kLongSeries : kShortSeries;
}

// Round `round` of the ring: side 0 stays put while the other nineteen turn one place a round;
// the side at place i meets the side at place 19 - i. Side 0 hosts in even rounds and the side
// nearer the front of the ring hosts the other pairings, so the hosts of a ring differ from
// round to round.
std::array<SeriesSlot, kTeamCount / 2> RingRound(int round)
{
    std::array<int, kTeamCount> ring{};
    ring[0] = 0;
    for (int place = 1; place < kTeamCount; ++place) {
        ring[static_cast<std::size_t>(place)] = 1 + (place - 1 + round) % (kTeamCount - 1);
    }
    std::array<SeriesSlot, kTeamCount / 2> pairs{};
    for (int i = 0; i < kTeamCount / 2; ++i) {
        int host = ring[static_cast<std::size_t>(i)];
        int visitor = ring[static_cast<std::size_t>(kTeamCount - 1 - i)];
        if ((i == 0 && round % 2 != 0) || (i != 0 && (i + round) % 2 != 0)) {
            std::swap(host, visitor);
        }
        pairs[static_cast<std::size_t>(i)] = {host, visitor, kShortSeries, 0};
    }
    return pairs;
}

}  // namespace

int SeriesRoundsInSeason()
{
    int rounds = 0;
    for (int j = 0; j < kSeriesPerSeason; ++j) {
        rounds += BestOfRound(j);
    }
    return rounds;
}

std::vector<SeriesSlot> SeasonSeries(int seasonIndex)
{
    std::vector<SeriesSlot> slots;
    int firstRound = 0;
    for (int j = 0; j < kSeriesPerSeason; ++j) {
        const int ringRound = seasonIndex * kSeriesPerSeason + j;
        const bool changedOver = (ringRound / kSeriesRounds) % 2 != 0;
        for (SeriesSlot slot : RingRound(ringRound % kSeriesRounds)) {
            if (changedOver) {
                std::swap(slot.Host, slot.Visitor);
            }
            slot.BestOf = BestOfRound(j);
            slot.FirstRound = firstRound;
            slots.push_back(slot);
        }
        firstRound += BestOfRound(j);
    }
    return slots;
}

bool IsWorldCupYear(int year)
{
    return year % kWorldCupCycle == kWorldCupRemainder;
}

}  // namespace tidewick
