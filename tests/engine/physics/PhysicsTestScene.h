/*
 * Gives physics tests a small world to fill, step and listen to. Sphere and Box put a named node
 * with one collider into the shared scene, Step ticks that scene once, and a ReportLog added to a
 * node turns its trigger callbacks into text lines that tests compare in order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh::test {

// Writes every trigger report of its node as "enter other", "stay other" or "exit other".
class ReportLog : public Component {
public:
    std::vector<std::string> lines;
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.GetNode().name); }
    void OnTriggerStay(Collider& other) override { lines.push_back("stay " + other.GetNode().name); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.GetNode().name); }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }
};

struct PhysicsTestScene {
    PhysicsTestScene() { Time::Reset(); }
    Scene scene;
    // Takes the scene in its initializer, so it must stay declared after it: members are built in
    // declaration order and destroyed in reverse, so the scene outlives the world.
    PhysicsWorld physics{scene};

    Node* Sphere(const std::string& name, glm::vec3 at, float radius, bool trigger = true, int layer = 0) {
        Node* n = scene.CreateNode(name);
        n->layer = layer;
        n->SetPosition(at);
        Collider::AddSphere(*n, radius, trigger);
        return n;
    }
    Node* Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false, int layer = 0) {
        Node* n = scene.CreateNode(name);
        n->layer = layer;
        n->SetPosition(at);
        Collider::AddBox(*n, size, trigger);
        return n;
    }
    // One frame that holds exactly one physics step.
    void Step() { scene.Tick(Time::fixedDeltaTime); }
};

}  // namespace eh::test
