// The one path the career's and the competition's windows take with a match kept part-way: the
// line that offers it, Resume Match's state, the status once the match window lets a fixture's
// match go, and the match sent back with its fixture's context.

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <optional>
#include <string>

#include "app/match/KeptMatchPath.h"
#include "core/engine/Match.h"

namespace tidewick {
namespace {

// Wales batting second, 57 for 3 off 41 balls, with England's 120 behind them.
MatchCheckpoint WalesChasing()
{
    MatchCheckpoint kept;
    kept.Fixture = 4;
    kept.MatchHome = kAway;
    Match& m = kept.State;
    m.Header.MatchTeams = "England v Wales";
    m.Header.FriendlyHomeTeamDisplayed = "England";
    m.Header.FriendlyAwayTeamDisplayed = "Wales";
    m.Side(kHome).Total = 120;
    m.Side(kHome).Wickets = 5;
    m.Side(kHome).Balls = 80;
    m.BattingSide = kAway;
    m.Side(kAway).Total = 57;
    m.Side(kAway).Wickets = 3;
    m.Side(kAway).Balls = 41;
    return kept;
}

}  // namespace

class KeptMatchPathTest : public QObject {
    Q_OBJECT

private slots:
    void TheOfferSaysWhereTheMatchStandsUnderItsHeading()
    {
        QCOMPARE(KeptMatchLine("Series 3, Second Match", WalesChasing().State),
                 QStringLiteral("Series 3, Second Match: England v Wales, kept at Wales 57/3 off "
                                "41 balls. Resume Match goes on from that ball."));
    }

    void ResumeMatchIsTheWayOnWhileAMatchIsKept()
    {
        const struct {
            bool Kept;
            bool Enabled;
            bool ExpectEnabled;
            bool ExpectDefault;
        } cases[] = {
            {true, true, true, true},
            // Busy with a simulation: still the default, but not to be pressed yet.
            {true, false, false, true},
            {false, true, false, false},
            {false, false, false, false},
        };
        for (const auto& c : cases) {
            QPushButton resume;
            resume.setEnabled(!c.ExpectEnabled);
            resume.setDefault(!c.ExpectDefault);
            OfferResume(&resume, c.Kept, c.Enabled);
            QCOMPARE(resume.isEnabled(), c.ExpectEnabled);
            QCOMPARE(resume.isDefault(), c.ExpectDefault);
        }
    }

    void AMatchLetGoPartWayIsToldAndACountedOneIsLeftToItsWindow()
    {
        QCOMPARE(LeftPartWayText(FixtureClose::Kept),
                 std::optional<QString>(QStringLiteral(
                     "The match is kept as it stands; Resume Match goes on with it.")));
        QCOMPARE(LeftPartWayText(FixtureClose::LeftUncounted),
                 std::optional<QString>(QStringLiteral("The match was left before its end and "
                                                       "does not count; it is still to play.")));
        QCOMPARE(LeftPartWayText(FixtureClose::Counted), std::optional<QString>());
    }

    // The window goes before the match is sent, so the match window comes up alone; a match
    // nobody played goes back to be watched.
    void TheKeptMatchGoesBackWithItsFixturesContext()
    {
        for (const int players : {0, 1, 2}) {
            QWidget window;
            window.show();
            MatchCheckpoint kept = WalesChasing();
            kept.State.PlayerCount = players;
            std::optional<bool> watchedAsked;
            int sent = 0;
            ResumeKeptMatch(
                &window, kept,
                [&watchedAsked](const MatchCheckpoint& match, bool watched) {
                    watchedAsked = watched;
                    MatchContext context;
                    context.Heading = "Fixture " + std::to_string(match.Fixture);
                    return context;
                },
                [&window, &sent](const MatchContext& context, const MatchCheckpoint& match) {
                    QVERIFY(!window.isVisible());
                    QCOMPARE(context.Heading, std::string("Fixture 4"));
                    QCOMPARE(match.State.Side(kAway).Total, 57);
                    QCOMPARE(match.MatchHome, kAway);
                    ++sent;
                });
            QCOMPARE(sent, 1);
            QCOMPARE(watchedAsked, std::optional<bool>(players == 0));
            QVERIFY(!window.isVisible());
        }
    }
};

}  // namespace tidewick

QTEST_MAIN(tidewick::KeptMatchPathTest)
#include "test_keptmatchpath.moc"
