#pragma once

#include <string>

namespace eh {

class Node;

// The body a monster kind's catalogue entry names ("enemy_cat"): data/templates/enemies/enemy_cat.json.
inline std::string EnemyBodyTemplate(const std::string& templateName) {
    return "enemies/" + templateName;
}

// Builds a body (a building's look at one level, a monster) from its authored template under a parent node.
// The app installs the factory of its scene; without one nothing is built.
class IBodyFactory {
public:
    virtual ~IBodyFactory() = default;
    // The new body's root, or none when the template is missing or broken (logged).
    virtual Node* CreateBody(const std::string& templateName, Node* parent) = 0;
};

}  // namespace eh
