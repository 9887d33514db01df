/*
 * Exercises sound synthesis as plain arithmetic on sample buffers, then playback through a real
 * AudioDevice and through a silent one. In the playback tests a Tone becomes samples, the samples
 * become an AudioClip made for the device, and an AudioSource on a scene node plays that clip. The
 * fixture keeps one device and one scene per test. Playback runs in real time, so those tests
 * sleep or poll instead of stepping frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/device/Log.h"
#include "engine/runtime/Scene.h"

namespace eh {
namespace {

// Root mean square, summed in double so that thousands of small squares keep their precision. An
// empty buffer gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

TEST(SynthTest, TonesLastTheirLengthAndAreNotSilent) {
    const Synth synth(22050);
    // Each waveform must meet the same limits, so the failure messages print the enum's number to
    // tell them apart.
    for (Waveform wave :
         {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw, Waveform::Noise}) {
        Tone tone;
        tone.wave = wave;
        tone.startHz = 600;
        tone.endHz = 300;
        tone.held = 0.2f;
        tone.envelope.release = 0.1f;
        tone.lowPassHz = 3000;
        std::vector<float> buffer;
        synth.AddTone(buffer, tone);
        // The length is the held time plus the release: 0.2 s + 0.1 s at 22050 Hz is 6615 samples.
        EXPECT_EQ(buffer.size(), static_cast<std::size_t>(0.3f * 22050)) << static_cast<int>(wave);
        EXPECT_GT(Rms(buffer), 0.05f) << static_cast<int>(wave);
        EXPECT_LE(Peak(buffer), 0.51f) << "volume bounds the tone";
        EXPECT_LT(std::abs(buffer.back()), 0.02f) << "the release ends near silence";
    }
}

TEST(SynthTest, EnvelopeRisesHoldsAndReleases) {
    // Rises for 0.1 s, falls for 0.1 s to the held level 0.5, and releases over 0.2 s. LevelAt
    // takes the time since the start and how long the note is held.
    Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(env.LevelAt(0.05f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(env.LevelAt(0.1f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(env.LevelAt(0.5f, 1.0f), 0.5f);
    // Held until 1.0, so 1.1 is halfway through the release: 0.5 * 0.5 = 0.25. At 1.3 the release,
    // over at 1.2, leaves nothing.
    EXPECT_FLOAT_EQ(env.LevelAt(1.1f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(env.LevelAt(1.3f, 1.0f), 0.0f);
    // Let go at 0.05 s, when the rise has only reached 0.5. The release starts from that level,
    // not from the peak: 0.01 s of 0.2 s later it is 0.5 * 0.95 = 0.475.
    EXPECT_NEAR(env.LevelAt(0.06f, 0.05f), 0.5f * (1.0f - 0.01f / 0.2f), 1e-5f)
        << "released during the attack";
}

TEST(SynthTest, LoopsAreExactlyTheirBeatsAndWrapRingingNotes) {
    const Synth synth(8000);
    MelodyVoice voice;
    voice.sound.envelope.release = 0.5f;
    voice.notes = {{60, 0, 1}, {64, 3, 1}};  // the second note rings past the loop's end
    // Four beats at 120 beats a minute last 2 s, which is 16000 samples at 8000 Hz. The
    // half-second release must not lengthen the buffer.
    const std::vector<float> loop = RenderLoop(synth, {voice}, 120.0f, 4.0f);
    ASSERT_EQ(loop.size(), 2u * 8000u);
    const std::vector<float> head(loop.begin(), loop.begin() + 800);
    EXPECT_GT(Rms(head), 0.05f);
    EXPECT_TRUE(RenderLoop(synth, {voice}, 120.0f, 0.0f).empty());
}

TEST(SynthTest, NormalizeLeavesSilenceAlone) {
    std::vector<float> silent(100, 0.0f);
    Synth::Normalize(silent, 0.8f);
    EXPECT_EQ(Peak(silent), 0.0f);
    std::vector<float> quiet{0.1f, -0.2f};
    // The peak is 0.2, so reaching 0.8 multiplies every sample by 4 and -0.2 becomes -0.8. The
    // sign is kept.
    Synth::Normalize(quiet, 0.8f);
    EXPECT_FLOAT_EQ(quiet[1], -0.8f);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = AudioDevice::Open();
        ASSERT_TRUE(device->IsOpen()) << "the test programs' dummy driver always opens";
    }
    // The release is zero so that the clip lasts just the seconds asked for. It is synthesized at
    // the device's own frequency.
    std::shared_ptr<AudioClip> Beep(float seconds) {
        const Synth synth(device->Frequency());
        Tone tone;
        tone.held = seconds;
        tone.envelope.release = 0.0f;
        std::vector<float> samples;
        synth.AddTone(samples, tone);
        return AudioClip::Create(*device, "beep", std::move(samples), device->Frequency());
    }
    AudioSource* MakeSource() { return scene.CreateNode("source")->AddComponent<AudioSource>(*device); }

    // Declared before the scene because members are destroyed in reverse order: the sources, which
    // were given a reference to the device, go first.
    std::unique_ptr<AudioDevice> device;
    Scene scene;
};

TEST_F(AudioSourceTest, ClipsAreConvertedToTheDevicesFormat) {
    auto clip = Beep(0.25f);
    ASSERT_NE(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 0.25f, 1e-3f);
}

TEST_F(AudioSourceTest, PlaysStopsAndFinishes) {
    AudioSource* source = MakeSource();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip, nothing plays";

    source->clip = Beep(5.0f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->clip = Beep(0.05f);
    source->Play();
    bool finished = false;
    // Polls for at least 2 s before giving up on a 0.05 s clip, so a slow machine does not fail
    // the test, and leaves as soon as the clip ends.
    for (int i = 0; i < 200 && !finished; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        finished = !source->IsPlaying();
    }
    EXPECT_TRUE(finished) << "a one-shot ends by itself";

    source->clip = Beep(0.05f);
    source->loop = true;
    source->Play();
    // Four times the clip's length, so a source that ignored the loop flag would have finished by
    // now.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(source->IsPlaying()) << "a loop keeps going";
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabling stops it";
}

TEST_F(AudioSourceTest, MoreSourcesThanChannelsGetMoreChannels) {
    // Five seconds keeps the first sources sounding while the later ones start, so no channel
    // becomes free by a clip running out.
    auto clip = Beep(5.0f);
    const int channels = device->MixingChannels();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < channels + 4; ++i) {
        sources.push_back(MakeSource());
        sources.back()->clip = clip;
        sources.back()->Play();
    }
    EXPECT_GT(device->MixingChannels(), channels);
    for (AudioSource* s : sources)
        EXPECT_TRUE(s->IsPlaying());
    sources[0]->Stop();
    EXPECT_TRUE(sources[1]->IsPlaying()) << "stopping one leaves the others";
}

TEST(SilentAudioTest, EverythingWorksWithoutADevice) {
    auto device = AudioDevice::Silent();
    EXPECT_FALSE(device->IsOpen());
    auto clip = AudioClip::Create(*device, "x", std::vector<float>(100, 0.5f), 44100);
    // A silent device leaves the clip without a chunk, yet the clip object exists and can be given
    // to a source.
    EXPECT_EQ(clip->Chunk(), nullptr);
    Scene scene;
    AudioSource* source = scene.CreateNode("s")->AddComponent<AudioSource>(*device);
    source->clip = clip;
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "a one-shot is over at once";
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->IsPlaying()) << "a loop plays until stopped";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(SilentAudioTest, ADriverThatWillNotOpenLeavesASilentDeviceAndAWarning) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because the text getenv points to may change once setenv runs. Afterwards the pointer
    // only tells whether the variable was set at all, which decides between restoring and
    // unsetting it.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto device = AudioDevice::Open();
    EXPECT_FALSE(device->IsOpen());
    EXPECT_TRUE(log.Contains("Audio off"));
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace eh
