/*
 * Keeps enabled primitives in the live list that DrawListBuilder walks, gives access to their
 * material values by name, and creates child nodes that carry a primitive.
 */
#include "engine/render/Primitive.h"

#include "engine/runtime/Node.h"

namespace eh {

Primitive::~Primitive() {
    // A destroyed primitive must not stay in the list; Remove does nothing if it has already left.
    LiveList<Primitive>::Remove(this);
}

void Primitive::OnEnable() {
    LiveList<Primitive>::Add(this);
}

void Primitive::OnDisable() {
    LiveList<Primitive>::Remove(this);
}

// Unknown names are ignored here and read back as zero from the getters.
void Primitive::SetFloat(std::string_view name, float value) {
    if (name == "dissolve")
        dissolve = value;
    else if (name == "emission")
        emission = value;
}

float Primitive::GetFloat(std::string_view name) const {
    if (name == "dissolve") return dissolve;
    if (name == "emission") return emission;
    return 0.0f;
}

void Primitive::SetColor(std::string_view name, const glm::vec4& value) {
    if (name == "color")
        color = value;
    else if (name == "emissive")
        emissive = glm::vec3(value);
}

glm::vec4 Primitive::GetColor(std::string_view name) const {
    if (name == "color") return color;
    // Emissive stores no alpha: SetColor drops it, and 1 is returned.
    if (name == "emissive") return glm::vec4(emissive, 1.0f);
    return glm::vec4(0.0f);
}

Node* AddPrimitivePart(Node& parent, const char* name, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
                       glm::vec4 colour) {
    Node* part = parent.CreateChild(name);
    part->SetLocalPosition(at);
    // The size goes to the primitive, not to the node's scale, so it stretches only this mesh and
    // not nodes placed under the part.
    part->AddComponent<Primitive>(shape, size, colour);
    return part;
}

}  // namespace eh
