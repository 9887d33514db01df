#pragma once

namespace eh {

class AutoGun;
class DataNode;
class Node;
class SceneBuilder;

// A gun with its body, aim, reach and spears on `node`. For code that puts a gun on something it
// builds (a tower): the same as a child object {"kind": "AutoGun"} in the data.
AutoGun* BuildAutoGun(Node& node, const DataNode& settings, SceneBuilder& builder);

}  // namespace eh
