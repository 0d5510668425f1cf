#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/sound/SoundRecipes.h"
#include "core/sound/Synth.h"

namespace tidewick {
namespace {

using synth::kSampleRate;
using synth::Samples;

// One second of a sine at `hertz`.
Samples Sine(double hertz, double amplitude)
{
    Samples out(kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz *
                                                         static_cast<double>(i) / kSampleRate));
    }
    return out;
}

// The loudest sample of the last half of the sound after the filter, once it has settled.
double SettledPeak(synth::Filter filter, const Samples& in)
{
    double peak = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double y = filter.Run(in[i]);
        if (i > in.size() / 2) {
            peak = std::max(peak, std::abs(y));
        }
    }
    return peak;
}

TEST(SoundSynth, FiltersPassTheirBandAndStopTheRest)
{
    struct Case {
        const char* what;
        synth::Filter filter;
        double hertz;
        double low, high;  // the settled gain lies between these
    };
    // A band pass passes its centre whole; an octave and more away, a Q of 5 leaves under a
    // seventh. A second-order low or high pass is down 12 dB an octave: 3 octaves off, under 1/50.
    const Case cases[] = {
        {"band pass at its centre", synth::Filter::BandPass(1000, 5), 1000, 0.98, 1.02},
        {"band pass two octaves up", synth::Filter::BandPass(1000, 5), 4000, 0.0, 0.14},
        {"band pass two octaves down", synth::Filter::BandPass(1000, 5), 250, 0.0, 0.14},
        {"low pass well below", synth::Filter::LowPass(2000, 0.7071), 100, 0.98, 1.02},
        {"low pass three octaves above", synth::Filter::LowPass(1000, 0.7071), 8000, 0.0, 0.02},
        {"high pass well above", synth::Filter::HighPass(100, 0.7071), 5000, 0.98, 1.02},
        {"high pass three octaves below", synth::Filter::HighPass(4000, 0.7071), 500, 0.0, 0.02},
    };
    for (const Case& c : cases) {
        const double gain = SettledPeak(c.filter, Sine(c.hertz, 0.5)) / 0.5;
        EXPECT_GE(gain, c.low) << c.what;
        EXPECT_LE(gain, c.high) << c.what;
    }
}

TEST(SoundSynth, ARingDiesAwayByEEveryDecay)
{
    Samples out;
    // 1000 Hz, decay 0.1 s, strike 0.8: a quarter period in (1/4000 s) the sine is at its crest.
    synth::AddRing(out, 0.5, 1000, 0.1, 0.8);
    // Rung out to a thousandth: 0.1 * ln 1000 = 0.691 s after its start at 0.5 s.
    EXPECT_NEAR(synth::Seconds(out), 1.191, 0.001);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    const std::size_t start = synth::SampleAt(0.5);
    // A crest falls every millisecond, at 22.05 samples: the one near 0.1 s after the start.
    double crest = 0;
    for (std::size_t i = start + synth::SampleAt(0.0995); i < start + synth::SampleAt(0.1005);
         ++i) {
        crest = std::max(crest, static_cast<double>(out[i]));
    }
    EXPECT_NEAR(crest, 0.8 / std::numbers::e, 0.01);
}

TEST(SoundSynth, LevelsAndSamples)
{
    Samples s{0.25f, -0.5f, 0.1f};
    EXPECT_NEAR(synth::PeakDbfs(s), -6.0206, 1e-3);  // 20 log10(0.5)
    synth::NormalisePeak(s, -12.0412);               // to a peak of 0.25
    EXPECT_NEAR(s[1], -0.25f, 1e-5);
    EXPECT_NEAR(s[0], 0.125f, 1e-5);
    EXPECT_NEAR(synth::Seconds(Samples(kSampleRate / 2)), 0.5, 1e-9);

    // Full scale is 32767 either way; beyond it the sample is held at full scale.
    const std::vector<std::int16_t> pcm = synth::ToPcm16({1.0f, -1.0f, 0.5f, 1.7f, -3.0f, 0.0f});
    EXPECT_EQ(pcm, (std::vector<std::int16_t>{32767, -32767, 16384, 32767, -32767, 0}));
}

