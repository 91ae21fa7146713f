#include "engine/render/blob_shadow.h"

#include "engine/render/draw_list.h"

namespace {

constexpr int kShadowOrder = -10;  // under every other effect, and so all in one draw call
constexpr float kLift = 0.035f;    // clear of markings on the road
constexpr float kFadeHeight = 5;
constexpr Color kShadowColor = Color::Hex(0x161234);

}  // namespace

BlobShadow::BlobShadow(float radius) : radii(radius) { sortingOrder = kShadowOrder; }

void BlobShadow::Draw(DrawList& list) const {
    const Vec3 position = object->Position();
    const float nearness = 1 - Clamp01((position.y - restHeight) / kFadeHeight);
    const Vec2 half = radii * std::abs(object->WorldScale().x) * Lerp(0.5f, 1, nearness);
    const Vec3 centre(position.x, kLift, position.z);
    list.BeginEffect({&Texture::SoftDisc()}, centre);
    list.AddSprite(centre, kRight * half.x, kForward * half.y, kShadowColor.WithAlpha(strength * nearness));
}
