/*
 * Follows SoundManager's pool of audio sources: static events ask for one-shots or continuous
 * sounds, the manager marks a source busy, and checks made while the scene ticks free it when the
 * clip ends, its condition turns false or a switch goes off. Most tests run without real output
 * and look only at which sources are busy. Others open a device to see a clip end in real time,
 * inspect the game's generated sounds, or check that GameAudio takes its manager down with it. The
 * events and both switches are static, so tests have to leave them usable for the next one.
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
#include "engine/device/Log.h"
#include "engine/math/Random.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/presentation/AudioSourceObject.h"
#include "game/presentation/GameAudio.h"
#include "game/presentation/SoundLibrary.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundsStorage.h"

namespace eh {
namespace {

// On the silent device a one-shot is over at once and a loop plays until stopped, so the pool's
// bookkeeping can be followed frame by frame.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Static switches outlive the fixture, and a test may have turned one off, so both are set
        // again before each test.
        SoundManager::CanPlayMusic = true;
        SoundManager::CanPlaySounds = true;
        auto& device = AudioDevice::SharedSilent();
        for (SoundType type : {SoundType::ButtonClick, SoundType::MainMelody, SoundType::PickOre}) {
            SomeSound sound;
            sound.soundType = type;
            sound.audioClip.push_back(AudioClip::Create(device, "s", std::vector<float>(64, 0.5f), 44100));
            storage.someSounds.push_back(sound);
        }
        // An entry without clips differs from a type with no entry at all, such as HitToSpider
        // here; both must be harmless.
        storage.someSounds.push_back(SomeSound{SoundType::PickRock, 1.0f, {}});  // no clips
        manager = scene.CreateNode("SoundManager")->AddComponent<SoundManager>(nullptr, &storage);
    }
    // Removes whichever manager is current while scene and storage still exist, so it stops
    // listening to the static events before the next test raises them.
    void TearDown() override { scene.DestroyImmediate(&manager->GetNode()); }

    int Busy(SoundType type) const {
        int n = 0;
        for (const AudioSourceObject* s : manager->Sources())
            n += s->IsBusy && s->SourceSoundType == type;
        return n;
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            scene.Tick(0.05f);
    }
    void Melody() {
        // The condition holds forever, so only a stop event, the music switch or the end of the
        // manager can stop this melody.
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
    }

    SoundsStorage storage;
    Scene scene;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, StartsWithTenSourcesAndGrowsWhenAllAreBusy) {
    EXPECT_EQ(manager->Sources().size(), 10u);
    const SomeSound& ore = *storage.GetConcreteSound(SoundType::PickOre);
    // Played as loops, these keep all ten sources busy, so the next request finds none free.
    for (AudioSourceObject* s : manager->Sources())
        s->PlaySound(ore, true);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::ButtonClick, [] { return true; });
    EXPECT_EQ(manager->Sources().size(), 11u) << "one more source when none is free";
    EXPECT_EQ(Busy(SoundType::ButtonClick), 1);
    // On the silent device a one-shot ends at once and frees its source, which the next one reuses.
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickOre);
    // The first one-shot found all 11 sources busy and added a twelfth, then ended at once; this
    // second one takes that same source. The ten busy PickOre sources counted below are the loops
    // alone.
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickOre);
    EXPECT_EQ(manager->Sources().size(), 12u) << "the pool never shrinks and reuses what is free";
    EXPECT_EQ(Busy(SoundType::PickOre), 10);
}

TEST_F(SoundManagerTest, OneShotsHoldTheirSourceUntilTheClipEnds) {
    auto device = AudioDevice::Open();
    ASSERT_TRUE(device->IsOpen()) << "the test programs' dummy driver always opens";
    SoundsStorage real;
    // One clip of a twentieth of a second, whatever the device's rate: at 44100 samples per second
    // that is 2205 samples.
    real.someSounds.push_back(
        SomeSound{SoundType::ButtonClick,
                  1.0f,
                  {AudioClip::Create(*device, "click", std::vector<float>(device->Frequency() / 20, 0.3f),
                                     device->Frequency())}});
    Node* node = scene.CreateNode("RealSoundManager");
    auto* playing = node->AddComponent<SoundManager>(device.get(), &real);
    // Called on this manager directly, because the static event would reach the fixture's manager
    // as well.
    playing->PlaySoundOnce(SoundType::ButtonClick);
    auto busy = [&] {
        int n = 0;
        for (const AudioSourceObject* s : playing->Sources())
            n += s->IsBusy;
        return n;
    };
    EXPECT_EQ(busy(), 1);
    // The clip plays in real time, so the loop really sleeps, while the ticks let the manager run
    // its release check. It stops as soon as the source is free and gives up after 300 rounds,
    // about 3 s.
    for (int i = 0; i < 300 && busy() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        scene.Tick(0.05f);
    }
    EXPECT_EQ(busy(), 0) << "freed by the release check once the clip ended";
    // device and real are locals and end before the fixture's scene does, so the manager using
    // them has to go first.
    scene.DestroyImmediate(node);
}

TEST_F(SoundManagerTest, PickingAClipLeavesTheGamesRandomSequenceAlone) {
    SomeSound varied{SoundType::AxeWood, 1.0f, {}};
    // Four clips give the manager a real choice; with one clip there might be nothing to draw at
    // random.
    for (int i = 0; i < 4; ++i)
        varied.audioClip.push_back(
            AudioClip::Create(AudioDevice::SharedSilent(), "v", std::vector<float>(64, 0.5f), 44100));
    storage.someSounds.push_back(varied);
    Random::Seed(41);
    const float undisturbed = Random::Value();
    // The same seed again, so the next value equals undisturbed unless one of the 20 picks in
    // between drew from this generator.
    Random::Seed(41);
    for (int i = 0; i < 20; ++i)
        SoundManager::PlaySomeSoundOnce.Raise(SoundType::AxeWood);
    EXPECT_EQ(Random::Value(), undisturbed) << "sounds draw from the presentation stream";
}

TEST_F(SoundManagerTest, TheMelodyIsNeverStartedTwice) {
    Melody();
    Melody();
    EXPECT_EQ(Busy(SoundType::MainMelody), 1);
    // Asked for again later as well, to show that the melody still counts as playing after many
    // ticks and not just in the frame it began.
    Wait(1.0f);
    Melody();
    EXPECT_EQ(Busy(SoundType::MainMelody), 1);
}

TEST_F(SoundManagerTest, SwitchesGateSoundsAndMusicSeparately) {
    SoundManager::CanPlaySounds = false;
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PickOre, [] { return true; });
    Melody();
    EXPECT_EQ(Busy(SoundType::PickOre), 0);
    EXPECT_EQ(Busy(SoundType::MainMelody), 1) << "music on, sounds off";

    SoundManager::CanPlaySounds = true;
    SoundManager::CanPlayMusic = false;
    // The switch is not acted on at once but by a periodic check, so the scene needs some ticks
    // before the source is free.
    Wait(0.3f);
    EXPECT_EQ(Busy(SoundType::MainMelody), 0) << "switching music off ends the melody within a check";
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PickOre, [] { return true; });
    EXPECT_EQ(Busy(SoundType::PickOre), 1) << "sounds on, music off";

    SoundManager::CanPlayMusic = true;
    // The melody's source was released when music went off, so this request is not turned away as
    // a repeat.
    Melody();
    EXPECT_EQ(Busy(SoundType::MainMelody), 1) << "switched on again, it starts anew";
}

TEST_F(SoundManagerTest, AContinuousSoundEndsWithItsCondition) {
    bool keep = true;
    // keep is captured by reference, so clearing it later ends the sound; the variable must live
    // until the manager has let the sound go, which happens before this test returns.
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PickOre, [&keep] { return keep; });
    Wait(1.0f);
    EXPECT_EQ(Busy(SoundType::PickOre), 1);
    keep = false;
    Wait(0.3f);
    EXPECT_EQ(Busy(SoundType::PickOre), 0);
}

TEST_F(SoundManagerTest, StoppingAllButTheMelodyKeepsTheMelody) {
    Melody();
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PickOre, [] { return true; });
    SoundManager::StopAllSoundWithoutMelodyNow.Raise();
    // No tick lies between the stop and this check: the stop events free the sources within the
    // call, unlike the switches and conditions.
    EXPECT_EQ(Busy(SoundType::MainMelody), 1);
    EXPECT_EQ(Busy(SoundType::PickOre), 0);
    SoundManager::StopSomeSoundNow.Raise(SoundType::MainMelody);
    EXPECT_EQ(Busy(SoundType::MainMelody), 0);
    Melody();
    SoundManager::StopAllSoundNow.Raise();
    for (const AudioSourceObject* s : manager->Sources())
        EXPECT_FALSE(s->IsBusy);
}

TEST_F(SoundManagerTest, SoundsWithoutClipsOrEntriesPlayNothing) {
    // Has to exist before the requests, since it can only hold messages logged during its life.
    LogCapture log;
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickRock);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::HitToSpider);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PickRock, [] { return true; });
    for (const AudioSourceObject* s : manager->Sources())
        EXPECT_FALSE(s->IsBusy);
    EXPECT_TRUE(log.Contains("Problem with SoundManager - "));
}

TEST_F(SoundManagerTest, DestroyingTheManagerEndsItsWaitsQuietly) {
    Melody();
    // Destroyed while the melody's condition still holds, so its wait is pending at this moment;
    // the ticks below would run it if it were left behind.
    scene.DestroyImmediate(&manager->GetNode());
    // manager is pointed at the new component because the old one is gone and TearDown destroys
    // whatever this pointer names.
    manager = scene.CreateNode("again")->AddComponent<SoundManager>(nullptr, &storage);
    Wait(1.0f);
    EXPECT_EQ(Busy(SoundType::MainMelody), 0);
}

TEST(GameSoundsTest, EverySoundTypeHasDistinctAudibleClips) {
    auto device = AudioDevice::Open();
    // A closed device gets silent placeholders; the real sounds are made for an open one.
    ASSERT_TRUE(device->IsOpen()) << "the test programs' dummy driver always opens";
    auto sounds = CreateGameSounds(*device);
    for (SoundType type : {SoundType::ButtonClick, SoundType::PickOre, SoundType::PickTrash,
                           SoundType::PickRock, SoundType::PickCrystal, SoundType::PickCocoon,
                           SoundType::AxeWood, SoundType::AxeMushrooms, SoundType::StartSpidersBattle,
                           SoundType::HitToSpider, SoundType::BuildUpgrade, SoundType::MainMelody}) {
        const SomeSound* sound = sounds->GetConcreteSound(type);
        ASSERT_NE(sound, nullptr) << ToString(type);
        ASSERT_FALSE(sound->audioClip.empty());
        for (const auto& clip : sound->audioClip) {
            const std::vector<float>& s = clip->Samples();
            double energy = 0;
            for (float v : s)
                energy += static_cast<double>(v) * v;
            // The root of the mean square is the clip's overall loudness: a steady level of 0.05
            // would give exactly 0.05 and fail, so near-silent clips are caught. Summing as double
            // keeps small squares from being lost in long clips.
            EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.05) << ToString(type);
            // The melody is meant to loop and must be long, while the other sounds are brief and
            // must not hold a source for long.
            if (type == SoundType::MainMelody) {
                EXPECT_GT(clip->Length(), 20.0f);
            } else {
                EXPECT_LT(clip->Length(), 1.6f) << ToString(type) << " is a short one-shot";
            }
            EXPECT_NE(clip->Chunk(), nullptr);
        }
    }
}

TEST(GameAudioTest, HeadlessSoundIsSilentButKeepsTheManagersBookkeeping) {
    SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = true;
    Scene scene;
    {
        // The inner scope ends the audio before the scene, so the checks after it can see what its
        // destructor removed.
        GameAudio audio(scene, /*openDevice=*/false);
        EXPECT_FALSE(audio.Device().IsOpen());
        ASSERT_NE(audio.Manager(), nullptr);
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
        int busy = 0;
        for (const AudioSourceObject* s : audio.Manager()->Sources())
            busy += s->IsBusy;
        EXPECT_EQ(busy, 1) << "the melody holds its source as it would with sound";
        // Music off, sounds still on: the first argument is the music switch.
        GameAudio::ApplySwitches(false, true);
        // Half a second of ticks, which gives the periodic check time to notice the switch.
        for (int i = 0; i < 10; ++i)
            scene.Tick(0.05f);
        busy = 0;
        for (const AudioSourceObject* s : audio.Manager()->Sources())
            busy += s->IsBusy;
        EXPECT_EQ(busy, 0) << "music switched off";
    }
    EXPECT_EQ(scene.FindNode("SoundManager"), nullptr) << "the manager goes with the audio";
    // The event is static and outlives the manager, so a subscription left behind would call into
    // a destroyed object on the next Raise.
    EXPECT_TRUE(SoundManager::PlaySomeSoundOnce.Empty());
    // Music was switched off above and the switches are static, so both are turned on again for
    // whatever test runs next.
    GameAudio::ApplySwitches(true, true);
}

}  // namespace
}  // namespace eh
