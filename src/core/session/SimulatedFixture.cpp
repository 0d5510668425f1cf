/*
 * Plays a whole fixture without a window, with clock and random seed taken from the competition
 * and handed back at the end. A MatchSession does the playing, and its completion records the
 * result in the same competition.
 */
#include "core/session/SimulatedFixture.h"

#include <string>
#include <utility>

#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/Options.h"
#include "core/setup/TossState.h"

namespace tidewick {

Match SimulateFixture(Competition& competition, int fixture, const SquadFiles& squads,
                      MatchOutlets outlets, std::FILE* log)
{
    const Fixture& f = competition.Fixtures().at(static_cast<std::size_t>(fixture));
    CompetitionClock& time = competition.Clock();
    ScriptedClock clock(time.Ms);
    Random random(clock);
    random.SetSeed(time.Seed);
    // Gaps are drawn from a copy, so an exception during play leaves the competition's own clock
    // untouched.
    CompetitionClock stepping = time;

    FriendlyConfiguration configuration;
    configuration.SetSelections({f.Teams[0], f.Teams[1], f.Venue, f.Weather, f.Season, 0});
    Match match;
    TossState toss;
    configuration.HandOverToMatch(match, random, toss);
    // kHome fits the selections above, which list Teams[0] first: the fixture's home side is also
    // the match's.
    MatchSession session(match, random, FixtureContext(competition, fixture, kHome, true));
    session.Start(Options{}, squads);

    const PressOptions press{log != nullptr};
    while (session.InPlay()) {
        session.Bowl(press);
        if (log != nullptr) {
            const std::string line = match.CommentaryA + "\t" + match.CommentaryB + "\n";
            std::fwrite(line.data(), 1, line.size(), log);
        }
        clock.Advance(stepping.NextGap());
    }
    // Only a match that ran to its end moves the competition on.
    stepping.Ms = clock.MillisecondsOfDay();
    stepping.Seed = random.Seed();
    // Written back before Complete, so an outlet that saves the competition finds its clock
    // already moved on.
    time = stepping;
    // Used only when the caller gave no Result outlet, which otherwise takes the result itself.
    outlets.Held = &competition;
    session.Complete(outlets);
    return match;
}

Match SimulateFixture(Competition& competition, int fixture, const SquadFiles& squads,
                      std::FILE* log)
{
    return SimulateFixture(competition, fixture, squads, MatchOutlets{}, log);
}

}  // namespace tidewick
