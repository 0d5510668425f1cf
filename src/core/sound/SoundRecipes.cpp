/*
 * Builds the cues and the looping murmur by layering synthesised noise, rings and voices into
 * sample buffers. Each recipe starts its own Noise from a fixed number and draws from it in
 * sequence, so adding, removing or reordering a draw changes what follows in that sound. Layers
 * that need a balance between them are normalised apart, summed, and normalised again. MixBall
 * joins a stroke and a crowd cue through MakeCue, while MurmurSwellAt gives only a gain and leaves
 * the murmur's samples alone.
 */
#include "core/sound/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tidewick {

namespace {

using synth::AddBurst;
using synth::AddRing;
using synth::Filter;
using synth::Noise;
using synth::Samples;

// A willow blade rings in a few woody modes; the harder the hit, the brighter and longer.
Samples Push()
{
    Samples out;
    Noise noise(11);
    AddBurst(out, noise, Filter::BandPass(2400, 1.0), 0, 0.001, 0.003, 0.5);
    AddRing(out, 0, 1050, 0.022, 0.6);
    AddRing(out, 0, 1680, 0.014, 0.3);
    synth::NormalisePeak(out, -22);
    return out;
}

// Shared by the four and the six. The upper modes are quieter and die sooner: a body of 1250 with
// a ring of 0.045 also sounds at 2100 Hz for 0.0315 and at 3300 Hz for about 0.020.
void Crack(Samples& out, Noise& noise, double body, double ring)
{
    AddBurst(out, noise, Filter::HighPass(1800, 0.7), 0, 0.0005, 0.004, 1.0);
    AddRing(out, 0, body, ring, 0.8);
    AddRing(out, 0, body * 1.68, ring * 0.7, 0.5);
    AddRing(out, 0, body * 2.64, ring * 0.45, 0.3);
}

Samples Strike()
{
    Samples out;
    Noise noise(23);
    Crack(out, noise, 1250, 0.045);
    synth::NormalisePeak(out, -15);
    return out;
}

// The roar comes up quickly, holds, and dies away over a second.
double RoarEnvelope(double p)
{
    // The pieces meet at 1 where they join, at 0.18 and at 0.45, and the last reaches 0 at p = 1,
    // so the roar has no jumps and no cut end.
    if (p < 0.18) {
        return p / 0.18;
    }
    return p < 0.45 ? 1.0 : std::pow((1 - p) / 0.55, 1.5);
}

void Voices(Samples& out, Noise& noise, int count, synth::Voice voice, double spread)
{
    for (int i = 0; i < count; ++i) {
        synth::Voice one = voice;
        const double pitch =
            noise.Between(static_cast<float>(1 - spread), static_cast<float>(1 + spread));
        // Both ends of the glide take the same factor, so each voice keeps the interval of the
        // glide at a pitch of its own.
        one.PitchFrom *= pitch;
        one.PitchTo *= pitch;
        one.Start += noise.Between(0, 0.08f);
        // A voice that comes in late is shortened by its delay, so the voices start raggedly but
        // end together and none runs past the planned end.
        one.Length -= one.Start - voice.Start;
        one.FirstFormant *= noise.Between(0.9f, 1.1f);
        one.SecondFormant *= noise.Between(0.9f, 1.1f);
        synth::AddVoice(out, noise, one);
    }
}

Samples BigHit()
{
    Samples out;
    Noise noise(37);
    Crack(out, noise, 900, 0.06);
    // The roar gets a buffer of its own so that its peak can be set 5 dB under the bat's before
    // the two are added.
    Samples roar;
    AddCrowdNoise(roar, noise, 0.1, 1.45, RoarEnvelope, 0.9);
    Voices(roar, noise, 10,
           {.Start = 0.12,
            .Length = 1.25,
            .PitchFrom = 220,
            .PitchTo = 190,
            .FirstFormant = 700,
            .SecondFormant = 1150,
            .Attack = 0.2,
            .Release = 0.8,
            .Amplitude = 0.12},
           0.3);
    synth::NormalisePeak(roar, -19);
    synth::NormalisePeak(out, -14);
    out.resize(std::max(out.size(), roar.size()), 0.0f);
    for (std::size_t i = 0; i < roar.size(); ++i) {
        out[i] += roar[i];
    }
    // Where bat and roar overlap the sum can peak above either, so the level is set once more,
    // just under kLoudestCueDbfs.
    synth::NormalisePeak(out, -13);
    return out;
}

// Three stumps knocked back one after another, the bails ticking off them, then the fielders'
// "Howzat!": a rising "how" and a falling "zat".
Samples Wicket()
{
    Samples out;
    Noise noise(41);
    // The knocks come 30 and 35 ms apart, each slightly out of tune with the others so that they
    // don't sound like one stump repeated.
    for (const double at : {0.0, 0.03, 0.065}) {
        AddBurst(out, noise, Filter::BandPass(2000, 1.5), at, 0.0005, 0.003, 0.6);
        AddRing(out, at, 780 * noise.Between(0.95f, 1.05f), 0.03, 0.5);
        AddRing(out, at, 1320 * noise.Between(0.95f, 1.05f), 0.02, 0.3);
    }
    for (const double at : {0.1, 0.16, 0.21}) {
        AddBurst(out, noise, Filter::BandPass(3200, 4), at, 0.0005, 0.006, 0.5);
    }
    synth::NormalisePeak(out, -16);
    Samples appeal;
    Voices(appeal, noise, 5,
           {.Start = 0.22,
            .Length = 0.35,
            .PitchFrom = 190,
            .PitchTo = 290,
            .FirstFormant = 650,
            .SecondFormant = 1050,
            .Attack = 0.05,
            .Release = 0.06,
            .Amplitude = 0.2},
           0.15);
    Voices(appeal, noise, 5,
           {.Start = 0.55,
            .Length = 0.55,
            .PitchFrom = 300,
            .PitchTo = 200,
            .FirstFormant = 750,
            .SecondFormant = 1600,
            .Attack = 0.03,
            .Release = 0.3,
            .Amplitude = 0.2},
           0.15);
    synth::NormalisePeak(appeal, -17);
    out.resize(std::max(out.size(), appeal.size()), 0.0f);
    for (std::size_t i = 0; i < appeal.size(); ++i) {
        out[i] += appeal[i];
    }
    synth::NormalisePeak(out, -14);
    return out;
}

// Claps come thick and fast at once, then thin out; each is a few milliseconds of noise in a
// band of its own.
Samples Applause()
{
    Samples out;
    Noise noise(53);
    const double length = 1.45;
    double t = 0;
    // Stopping 0.05 s early leaves room for the last clap to ring out within the length.
    while (t < length - 0.05) {
        const double p = t / length;
        // Claps per second climb from 96 at the start to 240 a tenth of the way in, where both
        // branches give 1, then fall towards 0. The floor of 8 below keeps the gap from growing
        // without limit, and the low bound of 0.001 keeps the logarithm finite.
        const double rate = 240 * (p < 0.1 ? 0.4 + 6 * p : std::pow(1 - (p - 0.1) / 0.9, 1.2));
        const double band = noise.Between(900, 2600);
        const double loud = noise.Between(0.3f, 1.0f) * std::min(1.0, 0.2 + 8 * p);
        AddBurst(out, noise, Filter::BandPass(band, 1.8), t, 0.0008, 0.007 * (1.2 - p), loud);
        // The gaps between claps of many hands are random.
        t += -std::log(noise.Between(0.001f, 1.0f)) / std::max(rate, 8.0);
    }
    synth::NormalisePeak(out, -15);
    return out;
}

// Many voices at once on a falling "oh".
Samples Groan()
{
    Samples out;
    Noise noise(67);
    Voices(out, noise, 12,
           {.Start = 0.0,
            .Length = 1.3,
            .PitchFrom = 210,
            .PitchTo = 130,
            .FirstFormant = 450,
            .SecondFormant = 800,
            .Attack = 0.18,
            .Release = 0.7,
            .Amplitude = 0.1},
           0.35);
    synth::NormalisePeak(out, -17);
    return out;
}

// A flat envelope for the murmur: the loop blends its end into its start, so neither may be
// fading.
double Level(double)
{
    return 1.0;
}

void MixInto(Samples& out, const Samples& in, std::size_t at)
{
    // The buffer reaches at least to `at`, even when `in` is empty: a push without a crowd's
    // answer is padded with silence to 0.25 s.
    out.resize(std::max(out.size(), at + in.size()), 0.0f);
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[at + i] += in[i];
    }
}

}  // namespace

