/*
 * Drives one match on a Match and a Random that belong to the caller and must outlive the session.
 * Control runs from Start or Resume, through repeated Bowl calls, to Complete, which hands the
 * result out through the given outlets. A flag shared by these steps makes completion happen once
 * per start or resume.
 */
#include "core/session/MatchSession.h"

#include <optional>
#include <utility>

#include "core/competition/Competition.h"
#include "core/history/MatchHistory.h"

namespace tidewick {

MatchSession::MatchSession(Match& match, Random& random, MatchContext context)
    : match_(match), random_(random), context_(std::move(context))
{
}

AggressionButtons MatchSession::Start(const Options& options, const SquadFiles& squadFiles)
{
    completed_ = false;
    const SquadFiles& squads = context_.Squads ? *context_.Squads : squadFiles;
    const AggressionButtons buttons = StartMatch(match_, random_, options, squads);
    // Set after StartMatch, so the neutral factors replace whatever the start left there.
    if (context_.NeutralDifficulty) {
        match_.HomeDifficultyFactor = 1.0;
        match_.AwayDifficultyFactor = 1.0;
    }
    return buttons;
}

void MatchSession::Bowl(const PressOptions& press)
{
    BowlBall(match_, random_, press);
}

MatchCheckpoint MatchSession::Checkpoint(const TickerColours& ticker) const
{
    MatchCheckpoint kept;
    if (context_.Fixture) {
        kept.Fixture = context_.Fixture->Fixture;
        kept.MatchHome = context_.Fixture->MatchHome;
    }
    kept.State = match_;
    // The seed goes with the state, so a resumed match draws its next ball from the same point in
    // the random sequence.
    kept.Seed = random_.Seed();
    kept.Ticker = ticker;
    return kept;
}

void MatchSession::Resume(const MatchCheckpoint& kept, TickerColours& ticker)
{
    completed_ = false;
    match_ = kept.State;
    random_.SetSeed(kept.Seed);
    ticker = kept.Ticker;
}

MatchCompletion MatchSession::Complete(const MatchOutlets& outlets)
{
    MatchCompletion done;
    if (completed_) {
        return done;
    }
    // Set before any outlet runs: if one throws, a second call returns an empty completion and
    // does not repeat the steps already done.
    completed_ = true;
    if (outlets.Records) {
        done.RecordSet = outlets.Records(match_);
    }
    // Left before its end, a fixture's match does not count and its fixture stays to be played.
    if (context_.Fixture && !MatchFinished(match_)) {
        return done;
    }
    // Being finished and being completed are separate tests: a finished fixture that is not
    // completed still gives its result, but with no record, and PlayedAt is not asked for.
    std::optional<MatchRecord> record;
    if (MatchCompleted(match_)) {
        record = RecordOfMatch(match_, context_.Kind, outlets.PlayedAt());
        record->Origin = context_.Career;
        if (context_.Fixture) {
            record->Origin.Fixture = context_.Fixture->Identity;
        }
    }
    if (context_.Fixture) {
        FixtureResult result = ResultOfMatch(match_, context_.Fixture->MatchHome);
        if (outlets.Result) {
            // This outlet takes result and record together, so the return below keeps the record
            // from reaching History as well. The pointer is to a local and is valid only during
            // the call.
            outlets.Result(context_.Fixture->Fixture, std::move(result),
                           record ? &*record : nullptr);
            done.Counted = true;
            done.InHistory = record.has_value();
            return done;
        }
        if (outlets.Held != nullptr) {
            outlets.Held->RecordResult(context_.Fixture->Fixture, std::move(result));
            done.Counted = true;
        }
    }
    // Reached by friendlies and by fixtures without a Result outlet, after any held competition
    // has taken its result.
    if (outlets.History && record) {
        outlets.History(*record);
        done.InHistory = true;
    }
    return done;
}

}  // namespace tidewick
