/*
 * Turns a marked-up UTF-8 string into placed glyphs and inline sprites, then draws them. Parse
 * flattens the text into a list of pieces, each carrying its own colour and spacing, so later
 * steps never look at tags. LayOutText measures those pieces, breaks them into lines and places
 * them in units from a top left corner at (0, 0), with y falling below zero. PaintText takes the
 * finished layout, shifts it to where it belongs and picks rasters for the pixel scale; it neither
 * measures nor wraps. StripTags shares the same parser, so its plain text agrees with what is laid
 * out.
 */
#include "engine/ui/text_layout.h"

#include <charconv>
#include <optional>

#include "engine/base/data.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_painter.h"

namespace {

// Inline sprites by number: money, then gems.
constexpr const char* kNumberedSprites[] = {"icons/money", "icons/gem"};
constexpr float kSpriteSize = 1.05f, kSpriteAdvance = 1.12f, kSpriteDrop = 0.16f;  // of the font size

// The kind decides which fields count: a Letter uses code, color and monospace, a Picture uses
// sprite, and a Break uses none and keeps an advance of 0.
struct Piece {
    enum class Kind { Letter, Picture, Break };
    Kind kind = Kind::Letter;
    char32_t code = 0;
    Color color = kWhite;
    Sprite sprite;
    float monospace = 0;  // a fixed advance, in ems, or 0
    float advance = 0;    // in units, once measured
};

// Moves `at` past the bytes it reads, and stops early if the text ends inside a character. The
// lead byte gives the count of bytes to follow and the top bits: e2 82 ac has two to follow, and
// 2, then 0x82, then 0x20ac builds up six bits at a time.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto byte = static_cast<unsigned char>(text[at++]);
    int extra = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : byte >= 0xc0 ? 1 : 0;
    char32_t code = extra == 0 ? byte : byte & (0x3f >> extra);
    for (; extra > 0 && at < text.size(); --extra) code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3f);
    return code;
}

std::optional<Sprite> SpriteOfTag(std::string_view value) {
    int number = -1;
    // The value is a number only if parsing consumes all of it. An empty value also ends up here,
    // with number still -1, and is refused.
    if (std::from_chars(value.data(), value.data() + value.size(), number).ptr == value.data() + value.size()) {
        if (number < 0 || number >= static_cast<int>(std::size(kNumberedSprites))) return std::nullopt;
        return Sprite(kNumberedSprites[number]);
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    try {
        return Sprite(value);
    } catch (const std::runtime_error&) {
        // A missing picture is not an error in the text: the tag is refused, and so appears as
        // written.
        return std::nullopt;
    }
}

// Reads a tag that starts at `at`; false leaves it to be shown as it stands.
bool ReadTag(std::string_view text, size_t& at, std::vector<Color>& colors, std::vector<float>& spaces,
             std::vector<Piece>& pieces) {
    const size_t end = text.find('>', at);
    if (end == std::string_view::npos) return false;
    const std::string_view tag = text.substr(at + 1, end - at - 1);
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
    if (name == "sprite") {
        const auto sprite = SpriteOfTag(value);
        if (!sprite) return false;
        pieces.push_back({.kind = Piece::Kind::Picture, .color = kWhite, .sprite = *sprite});
    } else if (name == "color") {
        const auto color = ParseColor(value.starts_with('"') ? value.substr(1, value.size() - 2) : value);
        if (!color) return false;
        colors.push_back(*color);
    } else if (name == "/color") {
        // The bottom entry is the default that Parse put there. It must stay, since Parse reads
        // back() for every letter, so a surplus closing tag is swallowed without effect.
        if (colors.size() > 1) colors.pop_back();
    } else if (name == "mspace") {
        float ems = 0;
        const std::string_view number = value.ends_with("em") ? value.substr(0, value.size() - 2) : value;
        if (std::from_chars(number.data(), number.data() + number.size(), ems).ptr != number.data() + number.size())
            return false;
        spaces.push_back(ems);
    } else if (name == "/mspace") {
        if (spaces.size() > 1) spaces.pop_back();
    } else {
        return false;
    }
    // Moved only on success. After a refusal `at` still points to the '<', which Parse then reads
    // as an ordinary letter, followed by the rest of the tag.
    at = end + 1;
    return true;
}

std::vector<Piece> Parse(std::string_view text) {
    std::vector<Piece> pieces;
    std::vector<Color> colors{kWhite};
    std::vector<float> spaces{0};
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '<' && ReadTag(text, at, colors, spaces, pieces)) continue;
        const char32_t code = NextCodePoint(text, at);
        if (code == '\r') continue;
        if (code == '\n') pieces.push_back({.kind = Piece::Kind::Break});
        else pieces.push_back({.code = code, .color = colors.back(), .monospace = spaces.back()});
    }
    return pieces;
}

