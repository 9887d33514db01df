#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace eh {

// One rasterised glyph at one pixel size. Metrics are in pixels, y up from the baseline.
struct Glyph {
    glm::vec2 size{0.0f};     // bitmap size
    glm::vec2 bearing{0.0f};  // from the pen position to the bitmap's top-left corner
    float advance = 0.0f;
    glm::vec2 uvMin{0.0f};  // in the atlas, top-left
    glm::vec2 uvMax{0.0f};
};

// A font face and a single-channel atlas its glyphs are rasterised into on demand. The atlas lives
// in memory; the UI renderer uploads what changed (DirtyRows) to its texture. When the atlas fills
// up it starts over and Generation() changes, so holders of old coordinates know to ask again.
class FontAtlas {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 200;

    // The system's CJK font (WenQuanYi Micro Hei), which has every glyph the game's texts use.
    static const char* DefaultFontPath();
    // Opens `path` (the default font when empty); on failure returns nullptr and says why in `error`.
    static std::unique_ptr<FontAtlas> Open(const std::string& path, int faceIndex, std::string& error);

    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    static int ClampPixelSize(float size);
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    float Ascender(int pixelSize);
    float LineHeight(int pixelSize);

    int Width() const { return kAtlasSize; }
    int Height() const { return kAtlasSize; }
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    std::uint32_t Generation() const { return generation_; }
    std::size_t GlyphCount() const { return glyphs_.size(); }

    // Rows [first, last) changed since the last TakeDirtyRows; empty when first == last.
    struct RowRange {
        int first = 0;
        int last = 0;
    };
    RowRange TakeDirtyRows();

private:
    struct FaceMetrics {
        float ascender = 0.0f;
        float lineHeight = 0.0f;
    };
    struct FreeTypeHandles;

    FontAtlas();
    void SelectSize(int pixelSize);
    Glyph Rasterise(char32_t codePoint, int pixelSize);
    bool Reserve(int width, int height, int& x, int& y);
    void Clear();
    void MarkDirty(int firstRow, int lastRow);

    std::unique_ptr<FreeTypeHandles> ft_;
    int selectedSize_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<int, FaceMetrics> metrics_;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    RowRange dirty_;
    std::uint32_t generation_ = 0;
};

}  // namespace eh
