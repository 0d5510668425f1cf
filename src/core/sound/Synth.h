#pragma once

#include <cstdint>
#include <vector>

namespace tidewick::synth {

// Every sound of the game is made at this rate, in one channel: enough for a bat and a crowd,
// and small enough to make all of them in a few milliseconds.
inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

inline std::size_t SampleAt(double seconds)
{
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// White noise from a fixed seed, so that a sound is the same in every run and on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
    float Next();                          // from -1 to 1
    float Between(float low, float high);  // evenly from low to high

private:
    std::uint32_t state_;
};

// A second-order filter (the usual biquad), for the body of a bat, a clap's band or a voice's
// formant.
class Filter {
public:
    static Filter BandPass(double hertz, double q);
    static Filter LowPass(double hertz, double q);
    static Filter HighPass(double hertz, double q);
    float Run(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A struck resonance: a sine that starts at `amplitude` and dies away by e every `decay` seconds.
void AddRing(Samples& out, double start, double hertz, double decay, double amplitude);

// Noise through a filter, rising linearly over `attack` and falling by e every `decay`.
void AddBurst(Samples& out, Noise& noise, Filter filter, double start, double attack, double decay,
              double amplitude);

// A voice: a train of glottal pulses, gliding in pitch, through the formants of a vowel, rising
// over `attack` and fading over the last `release` of its length.
struct Voice {
    double Start = 0;
    double Length = 0;
    double PitchFrom = 150;
    double PitchTo = 150;
    double FirstFormant = 600;
    double SecondFormant = 1000;
    double Attack = 0.05;
    double Release = 0.2;
    double Amplitude = 0.1;
};
void AddVoice(Samples& out, Noise& noise, const Voice& voice);

// The crowd's breath under its voices: noise in the band of a crowd, shaped by `envelope`.
void AddCrowdNoise(Samples& out, Noise& noise, double start, double end,
                   double (*envelope)(double progress), double amplitude);

// Scales the sound so that its loudest sample stands at `dbfs` (0 dBFS is full scale).
void NormalisePeak(Samples& out, double dbfs);
double PeakDbfs(const Samples& samples);
double Seconds(const Samples& samples);

// Signed 16-bit samples, as a sound card takes them.
std::vector<std::int16_t> ToPcm16(const Samples& samples);

}  // namespace tidewick::synth
