// Plays a few balls of a match through the game's sound into whatever sound server the
// environment names; tests/sound/null_sink.sh runs it against a private server with a null sink,
// records the sink and measures the recording. Each case is one function, run on its own.

#include <QtTest>

#include <QFile>

#include <cstdio>
#include <memory>

#include "../app/match_window_support.h"
#include "app/Application.h"
#include "app/sound/GroundSound.h"
#include "core/setup/SoundSettings.h"

namespace {

// Every Australian bowler gives four a ball: truncate(1 - (-300) * 0.01).
matchtest::SquadLines FoursAustralia()
{
    matchtest::SquadLines squad = matchtest::Australia();
    squad.bowling = {"0", "0", "-300", "-300", "-300"};
    return squad;
}

constexpr int kBalls = 3;

}  // namespace

class GroundSoundTest : public QObject {
    Q_OBJECT

    std::unique_ptr<matchtest::Game> game_;
    tidewick::SoundSettings settings_;
    std::unique_ptr<tidewick::GroundSound> sound_;

    void Start(tidewick::SoundSettings settings, bool minimised)
    {
        game_ = std::make_unique<matchtest::Game>();
        matchtest::WriteSquad(game_->folder.filePath(QStringLiteral("Australia.txt")),
                              FoursAustralia());
        settings_ = settings;
        sound_ = std::make_unique<tidewick::GroundSound>(settings_);
        tidewick::ConnectMatchSound(*game_->watch, *game_->ticker, *sound_,
                                    game_->state.CurrentMatch);
        sound_->Prepare();
        if (minimised) {
            game_->watch->showMinimized();
        } else {
            game_->watch->show();
            QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
        }
    }

    // "played" on the standard output, and the sound stays open until the standard input ends:
    // the recorder takes what reached the sink meanwhile.
    static void HoldTheSoundOpen()
    {
        std::puts("played");
        std::fflush(stdout);
        QFile input;
        QVERIFY(input.open(stdin, QIODevice::ReadOnly));
        input.readAll();
    }

    // Each ball to its phrase, its sound played out (where it plays at all), and the strip gone
    // again.
    void PlayBalls(bool heard)
    {
        QSignalSpy quiet(sound_.get(), &tidewick::GroundSound::quiet);
        for (int ball = 1; ball <= kBalls; ++ball) {
            game_->Button("NextBall")->click();
            QCOMPARE(game_->Text("HomeTotalBox"), QString::number(4 * ball));
            matchtest::Tick(game_->Timer("Timer1"));
            if (heard) {
                QVERIFY(quiet.count() > 0 || quiet.wait(10000));
                quiet.clear();
            }
            matchtest::Tick(game_->Timer("Timer2"));
        }
        HoldTheSoundOpen();
    }

private slots:
    void cleanup()
    {
        sound_.reset();
        game_.reset();
    }

    // With the sound off nothing is heard, boundaries or not.
    void soundOffFours()
    {
        Start({false, 100, true}, false);
        PlayBalls(true);
    }

    // A minimised match makes no sound: no cue and no murmur.
    void minimisedFours()
    {
        Start({true, 100, true}, true);
        QVERIFY(game_->watch->isMinimized());
        PlayBalls(false);
    }

    // No ball at all, the crowd on: its murmur alone, far under the cues.
    void murmurOnly()
    {
        Start({true, 100, true}, false);
        HoldTheSoundOpen();
    }

    // Three fours with the crowd off: the clean strike of the bat, and nothing else.
    void soundOnFours()
    {
        Start({true, 100, false}, false);
        PlayBalls(true);
    }
};

QTEST_MAIN(GroundSoundTest)
#include "test_groundsound.moc"
