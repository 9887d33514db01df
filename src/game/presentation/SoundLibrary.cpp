/*
 * Builds the catalogue of game sounds in code. Each one-shot has a recipe that mixes a few tones
 * into a sample buffer; SoundBuilder runs the recipe once per pitch, levels and fades the result,
 * and stores the clips under the sound's type. The melody is composed as note lists and rendered
 * as a loop on a slower synthesizer. A device that is not open gets one-sample clips for the same
 * set of types, so lookups by type succeed either way.
 */
#include "game/presentation/SoundLibrary.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synth.h"
#include "game/presentation/SoundsStorage.h"

namespace eh {

namespace {

Tone MakeTone(Waveform wave, float startHz, float endHz, float held, Envelope envelope, float volume) {
    Tone tone;
    tone.wave = wave;
    tone.startHz = startHz;
    tone.endHz = endHz;
    tone.held = held;
    tone.envelope = envelope;
    tone.volume = volume;
    return tone;
}

// Envelopes shared by the recipes: kTap for clicks and noise bursts, kPluck for the body of a hit,
// kChime for ringing notes. Changing one alters each recipe that uses it.
constexpr Envelope kPluck{0.002f, 0.06f, 0.25f, 0.06f};
constexpr Envelope kTap{0.001f, 0.02f, 0.3f, 0.03f};
constexpr Envelope kChime{0.003f, 0.15f, 0.35f, 0.35f};

class SoundBuilder {
public:
    // The builder keeps a reference to the device, which must outlive it, and synthesizes at the
    // device's own rate.
    explicit SoundBuilder(const AudioDevice& device) : device_(device), synth_(device.Frequency()) {}

