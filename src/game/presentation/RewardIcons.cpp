/*
 * Turns what a reward improves into a coloured tile with one character. An icon name is matched
 * against the player property catalogue first, and a match takes its tile from the fixed table in
 * TileOf; a name without a match goes on to the general icon lookup. Nothing is cached, so each
 * call scans the catalogue again.
 */
#include "game/presentation/RewardIcons.h"

#include "game/config/PlayerProperties.h"
#include "game/config/ResourcesStorage.h"

namespace eh {

namespace {

struct PropertyTile {
    const char* glyph;
    Color color;
};

PropertyTile TileOf(PlayerPropertyType property) {
    // Related properties share a tile: MineSpeed and Mine both give 采 on green. There is no
    // default label, so a compiler that checks enum switches can point out a property without a
    // case; at run time such a value ends at the grey question mark.
    switch (property) {
        case PlayerPropertyType::Health:
            return {"命", Color(0.86f, 0.36f, 0.36f, 1.0f)};
        case PlayerPropertyType::Attack:
            return {"攻", Color(0.92f, 0.55f, 0.30f, 1.0f)};
        case PlayerPropertyType::MineSpeed:
        case PlayerPropertyType::Mine:
            return {"采", Color(0.62f, 0.78f, 0.42f, 1.0f)};
        case PlayerPropertyType::CraftingSpeed:
            return {"工", Color(0.85f, 0.70f, 0.42f, 1.0f)};
        case PlayerPropertyType::CapacitySize:
        case PlayerPropertyType::CraftedStorageSize:
            return {"仓", Color(0.70f, 0.62f, 0.50f, 1.0f)};
        case PlayerPropertyType::HealthPerTime:
        case PlayerPropertyType::HealthRegenerationSpeed:
            return {"愈", Color(0.55f, 0.85f, 0.60f, 1.0f)};
        case PlayerPropertyType::AttackSpeed:
        case PlayerPropertyType::NearAttackSpeed:
            return {"速", Color(0.95f, 0.78f, 0.35f, 1.0f)};
        case PlayerPropertyType::SurvivorBackpackSize:
            return {"包", Color(0.60f, 0.70f, 0.85f, 1.0f)};
        case PlayerPropertyType::WallsHealth:
            return {"墙", Color(0.72f, 0.66f, 0.58f, 1.0f)};
        case PlayerPropertyType::TowerAttack:
            return {"塔", Color(0.90f, 0.45f, 0.32f, 1.0f)};
    }
    return {"?", Color(0.8f, 0.8f, 0.8f, 1.0f)};
}

}  // namespace

ResourceIconLook LookOfProperty(PlayerPropertyType property) {
    const PropertyTile tile = TileOf(property);
    ResourceIconLook look;
    look.color = tile.color;
    look.glyph = tile.glyph;
    return look;
}

ResourceIconLook LookOfRewardIcon(const ResourcesStorage* resources, const PlayerProperties* properties,
                                  const std::string& icon) {
    // A property wins over a resource of the same name, and the first match ends the scan. Without
    // a catalogue the name goes straight to the resource lookup.
    if (properties)
        for (const PlayerProperty& property : properties->playerProperties)
            if (property.Icon == icon) return LookOfProperty(property.PlayerPropertyType);
    return LookOfIcon(resources, icon);
}

}  // namespace eh
