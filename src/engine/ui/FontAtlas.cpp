/*
 * Rasterises glyphs through FreeType on first request and packs them into one square greyscale
 * bitmap. GetGlyph looks in the cache, and a miss runs Rasterise, which reserves a spot, copies
 * the bitmap and widens the dirty row range that TakeDirtyRows later hands over. When no spot is
 * left, the cache and bitmap are emptied and the generation goes up, so stored texture coordinates
 * must be checked against it.
 */
#include "engine/ui/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace eh {

namespace {

constexpr int kPadding = 1;

// The size takes the low 16 bits, which kMaxPixelSize (200) fits within, so distinct pairs do not
// share a key: 'A' at 16 pixels is 0x410010.
std::uint64_t GlyphKey(char32_t codePoint, int pixelSize) {
    return (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint64_t>(pixelSize);
}

}  // namespace

struct FontAtlas::FreeTypeHandles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeHandles() {
        // The face belongs to the library, so it has to go first; FT_Done_FreeType would free it
        // too and leave this pointer dangling.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

const char* FontAtlas::DefaultFontPath() {
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

std::unique_ptr<FontAtlas> FontAtlas::Open(const std::string& path, int faceIndex, std::string& error) {
    const std::string fontPath = path.empty() ? DefaultFontPath() : path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontPath, ec)) {
        error = "Font not found: " + fontPath + " (install fonts-wqy-microhei or pass --font <path>)";
        return nullptr;
    }
    // make_unique cannot reach the private constructor. From here on an early return destroys the
    // atlas, and its handles release whatever was already opened.
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    if (FT_Init_FreeType(&atlas->ft_->library) != 0) {
        error = "FreeType could not start";
        return nullptr;
    }
    if (FT_New_Face(atlas->ft_->library, fontPath.c_str(), faceIndex, &atlas->ft_->face) != 0) {
        error = "Font could not be read: " + fontPath + " face " + std::to_string(faceIndex);
        return nullptr;
    }
    FT_Select_Charmap(atlas->ft_->face, FT_ENCODING_UNICODE);
    return atlas;
}

FontAtlas::FontAtlas()
    : ft_(std::make_unique<FreeTypeHandles>()),
      pixels_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0) {
    glyphs_.reserve(1024);
}

FontAtlas::~FontAtlas() = default;

int FontAtlas::ClampPixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), kMinPixelSize, kMaxPixelSize);
}

// The face has one current size shared by metrics and glyph loading, so both select theirs first;
// 0 in selectedSize_ means none yet.
void FontAtlas::SelectSize(int pixelSize) {
    if (selectedSize_ == pixelSize) return;
    FT_Set_Pixel_Sizes(ft_->face, 0, static_cast<FT_UInt>(pixelSize));
    selectedSize_ = pixelSize;
}

float FontAtlas::Ascender(int pixelSize) {
    auto it = metrics_.find(pixelSize);
    if (it == metrics_.end()) {
        SelectSize(pixelSize);
        const FT_Size_Metrics& m = ft_->face->size->metrics;
        // FreeType gives these in 1/64 pixel, so 960 means 15 pixels.
        FaceMetrics fm{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.height) / 64.0f};
        it = metrics_.emplace(pixelSize, fm).first;
    }
    return it->second.ascender;
}

float FontAtlas::LineHeight(int pixelSize) {
    Ascender(pixelSize);
    return metrics_[pixelSize].lineHeight;
}

const Glyph& FontAtlas::GetGlyph(char32_t codePoint, int pixelSize) {
    const std::uint64_t key = GlyphKey(codePoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Rasterise finishes before the insert, so if it clears the cache the new entry still
    // survives. The returned reference holds until the next clear, which a later miss may cause.
    // Failed loads are stored too, as empty glyphs.
    return glyphs_.emplace(key, Rasterise(codePoint, pixelSize)).first->second;
}

Glyph FontAtlas::Rasterise(char32_t codePoint, int pixelSize) {
    SelectSize(pixelSize);
    Glyph glyph;
    if (FT_Load_Char(ft_->face, codePoint, FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = ft_->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // Blank glyphs such as the space keep their advance but take no atlas room.
    if (width == 0 || height == 0) return glyph;

    int x = 0;
    int y = 0;
    if (!Reserve(width, height, x, y)) {
        // Full: start over. Glyphs handed out before are stale; Generation() tells their holders.
        Clear();
        if (!Reserve(width, height, x, y)) return glyph;
    }
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + width, pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * kAtlasSize + x);
    }
    MarkDirty(y, y + height);
    const float inv = 1.0f / static_cast<float>(kAtlasSize);
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    glyph.uvMin = {static_cast<float>(x) * inv, static_cast<float>(y) * inv};
    glyph.uvMax = {static_cast<float>(x + width) * inv, static_cast<float>(y + height) * inv};
    return glyph;
}

// Fills shelves left to right, each as tall as its tallest glyph plus padding. With shelfX_ at
// 2040, a glyph 10 wide needs 2051 columns and opens a new shelf below.
bool FontAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + kPadding > kAtlasSize || height + kPadding > kAtlasSize) return false;
    if (shelfX_ + width + kPadding > kAtlasSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

void FontAtlas::Clear() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
    MarkDirty(0, kAtlasSize);
}

void FontAtlas::MarkDirty(int firstRow, int lastRow) {
    // Equal ends mean nothing is pending; otherwise the ranges merge, gap included: 0-10 and 30-40
    // become 0-40.
    if (dirty_.first == dirty_.last) {
        dirty_ = {firstRow, lastRow};
        return;
    }
    dirty_.first = std::min(dirty_.first, firstRow);
    dirty_.last = std::max(dirty_.last, lastRow);
}

FontAtlas::RowRange FontAtlas::TakeDirtyRows() {
    return std::exchange(dirty_, RowRange{});
}

}  // namespace eh
