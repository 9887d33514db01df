#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eh {

// Euler angles in degrees, applied z first, then x, then y (yaw last), the convention the designers'
// data uses: a yaw of +90 turns +z (forward) into +x (right).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);  // each angle in [0, 360)

// The rotation whose forward (+z) points along direction, keeping up as close to `up` as it can.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = glm::vec3(0, 1, 0));

// Rotates `from` towards `to` by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float AngleBetween(const glm::quat& a, const glm::quat& b);  // degrees

}  // namespace eh
