/*
 * Owns the sound stack from device to manager node, and keeps its pointers right when the scene
 * destroys that node first.
 */
#include "game/presentation/GameAudio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Scene.h"
#include "game/presentation/SoundLibrary.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundsStorage.h"

namespace eh {

GameAudio::GameAudio(Scene& scene, bool openDevice, Node* parent)
    : scene_(scene), device_(openDevice ? AudioDevice::Open() : AudioDevice::Silent()) {
    sounds_ = CreateGameSounds(*device_);
    node_ = scene_.CreateNode("SoundManager", parent);
    manager_ = node_->AddComponent<SoundManager>(device_.get(), sounds_.get());
    // The scene may destroy the node before this object goes. Clearing both pointers then keeps
    // the destructor from destroying it twice and makes Manager() return null.
    destroyListener_ = scene_.AddDestroyListener([this](Node* node) {
        if (node == node_) {
            node_ = nullptr;
            manager_ = nullptr;
        }
    });
}

GameAudio::~GameAudio() {
    // The listener captures this, so it must go before the object does. The node follows while
    // sounds_ and device_, which its manager was given, still exist.
    scene_.RemoveDestroyListener(destroyListener_);
    if (node_) scene_.DestroyImmediate(node_);
}

void GameAudio::ApplySwitches(bool musicOn, bool soundOn) {
    SoundManager::CanPlayMusic = musicOn;
    SoundManager::CanPlaySounds = soundOn;
}

}  // namespace eh
