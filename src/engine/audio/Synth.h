#pragma once

#include <cstdint>
#include <vector>

namespace eh {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Attack, decay and release in seconds; sustain as a level 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.08f;

    // Level at `t` seconds into a note held for `held` seconds (release follows).
    float LevelAt(float t, float held) const;
};

// One synthesized note: an oscillator sliding from startHz to endHz (exponentially), shaped by an
// envelope and optional one-pole filters.
struct Tone {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float held = 0.1f;  // seconds before the release starts
    Envelope envelope;
    float volume = 0.5f;
    float dutyCycle = 0.5f;   // square
    float lowPassHz = 0.0f;   // 0: off
    float highPassHz = 0.0f;  // 0: off
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the pitch
    std::uint32_t noiseSeed = 1;

    float Length() const { return held + envelope.release; }
};

// Renders sounds into mono float buffers; tones are added to what is there.
class Synth {
public:
    explicit Synth(int sampleRate) : sampleRate_(sampleRate) {}
    int SampleRate() const { return sampleRate_; }

    // Adds `tone` into `buffer` starting `at` seconds in, growing the buffer as needed.
    void AddTone(std::vector<float>& buffer, const Tone& tone, float at = 0.0f) const;

    static float NoteHz(int midiNote);
    // Scales so that the loudest sample is `peak`; silence stays silence.
    static void Normalize(std::vector<float>& buffer, float peak);
    // Short fades at both ends, so a clip never starts or stops with a click.
    void FadeEdges(std::vector<float>& buffer, float seconds) const;

private:
    int sampleRate_;
};

// A loop of notes: the returned buffer is exactly `beats` long, and notes that ring past the end wrap
// around to the start, so it repeats without a seam.
struct MelodyNote {
    int midiNote;
    float startBeat;
    float lengthBeats;
    float volume = 1.0f;
};

struct MelodyVoice {
    Tone sound;  // pitch and held time come from each note
    std::vector<MelodyNote> notes;
};

std::vector<float> RenderLoop(const Synth& synth, const std::vector<MelodyVoice>& voices,
                              float beatsPerMinute, float beats);

}  // namespace eh
