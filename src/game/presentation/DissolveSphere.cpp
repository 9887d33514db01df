/*
 * Writes a sine of the game time into the "dissolve" value of a Primitive every frame.
 */
#include "game/presentation/DissolveSphere.h"

#include <cmath>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"

namespace eh {

void DissolveSphere::Start() {
    if (!material) material = GetNode().GetComponent<Primitive>();
}

void DissolveSphere::Update() {
    if (material) material->SetFloat("dissolve", DissolveAmount(Time::time));
}

// Shifts the sine from -1..1 to 0..1: time 0 gives 0.5.
float DissolveSphere::DissolveAmount(double time) {
    return static_cast<float>(std::sin(time) * 0.5 + 0.5);
}

}  // namespace eh
