#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace {

// Measuring is done at this size, unhinted, so that text measures the same at every scale.
constexpr int kMeasureSize = 64;
constexpr int kAtlasSize = 1024;
constexpr int kAtlasPadding = 2;
constexpr int kBandRows = 64;  // the atlas goes up a band of rows at a time
constexpr float kExactSizes = 16, kLargestSize = 160, kStepsPerDoubling = 6;
constexpr const char* kFallbackFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

struct Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    Font::Metrics metrics;
    std::unordered_map<char32_t, float> advances;
    int setSize = 0;

    Face() {
        std::string path = AssetPath("fonts/bold.otf");
        if (!std::filesystem::exists(path)) path = kFallbackFont;
        if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face))
            throw std::runtime_error(fmt::format("Cannot read the font {}", path));
        FT_Stroker_New(library, &stroker);
        const float units = static_cast<float>(face->units_per_EM);
        metrics.ascent = static_cast<float>(face->ascender) / units;
        metrics.descent = -static_cast<float>(face->descender) / units;
        metrics.lineHeight = std::max(static_cast<float>(face->height) / units, metrics.ascent + metrics.descent);
    }
    Face(const Face&) = delete;
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }

    void SetSize(int pixels) {
        if (setSize == pixels) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        setSize = pixels;
    }

    static Face& Get() {
        static Face instance;
        return instance;
    }
};

// Letters packed in shelves. When it is full it starts again, and what was drawn from it is drawn afresh. Only the
// letters' coverage is kept, a byte a pixel, and so it is on the GPU.
struct GlyphAtlas {
    std::vector<uint8_t> coverage = std::vector<uint8_t>(kAtlasSize * kAtlasSize);
    Texture texture{IVec2(kAtlasSize), [this](const auto& place) { SendRows(place); }, {.alphaOnly = true}};
    std::map<std::tuple<char32_t, int, bool>, Font::Raster> rasters;
    IVec2 cursor{kAtlasPadding, kAtlasPadding};
    int shelf = 0;

    static GlyphAtlas& Get() {
        static GlyphAtlas atlas;
        return atlas;
    }

    // Where a picture of that size goes; false when it is full.
    bool Place(IVec2 size, IVec2& corner) {
        if (cursor.x + size.x + kAtlasPadding > kAtlasSize) cursor = {kAtlasPadding, cursor.y + shelf}, shelf = 0;
        if (cursor.y + size.y + kAtlasPadding > kAtlasSize) return false;
        corner = cursor;
        cursor.x += size.x + kAtlasPadding;
        shelf = std::max(shelf, size.y + kAtlasPadding);
        return true;
    }

    void Restart() {
        std::ranges::fill(coverage, 0);
        rasters.clear();
        cursor = {kAtlasPadding, kAtlasPadding};
        shelf = 0;
        texture.Invalidate();
    }

    // The rows that hold letters, a band at a time.
    void SendRows(const std::function<void(const Bitmap&, IVec2)>& place) const {
        const int used = std::min(kAtlasSize, cursor.y + shelf);
        for (int top = 0; top < used; top += kBandRows) {
            Bitmap band(kAtlasSize, std::min(kBandRows, used - top));
            for (size_t i = 0; i < band.pixels.size() / 4; ++i) {
                band.pixels[i * 4] = band.pixels[i * 4 + 1] = band.pixels[i * 4 + 2] = 255;
                band.pixels[i * 4 + 3] = coverage[top * kAtlasSize + i];
            }
            place(band, {0, top});
        }
    }
};

// Close sizes share their pictures, so that text that pops or grows does not fill the atlas: above the smallest
// sizes, letters are drawn at the next step of a ladder that rises by an eighth, and scaled down a little.
int RasterSize(float pixelSize) {
    if (pixelSize <= kExactSizes) return std::max(4, static_cast<int>(std::lround(pixelSize)));
    const float steps = std::ceil(std::log2(std::min(pixelSize, kLargestSize) / kExactSizes) * kStepsPerDoubling);
    return static_cast<int>(std::lround(kExactSizes * std::exp2(steps / kStepsPerDoubling)));
}

}  // namespace

namespace Font {

const Metrics& Lines() { return Face::Get().metrics; }

float Advance(char32_t code) {
    Face& font = Face::Get();
    if (auto found = font.advances.find(code); found != font.advances.end()) return found->second;
    font.SetSize(kMeasureSize);
    float advance = 0;
    if (!FT_Load_Char(font.face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        advance = static_cast<float>(font.face->glyph->advance.x) / 64 / kMeasureSize;
    return font.advances[code] = advance;
}

float Kerning(char32_t left, char32_t right) {
    Face& font = Face::Get();
    if (!FT_HAS_KERNING(font.face)) return 0;
    font.SetSize(kMeasureSize);
    FT_Vector kerning{};
    FT_Get_Kerning(font.face, FT_Get_Char_Index(font.face, left), FT_Get_Char_Index(font.face, right),
                   FT_KERNING_UNFITTED, &kerning);
    return static_cast<float>(kerning.x) / 64 / kMeasureSize;
}

Raster Rasterise(char32_t code, float pixelSize, bool outline) {
    const int size = RasterSize(pixelSize);
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const auto key = std::tuple(code, size, outline);
    if (auto found = atlas.rasters.find(key); found != atlas.rasters.end()) return found->second;

    Face& font = Face::Get();
    font.SetSize(size);
    Raster raster{.pixelSize = static_cast<float>(size)};
    FT_Glyph glyph = nullptr;
    if (FT_Load_Char(font.face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(font.face->glyph, &glyph))
        return atlas.rasters[key] = raster;
    if (outline) {
        const auto radius = static_cast<FT_Fixed>(kOutlineWidth * static_cast<float>(size) * 64);
        FT_Stroker_Set(font.stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, font.stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        FT_Done_Glyph(glyph);
        return atlas.rasters[key] = raster;
    }
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const IVec2 pixels(static_cast<int>(bitmap->bitmap.width), static_cast<int>(bitmap->bitmap.rows));
    IVec2 corner{0};
    if (pixels.x > 0 && pixels.y > 0 &&
        (atlas.Place(pixels, corner) || (atlas.Restart(), atlas.Place(pixels, corner)))) {
        for (int y = 0; y < pixels.y; ++y)
            std::copy_n(&bitmap->bitmap.buffer[y * bitmap->bitmap.pitch], pixels.x,
                        &atlas.coverage[(corner.y + y) * kAtlasSize + corner.x]);
        // Letters are rasterised while drawing: once the texture is on the GPU, only the new letter goes up.
        if (atlas.texture.IsCurrent()) {
            Bitmap letter(pixels.x, pixels.y);
            for (int y = 0; y < pixels.y; ++y)
                for (int x = 0; x < pixels.x; ++x)
                    letter.At(x, y)[3] = bitmap->bitmap.buffer[y * bitmap->bitmap.pitch + x];
            atlas.texture.Update(letter, corner.x, corner.y);
        }
        const Vec2 whole(kAtlasSize);
        raster.region = {&atlas.texture, Vec2(corner) / whole, Vec2(corner + pixels) / whole};
        raster.offset = Vec2(static_cast<float>(bitmap->left), static_cast<float>(bitmap->top));
        raster.size = Vec2(pixels);
    }
    FT_Done_Glyph(glyph);
    return atlas.rasters[key] = raster;
}

}  // namespace Font
