/*
 * Builds what a match carries about its purpose: nothing for a friendly, or a fixture's kind,
 * heading and identity copied out of its competition.
 */
#include "core/session/MatchContext.h"

#include "core/competition/Competition.h"

namespace tidewick {

MatchContext FriendlyContext()
{
    return {};
}

MatchContext FixtureContext(const Competition& competition, int fixture, int matchHome,
                            bool neutral)
{
    MatchContext context;
    // An index outside the fixture list makes at() throw here, before any heading or identity is
    // made.
    context.Kind = {std::string(competition.Rules().Name),
                    competition.Fixtures().at(static_cast<std::size_t>(fixture)).Stage};
    context.Heading = competition.Heading(fixture);
    context.NeutralDifficulty = neutral;
    context.Fixture = FixtureRef{fixture, matchHome, FixtureIdentity(competition, fixture)};
    return context;
}

std::string FixtureIdentity(const Competition& competition, int fixture)
{
    // StartMs is used, not the running Ms that simulation advances, so the identity holds as
    // matches are played.
    return std::string(competition.Rules().Key) + " " +
           std::to_string(competition.Setup().Sides.size()) + " " +
           std::to_string(competition.Clock().StartMs) + " #" + std::to_string(fixture);
}

}  // namespace tidewick
