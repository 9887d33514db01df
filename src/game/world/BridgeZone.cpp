/*
 * Plays a bridge's appearance on top of the base zone's opening. An animated opening shrinks
 * boards and posts to zero, grows them in sequence, and only at the end calls OpenZone and the
 * caller's callback; closing, or opening with no tween service, sets the scales and calls both at
 * once. The planks_ handle is shared with the phantom rules, which keep the phantom hidden while
 * the sequence plays.
 */
#include "game/world/BridgeZone.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/ads/Metrica.h"
#include "game/world/LocationZones.h"

namespace eh {

void BridgeZone::Awake() {
    Zone::Awake();
    if (!ralling.empty() && ralling.front()) saveYPos = ralling.front()->LocalPosition().y;
}

void BridgeZone::ShowPhantom(bool show) {
    if (phantomBridge) phantomBridge->SetActive(show);
}

// planksMade_ is set by the first animated opening and stays set, so a locked bridge that was
// never animated shows no phantom here; PhantomRuleB checks neither the lock nor that flag.
void BridgeZone::PhantomRuleA() {
    ShowPhantom(PanelVisible() && IsLocked && planksMade_ && !planks_.IsPlaying());
}

void BridgeZone::PhantomRuleB() {
    ShowPhantom(PanelVisible() && !planks_.IsPlaying());
}

void BridgeZone::VisualOpenZone(bool open, std::function<void()> callback) {
    planks_.Kill();
    if (!open) {
        for (Node* board : boards)
            board->SetLocalScale(glm::vec3(0.0f));
        for (Node* post : ralling)
            post->SetLocalScale(glm::vec3(0.0f));
        OpenZone(false);
        PhantomRuleA();
        if (callback) callback();
        return;
    }
    ShowPhantom(false);
    if (!Tweens::Instance()) {
        for (Node* board : boards)
            board->SetLocalScale(glm::vec3(1.0f));
        for (Node* post : ralling)
            post->SetLocalScale(glm::vec3(1.0f));
        OpenZone(open);
        if (callback) callback();
        return;
    }
    planks_ = Tweens::Sequence();
    planksMade_ = true;
    // Appended steps run one after another: 10 boards take 1 second, then each post adds 0.2 for
    // its growth and its move from 2.0 to saveYPos.
    for (Node* board : boards) {
        board->SetLocalScale(glm::vec3(0.0f));
        planks_.Append(Tweens::Scale(board, 1.0f, 0.1f));
    }
    for (Node* post : ralling) {
        post->SetLocalScale(glm::vec3(0.0f));
        glm::vec3 p = post->LocalPosition();
        p.y = 2.0f;
        post->SetLocalPosition(p);
        planks_.Append(Tweens::Scale(post, 1.0f, 0.1f));
        planks_.Append(Tweens::LocalMoveY(post, saveYPos, 0.1f));
    }
    planks_.AppendCallback([this, open, callback] {
        OpenZone(open);
        if (callback) callback();
    });
}

void BridgeZone::RefreshZone() {
    Zone::RefreshZone();
    PhantomRuleA();
}

void BridgeZone::UnlockedNewZone() {
    Zone::UnlockedNewZone();
    PhantomRuleB();
}

void BridgeZone::PlayerZoneUnlocked() {
    Zone::PlayerZoneUnlocked();
    const int bridges = locationZones ? locationZones->GetUnlockedBridgesCount() : 0;
    Metrica::UnlockIsland(locationName, bridges + 1);
}

}  // namespace eh
