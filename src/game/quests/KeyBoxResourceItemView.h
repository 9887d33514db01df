#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

// One line of a box's panel: a price line (icon and held/needed), a coloured text (a digit of a
// code) or a kill counter (a monster's icon and killed/total). The panel's view draws it.
class KeyBoxResourceItemView {
public:
    enum class Mode { Price, Text, Kills };

    bool busy = false;
    bool shown = false;
    Mode mode = Mode::Price;
    eh::ResourceType resource = eh::ResourceType::None;
    eh::EnemyType enemy = eh::EnemyType::None;
    std::string icon;  // the catalogue's icon name; empty when the line shows no icon
    std::string text;  // "{0}/{1}" of a count, or the line's text
    glm::vec4 color{1.0f};

    void FillPrice(eh::ResourceType type, const std::string& iconName, int held, int needed,
                   const glm::vec4& warning, const glm::vec4& enough);
    void FillText(const std::string& line, const glm::vec4& lineColor);
    void FillKills(eh::EnemyType type, const std::string& iconName, int killed, int total,
                   const glm::vec4& warning, const glm::vec4& enough);
    void Release();

    static std::string CountText(int count, int total);
};

}  // namespace eh
