#pragma once

#include <string>

#include "engine/runtime/Node.h"
#include "game/core/SceneBuilder.h"
#include "game/enemies/EnemyIdler.h"

namespace eh::test {

// The quests as the world's data authors them, one of each kind, all at the origin.
inline const char* kBossQuest = R"({
  "name": "BossGroup",
  "children": [
    {"kind": "TestBossGuard", "id": "boss", "name": "Boss", "position": [0, 0, 4], "active": false},
    {"kind": "QuestBoss", "name": "QuestBoss", "settings": {"boss": "boss"}}
  ]
})";
inline const char* kBridgeQuest = R"({"kind": "QuestBridge", "name": "QuestBridge"})";
inline const char* kColumnQuest =
    R"({"kind": "QuestColumn", "name": "QuestColumn", "settings": {"price": {"Wood": 60}}})";
inline const char* kCageQuest =
    R"({"kind": "QuestCage", "name": "QuestCage", "settings": {"price": {"Wood": 12, "Rock": 8}}})";
inline const char* kCrystalQuest =
    R"({"kind": "QuestCrystalStone", "name": "QuestCrystalStone", "settings": {"fullHealth": 6}})";
inline const char* kPuzzleQuest = R"({"kind": "QuestPuzzle", "name": "QuestPuzzle"})";

// A zone guard that never wakes: the test raises its death itself.
inline void RegisterTestBossGuard() {
    SceneBuilder::RegisterKind("TestBossGuard", [](Node& node, const DataNode&, SceneBuilder&) {
        node.AddComponent<EnemyIdler>()->EnemyType = EnemyType::SirenBoss;
    });
}

}  // namespace eh::test
