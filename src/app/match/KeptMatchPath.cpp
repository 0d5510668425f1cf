/*
 * Holds the shared steps for a match kept part-way: setting up the resume button, wording where
 * the match stands or how it was left, and handing it back to be played on.
 */
#include "app/match/KeptMatchPath.h"

#include <QPushButton>
#include <QWidget>

#include "gui/Text.h"

namespace tidewick {

void OfferResume(QPushButton* resume, bool kept, bool enabled)
{
    resume->setEnabled(enabled && kept);
    // Follows `kept` alone, so the button can be the default while it is disabled.
    resume->setDefault(kept);
}

QString KeptMatchLine(const std::string& heading, const Match& kept)
{
    const SideScoreboard& batting = kept.Side(kept.BattingSide);
    return ToQt(heading + ": " + kept.Header.MatchTeams + ", kept at " +
                kept.TeamName(kept.BattingSide) + " " + std::to_string(batting.Total) + "/" +
                std::to_string(batting.Wickets) + " off " + std::to_string(batting.Balls) +
                " balls. Resume Match goes on from that ball.");
}

std::optional<QString> LeftPartWayText(FixtureClose close)
{
    switch (close) {
        case FixtureClose::Kept:
            return QStringLiteral("The match is kept as it stands; Resume Match goes on with it.");
        case FixtureClose::LeftUncounted:
            return QStringLiteral(
                "The match was left before its end and does not count; it is still to play.");
        case FixtureClose::Counted:
            break;
    }
    return std::nullopt;
}

void ResumeKeptMatch(QWidget* window, const MatchCheckpoint& kept,
                     const KeptMatchContext& contextOf, const ResumeRequest& request)
{
    // Built before the window hides, so if contextOf throws, the window is still up and no request
    // has gone out. A player count of zero is passed as `watched`.
    const MatchContext context = contextOf(kept, kept.State.PlayerCount == 0);
    window->hide();
    request(context, kept);
}

}  // namespace tidewick