bool IsSpace(const Piece& piece) { return piece.kind == Piece::Kind::Letter && piece.code == ' '; }

}  // namespace

// Pictures leave nothing behind, and code points are encoded as UTF-8 again: 0xe9 becomes c3 a9.
std::string StripTags(std::string_view text) {
    std::string plain;
    for (const Piece& piece : Parse(text)) {
        if (piece.kind == Piece::Kind::Break) plain += '\n';
        if (piece.kind != Piece::Kind::Letter) continue;
        const char32_t code = piece.code;
        if (code < 0x80) {
            plain += static_cast<char>(code);
        } else if (code < 0x800) {
            plain += static_cast<char>(0xc0 | code >> 6);
            plain += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            plain += static_cast<char>(0xe0 | code >> 12);
            plain += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            plain += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            plain += static_cast<char>(0xf0 | code >> 18);
            plain += static_cast<char>(0x80 | (code >> 12 & 0x3f));
            plain += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            plain += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    return plain;
}

TextLayout LayOutText(std::string_view text, float fontSize, float wrapWidth, TextAlign align) {
    std::vector<Piece> pieces = Parse(text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (piece.kind == Piece::Kind::Picture) piece.advance = kSpriteAdvance * fontSize;
        else if (piece.kind == Piece::Kind::Letter && piece.monospace > 0) piece.advance = piece.monospace * fontSize;
        else if (piece.kind == Piece::Kind::Letter) piece.advance = Font::Advance(piece.code) * fontSize;
        // Kerning belongs to a pair, so it goes on the left letter's advance, which the previous
        // turn has already set. A picture or break between two letters prevents it.
        if (i > 0 && piece.kind == Piece::Kind::Letter && pieces[i - 1].kind == Piece::Kind::Letter &&
            piece.monospace == 0)
            pieces[i - 1].advance += Font::Kerning(pieces[i - 1].code, piece.code) * fontSize;
    }

    // Lines as ranges of pieces. A line that runs too long breaks at its last space, which is dropped.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t start = 0;
    float width = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind == Piece::Kind::Break) {
            lines.emplace_back(start, i);
            start = i + 1;
            width = 0;
            continue;
        }
        // A wrapWidth of 0 turns wrapping off, and a space never causes a break. With every piece
        // 10 wide and a limit of 100, "one two three" overflows at the 'r', index 10. The search
        // walks back to index 8, the line becomes 0 to 7, and the width restarts at 20 for "th"
        // before the 'r' is added.
        if (wrapWidth > 0 && !IsSpace(pieces[i]) && width + pieces[i].advance > wrapWidth) {
            size_t space = i;
            while (space > start && !IsSpace(pieces[space - 1])) --space;
            // A word longer than a whole line is left whole, to run over.
            if (space > start) {
                lines.emplace_back(start, space - 1);
                start = space;
                width = 0;
                for (size_t k = start; k < i; ++k) width += pieces[k].advance;
            }
        }
        width += pieces[i].advance;
    }
    // Added even when nothing is left, so empty text still has one line and lines.size() - 1 below
    // cannot wrap round.
    lines.emplace_back(start, pieces.size());

    const Font::Metrics& metrics = Font::Lines();
    TextLayout layout;
    layout.fontSize = fontSize;
    layout.lineCount = static_cast<int>(lines.size());
    std::vector<float> widths;
    // The pair is a copy: trailing spaces are left out of the width, so they do not upset
    // alignment, but stay in the line's range.
    for (auto [first, last] : lines) {
        while (last > first && IsSpace(pieces[last - 1])) --last;
        float lineWidth = 0;
        for (size_t k = first; k < last; ++k) lineWidth += pieces[k].advance;
        widths.push_back(lineWidth);
        layout.size.x = std::max(layout.size.x, lineWidth);
    }
    // Lines align within the wrap width, or within the longest line if that is wider. At 200 wide,
    // a centred line of 120 has 80 to spare and starts at 40.
    layout.size.x = std::max(layout.size.x, wrapWidth);
    const float lineHeight = metrics.lineHeight * fontSize;
    layout.size.y = (metrics.ascent + metrics.descent) * fontSize + lineHeight * static_cast<float>(lines.size() - 1);

    for (size_t line = 0; line < lines.size(); ++line) {
        const float room = layout.size.x - widths[line];
        float x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room;
        const float baseline = -(metrics.ascent * fontSize + lineHeight * static_cast<float>(line));
        for (size_t k = lines[line].first; k < lines[line].second; ++k) {
            const Piece& piece = pieces[k];
            if (piece.kind == Piece::Kind::Picture) {
                const float side = kSpriteSize * fontSize;
                // Centred in its advance: at font size 20 the side is 21 and the advance 22.4,
                // leaving 0.7 on either side.
                const Vec2 corner(x + (piece.advance - side) / 2, baseline - kSpriteDrop * fontSize);
                layout.sprites.push_back({piece.sprite, {corner, corner + side}});
            } else if (piece.kind == Piece::Kind::Letter && piece.code != ' ') {
                float offset = 0;
                // Centres the letter in its fixed cell: a cell of 12 units and a natural advance
                // of 10 shift it by 1.
                if (piece.monospace > 0) offset = (piece.advance - Font::Advance(piece.code) * fontSize) / 2;
                layout.glyphs.push_back({piece.code, {x + offset, baseline}, piece.color});
            }
            x += piece.advance;
        }
    }
    return layout;
}

