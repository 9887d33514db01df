#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/quests/BoxContent.h"
#include "game/quests/KeyBoxResourceItemView.h"

namespace eh {

class ArtifactBox;
class DependencyContainer;
class GameStorage;
class PlayerStorage;
class ResourcesStorage;
class EnemiesStorage;
class StatusBarTrigger;
class KeyBoxUIButton;
class Node;

// The floating panel over an artifact box: a status text, the lines still missing and, once the
// box can be opened, the open button. It swells as the hero steps close; its view turns it toward
// the camera.
class KeyBoxUI : public Component {
public:
    static constexpr int kInitialItemViews = 3;
    static constexpr float kNearScale = 1.0f;
    static constexpr float kFarScale = 0.9f;
    static constexpr float kScaleSeconds = 0.3f;

    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    ResourcesStorage* resourcesStorageSO = nullptr;
    EnemiesStorage* enemiesStorageSO = nullptr;

    ArtifactBox* artifactBox = nullptr;
    class StatusBarTrigger* statusBarTrigger = nullptr;
    KeyBoxUIButton* UIButton = nullptr;
    Node* UIContainer = nullptr;
    std::string interactableText;
    glm::vec4 interactableColor{1.0f};
    std::vector<std::unique_ptr<KeyBoxResourceItemView>> itemViews;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBarEnter();
    virtual void OnBarUpdate() {}
    virtual void OnBarExit();
    virtual void Prepare();
    virtual void OnClick();
    virtual void StartOpenBox();
    virtual void UpdateData(const std::vector<BoxContent>& price);
    virtual bool CollectedNeedResources() const;

    void ShowPanel(bool show);
    void ShowButton(bool show);
    // The lines in use, in order (into a list the caller keeps, so that a view refreshed every frame
    // allocates nothing).
    void ShownViews(std::vector<const KeyBoxResourceItemView*>& shown) const;
    std::vector<const KeyBoxResourceItemView*> ShownViews() const;
    bool HeroNear() const { return heroNear_; }

    // The panel's texts.
    static constexpr const char* kNeedResourcesText = "需要资源";
    static constexpr const char* kKillMonstersText = "杀死怪物";
    static constexpr const char* kCodeText = "密码";
    static constexpr const char* kDestroyText = "破坏";
    static constexpr const char* kTapToOpenText = "点击打开";
    static constexpr const char* kOpenLabel = "打开";

protected:
    // The status text while the box cannot be opened yet.
    virtual const char* WaitingText() const { return kNeedResourcesText; }
    void SetStatusText(bool conditionMet);
    void ReleaseViews();
    KeyBoxResourceItemView& GetFreeView();
    void PrepareOpenButton(bool conditionMet);
    void ScalePanel(float scale);
    glm::vec4 WarningColor() const;
    glm::vec4 EnoughColor() const;
    std::string IconOf(eh::ResourceType type) const;

    bool heroNear_ = false;
    float panelScale_ = -1.0f;  // the scale the panel is at or on its way to

private:
    int enterId_ = 0, updateId_ = 0, exitId_ = 0;
};

}  // namespace eh
