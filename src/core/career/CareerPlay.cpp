#include "core/career/CareerPlay.h"

#include <memory>
#include <optional>
#include <string>

#include "core/career/CareerHistory.h"
#include "core/common/Error.h"
#include "core/engine/Engine.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/MatchStart.h"
#include "core/setup/Options.h"
#include "core/setup/TossState.h"

namespace tidewick {

namespace {

// The living players' matches are dated by their season alone, so that a career replays byte
// for byte whenever it is played.
void KeepSeasonRecord(CareerSeasons& career, SeasonFixtureRef ref, const Match& match)
{
    if (career.People().Pools && MatchCompleted(match)) {
        career.KeepRecord(CareerRecord(match, career, ref, std::to_string(career.Year())));
    }
}

// The pools the squads read from live beside them, so that the two go together.
class OwnPoolSquads final : public SquadFiles {
public:
    explicit OwnPoolSquads(const CareerPeople& people)
        : pools_(*people.Pools), squads_(CareerSquads(pools_, people))
    {
    }
    OwnPoolSquads(const OwnPoolSquads&) = delete;
    OwnPoolSquads& operator=(const OwnPoolSquads&) = delete;

    std::string Bytes(std::string_view teamName) const override { return squads_.Bytes(teamName); }
    void Load(Squad& squad, std::string_view teamName) const override
    {
        squads_.Load(squad, teamName);
    }

private:
    NationPools pools_;
    PoolSquads squads_;
};

}  // namespace

PoolSquads CareerSquads(const NationPools& pools, const CareerPeople& people)
{
    PoolSquads squads(pools);
    for (int team = 0; team < kTeamCount; ++team) {
        squads.Pick(team, people.Picks[static_cast<std::size_t>(team)]);
    }
    return squads;
}

std::shared_ptr<const SquadFiles> CareerMatchSquads(const CareerPeople& people)
{
    if (!people.Pools) {
        return nullptr;
    }
    return std::make_shared<const OwnPoolSquads>(people);
}

// Every career match is played by the match session, as a competition's simulated fixture is.
FixtureInPlay::FixtureInPlay(CareerSeasons& career, SeasonFixtureRef ref, const SquadFiles& squads)
    : career_(career),
      ref_(ref),
      clock_(career.Clock().Ms),
      stepping_(career.Clock()),
      session_(match_, random_, CareerMatchContext(career, ref, kHome, true))
{
    const Fixture& f = career.FixtureAt(ref);
    if (f.Status != Fixture::Ready) {
        throw Error("The match " + career.Heading(ref) + " is not ready to be played");
    }
    random_.SetSeed(stepping_.Seed);
    FriendlyConfiguration configuration;
    configuration.SetSelections({f.Teams[0], f.Teams[1], f.Venue, f.Weather, f.Season, 0});
    TossState toss;
    configuration.HandOverToMatch(match_, random_, toss);
    if (const std::optional<NationPools>& pools = career.People().Pools) {
        session_.Start(Options{}, CareerSquads(*pools, career.People()));
    } else {
        session_.Start(Options{}, squads);
    }
}

FixtureInPlay::FixtureInPlay(CareerSeasons& career, const KeptCareerMatch& kept)
    : career_(career),
      ref_{kept.Event, kept.Checkpoint.Fixture},
      clock_(kept.Ms),
      stepping_(career.Clock()),
      session_(match_, random_, CareerMatchContext(career, ref_, kHome, true))
{
    stepping_.Jitter = kept.Jitter;
    session_.Resume(kept.Checkpoint, ticker_);
}

void FixtureInPlay::Press(std::FILE* log)
{
    session_.Bowl(PressOptions{log != nullptr});
    if (log != nullptr) {
        const std::string line = match_.CommentaryA + "\t" + match_.CommentaryB + "\n";
        std::fwrite(line.data(), 1, line.size(), log);
    }
    clock_.Advance(stepping_.NextGap());
}

KeptCareerMatch KeptFromWindow(const CareerSeasons& career, int event,
                               const MatchCheckpoint& checkpoint)
{
    KeptCareerMatch kept;
    kept.Event = event;
    kept.Ms = career.Clock().Ms;
    kept.Jitter = career.Clock().Jitter;
    kept.Checkpoint = checkpoint;
    return kept;
}

KeptCareerMatch FixtureInPlay::Keep() const
{
    KeptCareerMatch kept;
    kept.Event = ref_.Event;
    kept.Ms = clock_.MillisecondsOfDay();
    kept.Jitter = stepping_.Jitter;
    kept.Checkpoint = session_.Checkpoint(ticker_);
    return kept;
}

CompetitionClock FixtureInPlay::ClockAtEnd() const
{
    CompetitionClock time = stepping_;
    time.Ms = clock_.MillisecondsOfDay();
    time.Seed = random_.Seed();
    return time;
}

const Match& FixtureInPlay::Complete()
{
    // The career's clock moves on only with a match that ran to its end.
    const CompetitionClock time = ClockAtEnd();
    Competition& event = career_.LendClock(ref_.Event);
    event.Clock() = time;
    MatchOutlets outlets;
    outlets.Held = &event;
    session_.Complete(outlets);
    KeepSeasonRecord(career_, ref_, match_);
    career_.Settle(ref_);
    return match_;
}

Match SimulateNextFixture(CareerSeasons& career, const SquadFiles& squads, std::FILE* log)
{
    const std::optional<SeasonFixtureRef> next = career.NextFixture();
    if (!next) {
        throw Error("The season " + std::to_string(career.Year()) + " has no match left to play");
    }
    FixtureInPlay play(career, *next, squads);
    while (!play.Decided()) {
        play.Press(log);
    }
    return play.Complete();
}

namespace {

// The fixture simulated as it would have been had the player pressed Simulate, for the clock
// alone: its match is thrown away. A simulated match takes microseconds (career_bench), nothing
// beside one played by hand. A squad file that cannot be read now costs only the clock's step:
// the result the player played for is never refused for it.
std::optional<CompetitionClock> ClockAfterSimulating(CareerSeasons& career, SeasonFixtureRef ref,
                                                     const SquadFiles& squads)
{
    try {
        FixtureInPlay shadow(career, ref, squads);
        while (!shadow.Decided()) {
            shadow.Press();
        }
        return shadow.ClockAtEnd();
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

void RecordPlayedFixture(CareerSeasons& career, SeasonFixtureRef ref, const Match& match,
                         int matchHome, const SquadFiles& squads)
{
    const std::optional<CompetitionClock> moved = ClockAfterSimulating(career, ref, squads);
    Competition& event = career.LendClock(ref.Event);
    if (moved) {
        event.Clock() = *moved;
    }
    event.RecordResult(ref.Fixture, ResultOfMatch(match, matchHome));
    KeepSeasonRecord(career, ref, match);
    career.Settle(ref);
}

}  // namespace tidewick