    // Each variant of a sound is the same recipe a little higher or lower, so repeats do not drone.
    template <class Recipe>
    void Add(SoundsStorage& storage, SoundType type, float volume, std::vector<float> pitches,
             Recipe recipe) {
        SomeSound sound;
        sound.soundType = type;
        sound.soundVolume = volume;
        // Each pitch starts from an empty buffer because recipes add to what is already there.
        // Normalizing to 0.9 means the tone volumes inside a recipe set the balance between its
        // layers, while soundVolume is stored beside the clips to set the loudness in the game.
        // The short fade at both ends keeps a clip from starting or stopping with a click.
        for (float pitch : pitches) {
            std::vector<float> samples;
            recipe(synth_, samples, pitch);
            Synth::Normalize(samples, 0.9f);
            synth_.FadeEdges(samples, 0.002f);
            sound.audioClip.push_back(AudioClip::Create(device_, std::string(ToString(type)),
                                                        std::move(samples), synth_.SampleRate()));
        }
        storage.someSounds.push_back(std::move(sound));
    }

private:
    const AudioDevice& device_;
    Synth synth_;
};

void ButtonClick(const Synth& s, std::vector<float>& out, float p) {
    // Both tones slide downwards together; the quieter one starts an octave above the other, 2800
    // against 1400 at pitch 1.
    s.AddTone(out, MakeTone(Waveform::Sine, 1400 * p, 900 * p, 0.02f, kTap, 0.6f));
    s.AddTone(out, MakeTone(Waveform::Triangle, 2800 * p, 2000 * p, 0.01f, kTap, 0.2f));
}

void PickOre(const Synth& s, std::vector<float>& out, float p) {
    // The pitch moves the two tuned layers but not the noise: at 1.06 the square starts near 1866
    // Hz instead of 1760, while the grit keeps its 2500 Hz high-pass.
    Tone clink = MakeTone(Waveform::Square, 1760 * p, 1660 * p, 0.02f, kPluck, 0.25f);
    clink.lowPassHz = 5000;
    s.AddTone(out, clink);
    s.AddTone(out, MakeTone(Waveform::Sine, 2637 * p, 2637 * p, 0.03f, kChime, 0.35f));
    Tone grit = MakeTone(Waveform::Noise, 1, 1, 0.02f, kTap, 0.25f);
    grit.highPassHz = 2500;
    s.AddTone(out, grit);
}

void PickTrash(const Synth& s, std::vector<float>& out, float p) {
    // Noise has no pitch of its own, so the variant moves its upper cutoff instead: at 1.1 the
    // band runs from 300 to 2750 Hz.
    Tone rustle = MakeTone(Waveform::Noise, 1, 1, 0.07f, {0.01f, 0.05f, 0.4f, 0.05f}, 0.6f);
    rustle.lowPassHz = 2500 * p;
    rustle.highPassHz = 300;
    s.AddTone(out, rustle);
    s.AddTone(out, MakeTone(Waveform::Triangle, 330 * p, 220 * p, 0.04f, kPluck, 0.3f));
}

void PickRock(const Synth& s, std::vector<float>& out, float p) {
    // A sine falling by an octave, 160 to 80 Hz at pitch 1, gives the weight, and low-passed noise
    // gives the crack.
    s.AddTone(out, MakeTone(Waveform::Sine, 160 * p, 80 * p, 0.06f, kPluck, 0.8f));
    Tone crack = MakeTone(Waveform::Noise, 1, 1, 0.03f, kTap, 0.5f);
    crack.lowPassHz = 1200 * p;
    s.AddTone(out, crack);
}

void PickCrystal(const Synth& s, std::vector<float>& out, float p) {
    // Three steady notes enter 0.05 apart, each higher and quieter than the last. All three scale
    // by the same pitch, so the intervals between them stay the same in every variant.
    s.AddTone(out, MakeTone(Waveform::Sine, 1568 * p, 1568 * p, 0.05f, kChime, 0.4f));
    s.AddTone(out, MakeTone(Waveform::Sine, 2093 * p, 2093 * p, 0.05f, kChime, 0.3f), 0.05f);
    s.AddTone(out, MakeTone(Waveform::Sine, 3136 * p, 3136 * p, 0.03f, kChime, 0.15f), 0.1f);
}

void PickCocoon(const Synth& s, std::vector<float>& out, float p) {
    // The fast vibrato of 30 Hz makes the falling tone wobble; the noise layer is the same for
    // every pitch.
    Tone squelch = MakeTone(Waveform::Triangle, 320 * p, 170 * p, 0.09f, kPluck, 0.6f);
    squelch.vibratoHz = 30;
    squelch.vibratoDepth = 0.08f;
    s.AddTone(out, squelch);
    Tone wet = MakeTone(Waveform::Noise, 1, 1, 0.05f, kTap, 0.2f);
    wet.lowPassHz = 900;
    s.AddTone(out, wet);
}

void AxeWood(const Synth& s, std::vector<float>& out, float p) {
    s.AddTone(out, MakeTone(Waveform::Sine, 220 * p, 110 * p, 0.05f, kPluck, 0.8f));
    Tone chop = MakeTone(Waveform::Noise, 1, 1, 0.02f, kTap, 0.6f);
    chop.lowPassHz = 2000 * p;
    chop.highPassHz = 200;
    s.AddTone(out, chop);
    // The short tuned layer enters 0.005 after the thud and the chop.
    s.AddTone(out, MakeTone(Waveform::Triangle, 440 * p, 392 * p, 0.04f, kPluck, 0.2f), 0.005f);
}

void AxeMushrooms(const Synth& s, std::vector<float>& out, float p) {
    s.AddTone(out, MakeTone(Waveform::Sine, 520 * p, 260 * p, 0.05f, kPluck, 0.7f));
    s.AddTone(out, MakeTone(Waveform::Sine, 780 * p, 520 * p, 0.03f, kTap, 0.25f), 0.02f);
}

void StartSpidersBattle(const Synth& s, std::vector<float>& out, float p) {
    // A low horn call: two rising notes over a drone, softened by a low-pass.
    const Envelope horn{0.06f, 0.2f, 0.7f, 0.35f};
    // Each entry is a note's frequency, its start and how long it is held. The second note starts
    // at 0.35, after the first one's hold of 0.3, and is held longer.
    for (auto [hz, at, held] : {std::tuple{196.0f, 0.0f, 0.3f}, std::tuple{262.0f, 0.35f, 0.55f}}) {
        Tone call = MakeTone(Waveform::Saw, hz * p, hz * p, held, horn, 0.4f);
        call.lowPassHz = 1400;
        call.vibratoHz = 5;
        call.vibratoDepth = 0.006f;
        s.AddTone(out, call, at);
        // Copying the call keeps its filter, vibrato and envelope, so the quieter voice differs in
        // pitch and volume alone. At pitch 1 the notes 196 and 262 Hz get 294 and 393 Hz above
        // them.
        Tone fifth = call;
        fifth.startHz = fifth.endHz = hz * 1.5f * p;
        fifth.volume = 0.15f;
        s.AddTone(out, fifth, at);
    }
    // The drum ignores the pitch. Its second beat at 0.35 must match the start of the second horn
    // note above.
    Tone drum = MakeTone(Waveform::Sine, 90, 45, 0.12f, kPluck, 0.7f);
    s.AddTone(out, drum);
    s.AddTone(out, drum, 0.35f);
}

void HitToSpider(const Synth& s, std::vector<float>& out, float p) {
    // The low-pass at 1800 Hz on the thud and the high-pass at 1500 Hz on the noise leave the two
    // layers mostly in separate ranges.
    Tone thud = MakeTone(Waveform::Square, 260 * p, 120 * p, 0.04f, kPluck, 0.35f);
    thud.lowPassHz = 1800;
    s.AddTone(out, thud);
    Tone splat = MakeTone(Waveform::Noise, 1, 1, 0.03f, kTap, 0.4f);
    splat.highPassHz = 1500;
    s.AddTone(out, splat);
}

void BuildUpgrade(const Synth& s, std::vector<float>& out, float p) {
    // A rising C major chord, one note every 0.08: starts at 0, 0.08, 0.16 and 0.24. The last note
    // is held for 0.25 rather than 0.08 to close the run, and each note has a faint copy an octave
    // higher.
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const float hz = Synth::NoteHz(notes[i]) * p;
        s.AddTone(out, MakeTone(Waveform::Triangle, hz, hz, i == 3 ? 0.25f : 0.08f, kChime, 0.45f),
                  0.08f * i);
        s.AddTone(out, MakeTone(Waveform::Sine, hz * 2, hz * 2, 0.05f, kChime, 0.12f), 0.08f * i);
    }
}

// A calm pentatonic tune over soft chords, 8 bars at 84 beats per minute (about 23 seconds): the
// phrases vary on every pass of the chords, and the loop repeats without a seam.
std::vector<float> MainMelody(const Synth& s) {
    // The voices' tones carry no frequency or hold time of their own, since the pitches and timing
    // come from the note lists.
    MelodyVoice lead;
    lead.sound = MakeTone(Waveform::Triangle, 0, 0, 0, {0.02f, 0.3f, 0.45f, 0.6f}, 0.32f);
    lead.sound.lowPassHz = 2500;
    lead.sound.vibratoHz = 4.5f;
    lead.sound.vibratoDepth = 0.003f;
    // C major pentatonic phrases (C D E G A), answering each other.
    const int phrase[4][8] = {{72, 74, 76, 79, 76, 74, 72, 69},
                              {72, 74, 76, 74, 72, 69, 67, 69},
                              {76, 79, 81, 79, 76, 74, 76, 79},
                              {81, 79, 76, 74, 72, 74, 72, 72}};
    float beat = 0;
    for (int bar = 0; bar < 8; ++bar) {
        const int* notes = phrase[bar % 4];
        // A bar plays four of its row's eight notes, one per beat. The first pass takes the even
        // places and the second the odd ones: bar 0 plays 72, 76, 76, 72 and bar 4 plays 74, 79,
        // 74, 69 from the same row.
        for (int i = 0; i < 8; i += 2) {
            const bool rest = (bar % 2 == 1) && i == 6;  // breathe at the end of every second bar
            if (!rest) lead.notes.push_back({notes[i + (bar / 4) % 2], beat, 0.9f, 1.0f});
            // A rest advances the beat too; otherwise the lead would slip against the chords,
            // which are placed by bar number.
            beat += 1.0f;
        }
    }

    MelodyVoice pad;
    pad.sound = MakeTone(Waveform::Sine, 0, 0, 0, {0.4f, 0.5f, 0.7f, 1.2f}, 0.14f);
    const int chords[4][3] = {{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 59}};  // C Am F G
    // Each chord starts on its bar's first beat, so bar 3 starts at beat 12, and the four chords
    // are gone through twice.
    for (int bar = 0; bar < 8; ++bar)
        for (int note : chords[bar % 4])
            pad.notes.push_back({note, bar * 4.0f, 3.6f, 1.0f});

    // The 32 beats are 8 bars of 4. Changing the number of bars means changing this length as
    // well.
    std::vector<float> loop = RenderLoop(s, {lead, pad}, 84.0f, 32.0f);
    Synth::Normalize(loop, 0.8f);
    return loop;
}

}  // namespace