TEST(SoundSynth, NoiseIsTheSameFromTheSameSeedAndStaysInRange)
{
    synth::Noise a(5);
    synth::Noise b(5);
    synth::Noise c(6);
    int differing = 0;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        differing += x != c.Next() ? 1 : 0;
        ASSERT_GE(x, -1.0f);
        ASSERT_LE(x, 1.0f);
        sum += x;
    }
    EXPECT_GT(differing, 9900);
    // Noise is centred: the mean of 10,000 evenly spread values is within 0.03 of 0.
    EXPECT_NEAR(sum / 10000, 0.0, 0.03);
}

// Every cue is short and under speech, and loud enough to be heard at all.
TEST(SoundRecipes, EachCueIsShortAndUnderSpeech)
{
    struct Case {
        Cue cue;
        double peakDbfs;  // where its recipe puts it
    };
    for (const Case& c :
         {Case{Cue::Push, -22}, Case{Cue::Strike, -15}, Case{Cue::BigHit, -13},
          Case{Cue::Wicket, -14}, Case{Cue::Applause, -15}, Case{Cue::Groan, -17}}) {
        const Samples sound = MakeCue(c.cue);
        const int cue = static_cast<int>(c.cue);
        ASSERT_FALSE(sound.empty()) << cue;
        EXPECT_LE(synth::PeakDbfs(sound), kLoudestCueDbfs) << cue;
        EXPECT_NEAR(synth::PeakDbfs(sound), c.peakDbfs, 0.01) << cue;
        EXPECT_LE(synth::Seconds(sound), kLongestCueSeconds) << cue;
        EXPECT_GT(synth::Seconds(sound), 0.05) << cue;
        for (float s : sound) {
            ASSERT_TRUE(std::isfinite(s)) << cue;
        }
    }
    EXPECT_TRUE(MakeCue(Cue::None).empty());
}

// A stroke and the crowd's answer together are still no louder than one cue may be.
TEST(SoundRecipes, ABallsStrokeAndCrowdTogetherStayUnderSpeech)
{
    struct Case {
        BallSound sound;
        double atLeastSeconds;  // the crowd comes in a quarter second after the stroke
    };
    const Case cases[] = {
        {{Cue::BigHit, Cue::Applause, true}, 0.25 + 1.3},
        {{Cue::Strike, Cue::Applause, true}, 0.25 + 1.3},
        {{Cue::Push, Cue::Applause, false}, 0.25 + 1.3},
        {{Cue::Wicket, Cue::Groan, false}, 0.25 + 1.2},
        {{Cue::None, Cue::Groan, false}, 1.2},
        {{Cue::Strike, Cue::None, true}, 0.1},
    };
    for (const Case& c : cases) {
        const Samples mix = MixBall(c.sound);
        const int stroke = static_cast<int>(c.sound.Stroke);
        EXPECT_LE(synth::PeakDbfs(mix), kLoudestCueDbfs) << stroke;
        EXPECT_GT(synth::PeakDbfs(mix), -30) << stroke;
        EXPECT_GE(synth::Seconds(mix), c.atLeastSeconds) << stroke;
    }
    EXPECT_TRUE(MixBall({}).empty());
}

TEST(SoundRecipes, TheMurmurStaysLowEvenSwelledAndLoopsWithoutASeam)
{
    const Samples murmur = MakeMurmur();
    EXPECT_NEAR(synth::PeakDbfs(murmur), kMurmurPeakDbfs, 0.01);
    EXPECT_LE(synth::PeakDbfs(murmur) + 20 * std::log10(kMurmurSwell), -30.0);
    EXPECT_GE(synth::Seconds(murmur), 3.0);
    // From its last sample back to its first the loop steps no further than it does anywhere
    // inside it.
    float largestStep = 0;
    for (std::size_t i = 1; i < murmur.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(murmur[i] - murmur[i - 1]));
    }
    EXPECT_GT(largestStep, 0.0f);
    EXPECT_LE(std::abs(murmur.front() - murmur.back()), largestStep);
}

TEST(SoundRecipes, TheMurmurSwellsAtABoundaryAndFallsBack)
{
    struct Case {
        double seconds, swell;
    };
    // Twice as loud at once, half way back after 0.6 s, itself again from 1.2 s.
    for (const Case& c : {Case{-0.1, 1.0}, Case{0, 2.0}, Case{0.3, 1.75}, Case{0.6, 1.5},
                          Case{1.2, 1.0}, Case{5, 1.0}}) {
        EXPECT_NEAR(MurmurSwellAt(c.seconds), c.swell, 1e-12) << c.seconds;
    }
}

}  // namespace
}  // namespace tidewick
