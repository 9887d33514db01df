#pragma once

// HitPointObject: one pooled floating number or short text. It pops up where it is placed, rises,
// fades and after its display time hides itself and is free again. Its look is kept in plain fields
// (and mirrored into its world canvas) so that any drawing layer can show it.

#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"

namespace eh {

class Image;
class Node;
class ResourcesStorage;
class PlayerProperties;
class Text;

class HitPointObject : public Component {
public:
    bool isBusy = false;
    Node* canvasContainer = nullptr;  // the world canvas, a child of this node
    Text* textMesh = nullptr;
    Image* iconHit = nullptr;                      // the icon's tile, in the resource's colour
    Text* iconGlyph = nullptr;                     // the resource's character on the tile
    const ResourcesStorage* catalogue = nullptr;   // where icon names find their look
    const PlayerProperties* properties = nullptr;  // and the properties' icons (health, attack)

    // What is shown this frame.
    std::string text;
    std::string icon;  // icon name; empty: none
    bool showIcon = false;
    glm::vec4 iconColor{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 worldPosition{0.0f};
    float alpha = 1.0f;
    float scale = 1.0f;

    float displayTime = 1.5f;  // real seconds
    float riseHeight = 1.2f;

    bool IsBusy() const { return isBusy; }

    void SetColor(const glm::vec4& value);
    void Play(int amount, const std::string& iconName);
    void Play(const std::string& value, const std::string& iconName);

    void Update() override;

    // "+7" for gains, "-7" for losses, "0" for nothing.
    static std::string AmountText(int amount);
    // A hidden, free object with its canvas, text and icon, under `parent`.
    static HitPointObject* Create(Node& parent);

private:
    void Animate(float t);
    void ApplyToWidgets();

    float age_ = 0.0f;
};

}  // namespace eh
