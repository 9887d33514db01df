/*
 * Holds the state of one panel line: each fill method marks it busy and shown and writes all the
 * display fields, so nothing of its former use remains, while Release only clears the two flags.
 */
#include "game/quests/KeyBoxResourceItemView.h"

#include <algorithm>

namespace eh {

std::string KeyBoxResourceItemView::CountText(int count, int total) {
    return std::to_string(count) + "/" + std::to_string(total);
}

void KeyBoxResourceItemView::FillPrice(ResourceType type, const std::string& iconName, int held, int needed,
                                       const glm::vec4& warning, const glm::vec4& enough) {
    busy = shown = true;
    mode = Mode::Price;
    resource = type;
    enemy = EnemyType::None;
    icon = iconName;
    // The held count is capped at the need: 7 of 5 reads 5/5, while 3 of 5 reads 3/5 in the
    // warning colour.
    text = CountText(std::min(held, needed), needed);
    color = held < needed ? warning : enough;
}

void KeyBoxResourceItemView::FillText(const std::string& line, const glm::vec4& lineColor) {
    busy = shown = true;
    mode = Mode::Text;
    resource = ResourceType::None;
    enemy = EnemyType::None;
    icon.clear();
    text = line;
    color = lineColor;
}

void KeyBoxResourceItemView::FillKills(EnemyType type, const std::string& iconName, int killed, int total,
                                       const glm::vec4& warning, const glm::vec4& enough) {
    busy = shown = true;
    mode = Mode::Kills;
    resource = ResourceType::None;
    enemy = type;
    icon = iconName;
    // Kills are not capped: 6 of 5 would read 6/5.
    text = CountText(killed, total);
    color = killed < total ? warning : enough;
}

void KeyBoxResourceItemView::Release() {
    busy = shown = false;
}

}  // namespace eh