synth::Samples MakeCue(Cue cue)
{
    switch (cue) {
        case Cue::None:
            return {};
        case Cue::Push:
            return Push();
        case Cue::Strike:
            return Strike();
        case Cue::BigHit:
            return BigHit();
        case Cue::Wicket:
            return Wicket();
        case Cue::Applause:
            return Applause();
        case Cue::Groan:
            return Groan();
    }
    return {};
}

// Crowd noise that breathes slowly, with the end of the last second faded into the start, so the
// loop has no seam.
synth::Samples MakeMurmur()
{
    const double length = 4.0;
    const double overlap = 0.5;
    Samples raw;
    Noise noise(71);
    AddCrowdNoise(raw, noise, 0, length + overlap, Level, 1.0);
    const std::size_t count = synth::SampleAt(length);
    const std::size_t fade = synth::SampleAt(overlap);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double t = static_cast<double>(i) / synth::kSampleRate;
        // The gain moves between 0.5 and 1. In the 4 seconds of the loop the slow wave makes 2
        // whole turns and the faster one 5, so both are back where they began when the loop
        // restarts. Another length or rate must keep whole turns.
        raw[i] *= static_cast<float>(0.75 + 0.15 * std::sin(2 * std::numbers::pi * 0.5 * t) +
                                     0.1 * std::sin(2 * std::numbers::pi * 1.25 * t + 1));
    }
    Samples loop(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < fade; ++i) {
        const auto in = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the sample is raw[count], the one that followed the loop's last sample in the
        // raw noise, so the wrap runs straight on. By the end of the fade the loop's own start has
        // taken over.
        loop[i] = loop[i] * in + raw[count + i] * (1 - in);
    }
    synth::NormalisePeak(loop, kMurmurPeakDbfs);
    return loop;
}

double MurmurSwellAt(double seconds)
{
    if (seconds < 0 || seconds >= kMurmurSwellSeconds) {
        return 1.0;
    }
    // Halfway, at 0.6 s, the gain is 2 - 1 * 0.6 / 1.2 = 1.5.
    return kMurmurSwell - (kMurmurSwell - 1) * seconds / kMurmurSwellSeconds;
}

synth::Samples MixBall(const BallSound& sound)
{
    Samples out = MakeCue(sound.Stroke);
    // With no stroke there is nothing to wait for, so the crowd starts at once.
    const std::size_t crowdAt =
        sound.Stroke == Cue::None ? 0 : synth::SampleAt(kCrowdAfterStrokeSeconds);
    MixInto(out, MakeCue(sound.Crowd), crowdAt);
    // The level is only ever brought down, so a soft push keeps its low level. An empty mix reads
    // as -1000 and passes through untouched.
    if (synth::PeakDbfs(out) > kLoudestCueDbfs) {
        synth::NormalisePeak(out, kLoudestCueDbfs);
    }
    return out;
}

}  // namespace tidewick
