/*
 * Renders a model to a square bitmap, adds an outline round its shape and keeps the result as a
 * texture for each pair of name and style. ModelIcon only registers the work; RenderIcon runs it
 * later, taking the picture on a transparent ground so that its alpha gives the shape.
 */
#include "engine/render/model_icon.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/render/models.h"
#include "engine/render/picture.h"

namespace {

constexpr int kIconSize = 192;
constexpr int kOutlineWidth = 4;
const Vec3 kOutlineColor{0.08f, 0.09f, 0.18f};

// How far the picture, grown by the outline's width, covers a pixel.
float OutlineCover(const Bitmap& picture, int x, int y) {
    float cover = 0;
    for (int row = std::max(0, y - kOutlineWidth); row <= std::min(picture.height - 1, y + kOutlineWidth); ++row) {
        for (int column = std::max(0, x - kOutlineWidth); column <= std::min(picture.width - 1, x + kOutlineWidth);
             ++column) {
            const int alpha = picture.At(column, row)[3];
            if (alpha == 0) continue;
            const float distance = glm::length(Vec2(column - x, row - y));
            // Full cover up to 3.5 pixels away, half at 4 and none from 4.5, which gives the
            // outline a soft, round edge.
            cover = std::max(cover, static_cast<float>(alpha) / 255 * std::min(1.0f, kOutlineWidth + 0.5f - distance));
            if (cover >= 1) return 1;
        }
    }
    return cover;
}

Vec3 Styled(Vec3 color, IconStyle style) {
    // The outline turns white too, so the silhouette is the whole grown shape.
    if (style == IconStyle::Silhouette) return Vec3(1);
    return style == IconStyle::Grey ? Vec3(glm::dot(color, Vec3(0.3f, 0.59f, 0.11f))) : color;
}

Bitmap RenderIcon(const Mesh& mesh, IconStyle style) {
    const Bitmap picture = TakePicture(mesh, mesh.iconAngle, kIconSize, {0, 0, 0, 0});
    Bitmap icon(kIconSize, kIconSize);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const uint8_t* bytes = picture.At(x, y);
            const Vec4 pixel = Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f;
            // Lays the picture over the outline colour: an alpha of 0.25 gives a quarter picture
            // and three quarters outline, so no fringe shows between them.
            const Vec3 color = Styled(glm::mix(kOutlineColor, Vec3(pixel), pixel.a), style);
            // Only pixels that are not opaque need the costly search of their surroundings.
            std::ranges::copy(PackColor(Vec4(color, pixel.a < 1 ? OutlineCover(picture, x, y) : 1)), icon.At(x, y));
        }
    }
    return icon;
}

}  // namespace

const Texture& ModelIcon(std::string_view model, IconStyle style) {
    static std::map<std::pair<std::string, IconStyle>, Texture> icons;
    // Owns a copy of the name, as the caller's view may be gone by the time this runs.
    const auto render = [name = std::string(model), style] { return RenderIcon(Models::Get(name), style); };
    // Map nodes do not move, so references handed out earlier survive later insertions.
    return icons.try_emplace({std::string(model), style}, render, TextureOptions{.mipmaps = true}).first->second;
}