// Nothing is heard on a silent device: each sound gets one tiny clip, so that the sound manager
// behaves the same without paying for the synthesis (headless runs start many times).
std::unique_ptr<SoundsStorage> CreatePlaceholderSounds(const AudioDevice& device) {
    auto storage = std::make_unique<SoundsStorage>();
    // Keep this list in step with CreateGameSounds: a type left out here would be reported as a
    // missing sound on a silent device.
    for (SoundType type : {SoundType::ButtonClick, SoundType::MainMelody, SoundType::PickOre,
                           SoundType::PickTrash, SoundType::PickRock, SoundType::PickCrystal,
                           SoundType::PickCocoon, SoundType::AxeWood, SoundType::AxeMushrooms,
                           SoundType::StartSpidersBattle, SoundType::HitToSpider, SoundType::BuildUpgrade}) {
        SomeSound sound{type, 1.0f, {}};
        sound.audioClip.push_back(
            AudioClip::Create(device, std::string(ToString(type)), {0.0f}, device.Frequency()));
        storage->someSounds.push_back(std::move(sound));
    }
    return storage;
}

std::unique_ptr<SoundsStorage> CreateGameSounds(const AudioDevice& device) {
    // The check comes first so that no synthesizer runs for a device that is not open.
    if (!device.IsOpen()) return CreatePlaceholderSounds(device);
    auto storage = std::make_unique<SoundsStorage>();
    // The pitch lists decide how many clips a sound has: PickOre gets three, ButtonClick one. The
    // first pitch is 1, the recipe as written.
    SoundBuilder b(device);
    b.Add(*storage, SoundType::ButtonClick, 0.6f, {1.0f}, ButtonClick);
    b.Add(*storage, SoundType::PickOre, 0.5f, {1.0f, 1.06f, 0.94f}, PickOre);
    b.Add(*storage, SoundType::PickTrash, 0.5f, {1.0f, 1.1f}, PickTrash);
    b.Add(*storage, SoundType::PickRock, 0.6f, {1.0f, 1.08f, 0.93f}, PickRock);
    b.Add(*storage, SoundType::PickCrystal, 0.45f, {1.0f, 1.12f}, PickCrystal);
    b.Add(*storage, SoundType::PickCocoon, 0.5f, {1.0f, 0.9f}, PickCocoon);
    b.Add(*storage, SoundType::AxeWood, 0.6f, {1.0f, 1.07f, 0.94f}, AxeWood);
    b.Add(*storage, SoundType::AxeMushrooms, 0.5f, {1.0f, 1.1f}, AxeMushrooms);
    b.Add(*storage, SoundType::StartSpidersBattle, 0.7f, {1.0f}, StartSpidersBattle);
    b.Add(*storage, SoundType::HitToSpider, 0.5f, {1.0f, 1.1f, 0.9f}, HitToSpider);
    b.Add(*storage, SoundType::BuildUpgrade, 0.6f, {1.0f}, BuildUpgrade);
    // The melody is soft and low-passed: synthesized at half rate (the clip resamples it), it costs
    // half the start-up time and sounds the same.
    const Synth halfRate(device.Frequency() / 2);
    SomeSound melody{SoundType::MainMelody, 0.45f, {}};
    melody.audioClip.push_back(
        AudioClip::Create(device, "MainMelody", MainMelody(halfRate), halfRate.SampleRate()));
    storage->someSounds.push_back(std::move(melody));
    return storage;
}

}  // namespace eh
