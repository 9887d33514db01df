#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Log.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/presentation/AudioSourceObject.h"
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
        SoundManager::CanPlayMusic = true;
        SoundManager::CanPlaySounds = true;
        auto& device = AudioDevice::SharedSilent();
        for (SoundType type : {SoundType::ButtonClick, SoundType::MainMelody, SoundType::PickOre}) {
            SomeSound sound;
            sound.soundType = type;
            sound.audioClip.push_back(AudioClip::Create(device, "s", std::vector<float>(64, 0.5f), 44100));
            storage.someSounds.push_back(sound);
        }
        storage.someSounds.push_back(SomeSound{SoundType::PickRock, 1.0f, {}});  // no clips
        manager = scene.CreateNode("SoundManager")->AddComponent<SoundManager>(nullptr, &storage);
    }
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
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
    }

    SoundsStorage storage;
    Scene scene;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, StartsWithTenSourcesAndGrowsWhenAllAreBusy) {
    EXPECT_EQ(manager->Sources().size(), 10u);
    const SomeSound& ore = *storage.GetConcreteSound(SoundType::PickOre);
    for (AudioSourceObject* s : manager->Sources())
        s->PlaySound(ore, true);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(manager->Sources().size(), 12u) << "one more source each time none is free";
    EXPECT_EQ(Busy(SoundType::ButtonClick), 2);
    Wait(0.3f);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(manager->Sources().size(), 12u) << "freed sources are reused; the pool never shrinks";
}

TEST_F(SoundManagerTest, OneShotsFreeTheirSourceAtTheNextCheck) {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(Busy(SoundType::ButtonClick), 1);
    Wait(0.3f);
    EXPECT_EQ(Busy(SoundType::ButtonClick), 0);
}

TEST_F(SoundManagerTest, TheMelodyIsNeverStartedTwice) {
    Melody();
    Melody();
    EXPECT_EQ(Busy(SoundType::MainMelody), 1);
    Wait(1.0f);
    Melody();
    EXPECT_EQ(Busy(SoundType::MainMelody), 1);
}

TEST_F(SoundManagerTest, SwitchesGateSoundsAndMusicSeparately) {
    SoundManager::CanPlaySounds = false;
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    Melody();
    EXPECT_EQ(Busy(SoundType::ButtonClick), 0);
    EXPECT_EQ(Busy(SoundType::MainMelody), 1) << "music on, sounds off";

    SoundManager::CanPlaySounds = true;
    SoundManager::CanPlayMusic = false;
    Wait(0.3f);
    EXPECT_EQ(Busy(SoundType::MainMelody), 0) << "switching music off ends the melody within a check";
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(Busy(SoundType::ButtonClick), 1);

    SoundManager::CanPlayMusic = true;
    Melody();
    EXPECT_EQ(Busy(SoundType::MainMelody), 1) << "switched on again, it starts anew";
}

TEST_F(SoundManagerTest, AContinuousSoundEndsWithItsCondition) {
    bool keep = true;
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
    scene.DestroyImmediate(&manager->GetNode());
    manager = scene.CreateNode("again")->AddComponent<SoundManager>(nullptr, &storage);
    Wait(1.0f);
    EXPECT_EQ(Busy(SoundType::MainMelody), 0);
}

TEST(GameSoundsTest, EverySoundTypeHasDistinctAudibleClips) {
    auto device = AudioDevice::Open();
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
            EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.05) << ToString(type);
            if (type == SoundType::MainMelody) {
                EXPECT_GT(clip->Length(), 20.0f);
            } else {
                EXPECT_LT(clip->Length(), 1.6f) << ToString(type) << " is a short one-shot";
            }
            if (device->IsOpen()) {
                EXPECT_NE(clip->Chunk(), nullptr);
            }
        }
    }
}

}  // namespace
}  // namespace eh
