// Scene kinds of the tutorial: "TutorialController", "TutorialTarget", "PlayerTutorialArrow".
//
// A TutorialController lists the TutorialTarget objects below it, in the order they stand, as its
// chain. TutorialTarget settings: "TaskType", "TutorialStep", "Priority", "NeedLevel" (default 1),
// "Necessarily" (default true), "Description", "object" (the id of the zone, building or pick-up
// that completes it; the arrow points at the place where the player acts on it), "pointer" (a
// drop place marker shown there while the target is current and can be completed), "pointerResource"
// (the resource its icon shows), "ParentTask"
// (the id of the target this one is a step of).
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/SceneBuilder.h"
#include "game/resources/PickUpResource.h"
#include "game/tutorial/PlayerTutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/Pointer.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// The chain takes the first listed target of each priority: a second one would never be current.
void RefuseSecondOfPriority(const TutorialController& controller, const TutorialTarget& target,
                            const SceneBuilder& builder) {
    for (const TutorialTarget* earlier : controller.Targets()) {
        if (earlier->Priority != target.Priority) continue;
        const DataNode* settings = builder.SettingsOf(target.GetNode());
        const std::string problem = "the priority " + std::to_string(target.Priority) + " is already " +
                                    earlier->GetNode().name + "'s: this target would never be current";
        if (settings) (*settings)["Priority"].Fail(problem);
        throw DataError("", "", problem);
    }
}

void BuildController(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({});
    auto* controller = AddWired<TutorialController>(node, builder.assets);
    Node* root = &node;
    const SceneBuilder* settingsOf = &builder;
    builder.AfterBuild([controller, root, settingsOf] {
        for (TutorialTarget* target : root->GetComponentsInChildren<TutorialTarget>(true)) {
            if (target->IsSubTask) continue;
            RefuseSecondOfPriority(*controller, *target, *settingsOf);
            controller->AddTutorialTarget(target);
        }
    });
}

// The place on the object where the player acts on it.
Node* PlaceOf(Node& object) {
    if (auto* zone = object.GetComponent<Zone>()) return zone->dropTrigger ? zone->dropTrigger : &object;
    if (auto* build = object.GetComponent<Build>()) {
        const StatusBarBuild* bar = build->StatusBarBuild;
        if (bar && bar->StatusBarTrigger) return &bar->StatusBarTrigger->GetNode();
    }
    return &object;
}

// Tells the object which target it completes; a data error when it completes none.
void Attach(TutorialTarget& target, Node& object, const DataNode& where) {
    if (auto* zone = object.GetComponent<Zone>()) {
        zone->tutorialTarget = &target;
        target.paidPrice = &zone->BuildUpgradeResources;
    } else if (auto* build = object.GetComponent<Build>()) {
        build->tutorialTargets.push_back(&target);
    } else if (auto* pickUp = object.GetComponent<PickUpResource>()) {
        pickUp->tutorialTarget = &target;
    } else {
        where.Fail("'" + object.name +
                   "' is no zone, building or pick-up: nothing would complete the target");
    }
    target.pointAt = PlaceOf(object);
}

void AddPointer(TutorialTarget& target, const SceneBuilder& builder, ResourceType resource) {
    Node* place = target.pointAt;
    Node* marker = place->CreateChild("TutorialPointer");
    marker->SetPosition(place->Position() * glm::vec3(1, 0, 1) + glm::vec3(0, 0.05f, 0));
    // Level on the ground and upright for the camera behind the hero (which looks along -z), however
    // its place is turned.
    marker->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    auto* pointer = AddWired<Pointer>(*marker, builder.assets);
    pointer->resourceType = resource;
    target.interactableObjects.push_back(marker);
}

void BuildTarget(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"TaskType", "TutorialStep", "Priority", "NeedLevel", "Necessarily", "Description", "object",
                "pointer", "pointerResource", "ParentTask"});
    auto* target = AddWired<TutorialTarget>(node, builder.assets);
    target->TaskType = s["TaskType"].Enum<TaskType>();
    target->TutorialStep = s["TutorialStep"].Enum<TutorialStep>();
    target->Priority = s["Priority"].NonNegativeInt();
    target->NeedLevel = s.NonNegativeInt("NeedLevel", 1);
    target->Necessarily = s.Bool("Necessarily", true);
    target->Description = s.String("Description", "");
    const bool pointer = s.Bool("pointer", false);
    const ResourceType resource = s.Enum<ResourceType>("pointerResource", ResourceType::None);
    const SceneBuilder* assets = &builder;
    const DataNode object = s["object"];
    builder.Resolve(object.String(), object, [target, object, pointer, assets, resource](Node& found) {
        Attach(*target, found, object);
        if (pointer) AddPointer(*target, *assets, resource);
    });
    if (auto parent = s.Find("ParentTask")) {
        target->IsSubTask = true;
        builder.Resolve(parent->String(), *parent, [target, where = *parent](Node& found) {
            auto* task = found.GetComponent<TutorialTarget>();
            if (!task) where.Fail("'" + found.name + "' is no tutorial target");
            target->ParentTask = task;
            task->TutorialSubtasks.push_back(target);
        });
    }
}

// A flat arrow at the hero's feet, pointing along +z in front of the hero.
void BuildArrow(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({});
    auto* arrow = AddWired<PlayerTutorialArrow>(node, builder.assets);
    Node* container = node.CreateChild("ArrowContainer");
    Node* image = container->CreateChild("ArrowImage");
    image->SetLocalPosition({0.0f, 0.15f, 1.4f});
    const glm::vec4 colour{1.0f, 0.85f, 0.2f, 1.0f};
    Node* head = image->CreateChild("Head");
    head->SetLocalPosition({0.0f, 0.0f, 0.3f});
    head->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    head->AddComponent<Primitive>(PrimitiveShape::Cone, glm::vec3(0.75f, 0.6f, 0.2f), colour)->castShadow =
        false;
    Node* shaft = image->CreateChild("Shaft");
    shaft->SetLocalPosition({0.0f, 0.0f, -0.3f});
    shaft->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(0.3f, 0.1f, 0.7f), colour)->castShadow =
        false;
    arrow->arrowContainer = container;
    arrow->arrowImage = image;
}

}  // namespace

void RegisterTutorialKinds() {
    SceneBuilder::RegisterKind("TutorialController", BuildController);
    SceneBuilder::RegisterKind("TutorialTarget", BuildTarget);
    SceneBuilder::RegisterKind("PlayerTutorialArrow", BuildArrow);
}

}  // namespace eh
