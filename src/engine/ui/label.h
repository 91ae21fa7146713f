// Outlined text on a canvas. It understands line breaks, <sprite=0> (money), <sprite=1> (gems), <sprite=icons/key>,
// <color=#rrggbb>...</color> and <mspace=0.5em>...</mspace>.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

struct TextLayout;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

inline constexpr Color kTextOutline = Color::Hex(0x141a3a);

class Label : public Graphic {
public:
    Label();
    ~Label() override;

    std::string text;
    float fontSize = 48;
    // Shrinks the text, down to minFontSize, until it fits the rectangle.
    bool autoSize = true;
    float minFontSize = 14;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    Color outline = kTextOutline;  // kClear for none

    // The size at which the text is drawn.
    float FittedFontSize() const;
    // The room that the text needs at its full size; wrapped text keeps the rectangle's width.
    Vec2 PreferredSize() const;
    // The text without its tags.
    std::string PlainText() const;

    void Paint(UiPainter& painter) override;

private:
    struct Cache;
    const TextLayout& Fitted() const;

    std::unique_ptr<Cache> cache;
};
