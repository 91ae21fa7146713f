/*
 * Lays out a label's text, shrinks it to its rectangle when asked, and paints it. Both the fitted
 * layout and the full-size measurement are kept in a cache and redone only when their inputs
 * change, so const calls may still write to it. Colours, outline and vertical alignment are
 * applied at painting and cost no new layout.
 */
#include "engine/ui/label.h"

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_painter.h"

namespace {

// The scale of a matrix along its y axis.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

}  // namespace

// A field that affects the fitted layout must be both compared in Matches and stored in Fitted, or
// the label keeps showing an old layout.
struct Label::Cache {
    std::string text;
    Vec2 room{-1};
    float fontSize = 0, minFontSize = 0;
    bool autoSize = false, wrap = false;
    TextAlign align = TextAlign::Center;
    TextLayout layout;
    // The size at full size, for layout groups that ask every frame.
    std::string preferredText;
    Vec2 preferredFor{-1};  // font size and wrapping width
    Vec2 preferred{0};

    bool Matches(const Label& label, Vec2 size) const {
        return text == label.text && room == size && fontSize == label.fontSize && minFontSize == label.minFontSize &&
               autoSize == label.autoSize && wrap == label.wrap && align == label.align;
    }
};

Label::Label() : cache(std::make_unique<Cache>()) {}

Label::~Label() = default;

const TextLayout& Label::Fitted() const {
    const Vec2 room = Frame().Size();
    if (cache->Matches(*this, room)) return cache->layout;
    cache->text = text;
    cache->room = room;
    cache->fontSize = fontSize;
    cache->minFontSize = minFontSize;
    cache->autoSize = autoSize;
    cache->wrap = wrap;
    cache->align = align;

    // Zero stands for no wrapping, so a wrapped label in an empty rectangle gets a width of 1
    // instead.
    const float wrapWidth = wrap ? std::max(room.x, 1.0f) : 0;
    float size = fontSize;
    TextLayout layout = LayOutText(text, size, wrapWidth, align);
    // One line shrinks in proportion; wrapped lines may break differently at each size, so they step down.
    for (int step = 0; autoSize && step < 40 && size > minFontSize; ++step) {
        const Vec2 over = layout.size / glm::max(room, Vec2(1));
        const float worst = std::max(over.x, over.y);
        if (worst <= 1.001f) break;
        // At 1.5 times too large, one line goes from 48 straight to 32. Wrapped text goes to about
        // 39, since a smaller size shortens the lines and reduces their number too; it loses at
        // least 5% a step unless minFontSize stops it.
        size = std::max(minFontSize, wrap ? size * std::min(0.95f, 1 / std::sqrt(worst)) : size / worst);
        layout = LayOutText(text, size, wrapWidth, align);
    }
    cache->layout = std::move(layout);
    return cache->layout;
}

float Label::FittedFontSize() const { return Fitted().fontSize; }

Vec2 Label::PreferredSize() const {
    // Without wrapping the width is left out of the key, so resizing the rectangle doesn't cause a
    // new measurement.
    const Vec2 key(fontSize, wrap ? std::max(Frame().Size().x, 1.0f) : 0);
    if (cache->preferredText != text || cache->preferredFor != key) {
        cache->preferredText = text;
        cache->preferredFor = key;
        cache->preferred = LayOutText(text, key.x, key.y, align).size;
    }
    return cache->preferred;
}

std::string Label::PlainText() const { return StripTags(text); }

void Label::Paint(UiPainter& painter) {
    const TextLayout& layout = Fitted();
    const Rect rect = Frame().LocalRect();
    // Y points up and the layout hangs down from this corner, so Middle and Bottom add the text's
    // height.
    Vec2 topLeft;
    switch (align) {
        case TextAlign::Left: topLeft.x = rect.min.x; break;
        case TextAlign::Center: topLeft.x = rect.Center().x - layout.size.x / 2; break;
        case TextAlign::Right: topLeft.x = rect.max.x - layout.size.x; break;
    }
    switch (verticalAlign) {
        case TextVerticalAlign::Top: topLeft.y = rect.max.y; break;
        case TextVerticalAlign::Middle: topLeft.y = rect.Center().y + layout.size.y / 2; break;
        case TextVerticalAlign::Bottom: topLeft.y = rect.min.y + layout.size.y; break;
    }
    Color shade = color * tint;
    if (grey) {
        const float lightness = 0.3f * shade.r + 0.59f * shade.g + 0.11f * shade.b;
        shade = {lightness, lightness, lightness, shade.a};
    }
    PaintText(painter, layout, topLeft, shade, outline, gradient, rect.max.y, rect.min.y, ScaleOf(painter.transform));
}