void PaintText(UiPainter& painter, const TextLayout& layout, Vec2 topLeft, Color tint, Color outline,
               const UiGradient& gradient, float top, float bottom, float pixelsPerUnit) {
    const float pixelSize = layout.fontSize * pixelsPerUnit;
    if (pixelSize < 1) return;
    // Height runs from 0 at bottom to 1 at top, so one gradient spans the whole range rather than
    // restarting on each letter.
    auto colorAt = [&](float y) {
        const float height = top > bottom ? (y - bottom) / (top - bottom) : 0;
        return GradientAt(gradient, height) * tint;
    };
    auto paint = [&](const TextLayout::Glyph& glyph, bool isOutline) {
        const Font::Raster raster = Font::Rasterise(glyph.code, pixelSize, isOutline);
        if (raster.size.x <= 0) return;
        // Uses the size that the raster reports, not the one asked for, so the letter keeps its
        // layout size if the two differ.
        const float unitsPerPixel = layout.fontSize / raster.pixelSize;
        const Vec2 corner = topLeft + glyph.origin + raster.offset * unitsPerPixel;
        const Rect rect{{corner.x, corner.y - raster.size.y * unitsPerPixel},
                        {corner.x + raster.size.x * unitsPerPixel, corner.y}};
        if (isOutline) {
            // Only the tint's alpha applies, so the outline fades with the text but keeps its own
            // colour.
            const Color color = outline * Color{1, 1, 1, tint.a};
            painter.Rectangle(rect, raster.region, {color, color});
        } else {
            painter.Rectangle(rect, raster.region,
                              {glyph.color * colorAt(rect.max.y), glyph.color * colorAt(rect.min.y)});
        }
    };
    // All outlines go down before any letter, or one letter's outline would cover its neighbour.
    if (outline.a > 0)
        for (const TextLayout::Glyph& glyph : layout.glyphs) paint(glyph, true);
    for (const TextLayout::Glyph& glyph : layout.glyphs) paint(glyph, false);
    for (const TextLayout::InlineSprite& sprite : layout.sprites) {
        const Rect rect{topLeft + sprite.rect.min, topLeft + sprite.rect.max};
        // Pictures keep their own colours and take only the fade from the tint.
        const Color color = kWhite.WithAlpha(tint.a);
        painter.Rectangle(rect, SpriteRegion(sprite.sprite), {color, color});
    }
}
