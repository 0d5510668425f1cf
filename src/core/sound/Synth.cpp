/*
 * Makes and measures sound in plain float buffers. The Add functions sum into `out`, lengthening
 * it when needed, so layers may overlap and need not be added in order of time. Those that take a
 * Noise advance the caller's generator, so their order does decide which random values each one
 * gets. Levels are free to pass full scale while mixing; NormalisePeak sets them afterwards and
 * ToPcm16 converts the result.
 */
#include "core/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tidewick::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void Grow(Samples& out, std::size_t size)
{
    // A shorter layer must not cut off a longer one already there.
    if (out.size() < size) {
        out.resize(size, 0.0f);
    }
}

}  // namespace

// A state of 0 would stay 0 under these shifts, which is why the constructor swaps a zero seed for
// 1.
float Noise::Next()
{
    // xorshift32: cheap, and the same sequence everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

float Noise::Between(float low, float high)
{
    return low + (high - low) * (Next() + 1.0f) / 2.0f;
}

// The coefficients are those of the audio EQ cookbook's filters.
Filter Filter::BandPass(double hertz, double q)
{
    // A higher q makes alpha smaller and the band narrower, with the gain at the centre staying 1.
    // Keep hertz below 11025, half the sample rate, where sin(w) falls to 0.
    const double w = kTwoPi * hertz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    Filter f;
    const double a0 = 1 + alpha;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * std::cos(w) / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Filter Filter::LowPass(double hertz, double q)
{
    const double w = kTwoPi * hertz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double cosw = std::cos(w);
    Filter f;
    const double a0 = 1 + alpha;
    // Dividing by a0 here spares Run a division per sample. These weights pass a steady level at a
    // gain of 1.
    f.b0_ = (1 - cosw) / 2 / a0;
    f.b1_ = (1 - cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * cosw / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Filter Filter::HighPass(double hertz, double q)
{
    const double w = kTwoPi * hertz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double cosw = std::cos(w);
    Filter f;
    const double a0 = 1 + alpha;
    // The three b weights add up to 0, so a steady level is blocked completely.
    f.b0_ = (1 + cosw) / 2 / a0;
    f.b1_ = -(1 + cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * cosw / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

float Filter::Run(float x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be moved on first, or both slots would hold the same sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void AddRing(Samples& out, double start, double hertz, double decay, double amplitude)
{
    // Rung out to a thousandth of its strike.
    const double length = decay * std::log(1000.0);
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(length);
    Grow(out, first + count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[first + i] +=
            static_cast<float>(amplitude * std::exp(-t / decay) * std::sin(kTwoPi * hertz * t));
    }
}

// The filter is taken by value, so each burst starts with the history it was passed and leaves the
// caller's filter unchanged.
void AddBurst(Samples& out, Noise& noise, Filter filter, double start, double attack, double decay,
              double amplitude)
{
    const double length = attack + decay * std::log(1000.0);
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(length);
    Grow(out, first + count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The rise ends at 1, where the decay begins. With an attack of 0 the first branch is
        // never taken, so nothing is divided by 0.
        const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        out[first + i] += static_cast<float>(amplitude * envelope * filter.Run(noise.Next()));
    }
}

void AddVoice(Samples& out, Noise& noise, const Voice& voice)
{
    const std::size_t first = SampleAt(voice.Start);
    const std::size_t count = SampleAt(voice.Length);
    Grow(out, first + count);
    Filter firstFormant = Filter::BandPass(voice.FirstFormant, 6);
    Filter secondFormant = Filter::BandPass(voice.SecondFormant, 8);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        const double t = progress * voice.Length;
        const double pitch = voice.PitchFrom + (voice.PitchTo - voice.PitchFrom) * progress;
        // A voice never holds its pitch quite still.
        phase += pitch * (1 + 0.01 * noise.Next()) / kSampleRate;
        // Keeping the phase within one period, from 0 up to 1, is what lets the pulse be tested
        // against 0.4.
        phase -= std::floor(phase);
        // A rounded pulse once a period, the rest of the period closed.
        const double pulse = phase < 0.4 ? std::sin(std::numbers::pi * phase / 0.4) : 0.0;
        // The pulse averages 0.4 * 2 / pi, about 0.25, over a period; taking that off centres the
        // wave on 0. The noise adds a little breath.
        const auto source = static_cast<float>(pulse - 0.25 + 0.05 * noise.Next());
        const double shaped = firstFormant.Run(source) + 0.6 * secondFormant.Run(source);
        const double rise = std::min(1.0, t / voice.Attack);
        // A voice of 1.25 s with a release of 0.8 starts to fall at 0.45 s.
        const double fall = std::min(1.0, (voice.Length - t) / voice.Release);
        out[first + i] += static_cast<float>(voice.Amplitude * rise * fall * shaped);
    }
}

void AddCrowdNoise(Samples& out, Noise& noise, double start, double end,
                   double (*envelope)(double progress), double amplitude)
{
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(end - start);
    Grow(out, first + count);
    // Both bands are fed the same noise sample, so the crowd uses one draw per sample. The
    // envelope sees progress from 0 to just under 1, not seconds, and so stretches with the
    // length.
    Filter low = Filter::BandPass(450, 0.8);
    Filter high = Filter::BandPass(1300, 1.2);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = noise.Next();
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        out[first + i] +=
            static_cast<float>(amplitude * envelope(progress) * (low.Run(x) + 0.5 * high.Run(x)));
    }
}

double PeakDbfs(const Samples& samples)
{
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    // Silence has no finite level in decibels; -1000 stands for it, and NormalisePeak looks for
    // that value before working out a gain.
    return peak > 0 ? 20 * std::log10(peak) : -1000.0;
}

void NormalisePeak(Samples& out, double dbfs)
{
    const double peak = PeakDbfs(out);
    if (peak <= -1000.0) {
        return;
    }
    // From a peak of -6 to a target of -12 the gain is 10^(-6 / 20), about 0.5.
    const auto gain = static_cast<float>(std::pow(10.0, (dbfs - peak) / 20));
    for (float& s : out) {
        s *= gain;
    }
}

double Seconds(const Samples& samples)
{
    return static_cast<double>(samples.size()) / kSampleRate;
}

std::vector<std::int16_t> ToPcm16(const Samples& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping comes before scaling, so a sample beyond full scale flattens at 32767 or -32767
        // instead of overflowing 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    });
    return pcm;
}

}  // namespace tidewick::synth
