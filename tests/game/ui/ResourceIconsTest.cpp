#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/Utf8.h"
#include "game/config/GameData.h"
#include "game/ui/ResourceIcons.h"

namespace eh {
namespace {

// Every authored resource's tile carries a character no other resource's tile has (wood and balks
// both begin with 木, metal and coins with 金), and the game's font draws it.
TEST(ResourceIconsTest, EveryResourceIsToldApartByItsTile) {
    GameData data;
    LoadGameData(EH_DATA_DIR, data);
    std::string error;
    auto font = FontAtlas::Open("", 0, error);
    ASSERT_NE(font, nullptr) << error;
    std::map<std::string, ResourceType> owners;
    for (const Resource& resource : data.resourcesStorage.Resources.ResourcesList()) {
        SCOPED_TRACE(ToString(resource.ResourceType));
        const ResourceIconLook look = LookOfIcon(&data.resourcesStorage, resource.Icon);
        EXPECT_EQ(look.color, resource.Color);
        std::size_t end = 0;
        const char32_t character = DecodeUtf8(look.glyph, end);
        EXPECT_EQ(end, look.glyph.size()) << "one character: " << look.glyph;
        EXPECT_GT(font->GetGlyph(character, 32).size.x, 0.0f) << look.glyph;
        const auto [owner, fresh] = owners.emplace(look.glyph, resource.ResourceType);
        EXPECT_TRUE(fresh) << look.glyph << " is also " << ToString(owner->second) << "'s";
    }
    EXPECT_NE(LookOf(&data.resourcesStorage, ResourceType::Metal).glyph,
              LookOf(&data.resourcesStorage, ResourceType::Coin).glyph);
}

}  // namespace
}  // namespace eh
