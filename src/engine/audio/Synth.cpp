/*
 * Computes sounds as plain sample buffers. AddTone runs an oscillator with pitch slide and vibrato
 * through two simple filters and an envelope, and adds the result to a buffer, so tones mix by
 * repeated calls. RenderLoop builds a melody that way and folds it into a seamless loop. Levels
 * may pass 1 after mixing; Normalize brings them to a chosen peak.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace eh {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A sine table with linear interpolation: indistinguishable by ear, several times cheaper than sin.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        // One entry more than kSize, so that interpolation from the last step has a right-hand
        // neighbour.
        for (int i = 0; i <= kSize; ++i)
            values_[i] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    float At(float phase) const {  // phase in [0, 1)
        const float x = phase * kSize;
        // The limit keeps i + 1 inside the table even if rounding makes the phase exactly 1.
        const int i = std::min(static_cast<int>(x), kSize - 1);
        const float f = x - static_cast<float>(i);
        return values_[i] + (values_[i + 1] - values_[i]) * f;
    }

private:
    float values_[kSize + 1];
};

const SineTable kSine;

float Oscillate(Waveform wave, float phase, float duty, std::uint32_t& noise) {
    switch (wave) {
        case Waveform::Sine:
            return kSine.At(phase);
        case Waveform::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Waveform::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            // The unsigned product wraps, which is the generator's modulus. The top 24 bits fit a
            // float exactly and are scaled to -1 up to just below 1. The caller keeps the state,
            // so the same seed gives the same noise.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

// One-pole smoothing factor for a cutoff.
float PoleFactor(float cutoffHz, int sampleRate) {
    return 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(sampleRate));
}

}  // namespace

// Level at `t` for a note let go at `held`. The release starts from the level reached by then, so
// an early release does not jump. With attack 0.1, decay 0.2, sustain 0.5, release 0.4 and held
// 0.2, the level at release is 0.75, and at t = 0.4 it is 0.75 * 0.5 = 0.375.
float Envelope::LevelAt(float t, float held) const {
    auto heldLevel = [this](float time) {
        if (time < attack) return attack > 0.0f ? time / attack : 1.0f;
        const float intoDecay = time - attack;
        if (intoDecay < decay) return 1.0f + (sustain - 1.0f) * (intoDecay / decay);
        return sustain;
    };
    if (t < 0.0f) return 0.0f;
    if (t < held) return heldLevel(t);
    const float intoRelease = t - held;
    if (release <= 0.0f || intoRelease >= release) return 0.0f;
    return heldLevel(held) * (1.0f - intoRelease / release);
}

void Synth::AddTone(std::vector<float>& buffer, const Tone& tone, float at) const {
    const auto first = static_cast<std::size_t>(std::max(0.0f, at) * static_cast<float>(sampleRate_));
    const auto count = static_cast<std::size_t>(tone.Length() * static_cast<float>(sampleRate_));
    // The buffer only grows, and what it already holds is kept and added to.
    if (buffer.size() < first + count) buffer.resize(first + count, 0.0f);

    const float rate = static_cast<float>(sampleRate_);
    const float length = std::max(tone.Length(), 1e-4f);
    const float ratio = tone.startHz > 0.0f ? tone.endHz / tone.startHz : 1.0f;
    const float lowPass = tone.lowPassHz > 0.0f ? PoleFactor(tone.lowPassHz, sampleRate_) : 1.0f;
    const float highPass = tone.highPassHz > 0.0f ? PoleFactor(tone.highPassHz, sampleRate_) : 0.0f;
    std::uint32_t noise = tone.noiseSeed;
    // The slide is exponential: the pitch is multiplied by the same step every sample.
    const double slideStep = std::pow(static_cast<double>(ratio), 1.0 / (static_cast<double>(length) * rate));
    // Kept in double because the step is very close to 1 and is multiplied in every sample. From
    // 400 Hz to 100 Hz the pitch is 200 Hz halfway.
    double slidHz = tone.startHz;
    float phase = 0.0f, vibratoPhase = 0.0f, low = 0.0f, slow = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        float hz = static_cast<float>(slidHz);
        slidHz *= slideStep;
        if (tone.vibratoHz > 0.0f) {
            hz *= 1.0f + tone.vibratoDepth * kSine.At(vibratoPhase);
            vibratoPhase += tone.vibratoHz / rate;
            vibratoPhase -= std::floor(vibratoPhase);
        }
        phase += hz / rate;
        phase -= std::floor(phase);
        float s = Oscillate(tone.wave, phase, tone.dutyCycle, noise);
        // Without a low-pass the factor is 1 and the sample passes unchanged.
        low += (s - low) * lowPass;
        s = low;
        // The high-pass follows the slow part of the signal and subtracts it. A factor of 0 leaves
        // `slow` at 0.
        slow += (s - slow) * highPass;
        s -= slow * (highPass > 0.0f ? 1.0f : 0.0f);
        buffer[first + i] += s * tone.volume * tone.envelope.LevelAt(t, tone.held);
    }
}

// Twelve notes double the frequency: 69 is 440 Hz, 81 is 880 Hz.
float Synth::NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void Synth::Normalize(std::vector<float>& buffer, float peak) {
    float loudest = 0.0f;
    for (float s : buffer)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is; the gain would otherwise be huge or a division by zero.
    if (loudest < 1e-6f) return;
    const float gain = peak / loudest;
    for (float& s : buffer)
        s *= gain;
}

void Synth::FadeEdges(std::vector<float>& buffer, float seconds) const {
    // At most half the buffer, so the two ramps never overlap. With n = 4 the gains from either
    // edge are 0, 0.25, 0.5 and 0.75.
    const std::size_t n =
        std::min(buffer.size() / 2, static_cast<std::size_t>(seconds * static_cast<float>(sampleRate_)));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        buffer[i] *= g;
        buffer[buffer.size() - 1 - i] *= g;
    }
}

std::vector<float> RenderLoop(const Synth& synth, const std::vector<MelodyVoice>& voices,
                              float beatsPerMinute, float beats) {
    const float secondsPerBeat = 60.0f / beatsPerMinute;
    const auto loopSamples =
        static_cast<std::size_t>(beats * secondsPerBeat * static_cast<float>(synth.SampleRate()));
    if (loopSamples == 0) return {};
    std::vector<float> scratch;
    for (const MelodyVoice& voice : voices) {
        for (const MelodyNote& note : voice.notes) {
            Tone tone = voice.sound;
            tone.startHz = tone.endHz = Synth::NoteHz(note.midiNote);
            tone.held = note.lengthBeats * secondsPerBeat;
            tone.volume *= note.volume;
            synth.AddTone(scratch, tone, note.startBeat * secondsPerBeat);
        }
    }
    // Wrapping the index lays tails that ring past the end over the start. At 120 beats per
    // minute, 8 beats at 44100 Hz are 176400 samples, so sample 176400 is added to sample 0.
    std::vector<float> loop(loopSamples, 0.0f);
    for (std::size_t i = 0; i < scratch.size(); ++i)
        loop[i % loopSamples] += scratch[i];
    return loop;
}

}  // namespace eh
