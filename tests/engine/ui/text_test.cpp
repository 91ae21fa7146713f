/*
 * Checks text measurement, line breaking, automatic font sizing and inline tags, largely by
 * comparing one measurement with another, so that few expectations depend on the font's real glyph
 * widths. Width calls LayOutText directly, while AddText puts a Label in a sized box for the tests
 * that need FittedFontSize or PlainText. Where both are used, the size a label reports is fed back
 * into the layout to see that the text really fits.
 */
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_test.h"

namespace {

class TextTest : public UiTest {
protected:
    Label& AddText(std::string text, Vec2 size, float fontSize = 48) {
        Label& label = AddBox(root, "Label", {0, 0}, size).object->Add<Label>();
        label.text = std::move(text);
        label.fontSize = fontSize;
        return label;
    }

    static float Width(std::string_view text, float size = 48) {
        // A line width of 0 sets no limit, so this is the natural width of the text, broken only
        // at its own newlines.
        return LayOutText(text, size, 0, TextAlign::Left).size.x;
    }
};

TEST_F(TextTest, TextMeasuresInProportionToItsSizeAndBreaksItsLines) {
    EXPECT_GT(Width("WWW"), Width("iii"));
    EXPECT_NEAR(Width("LEVEL 3 CLEARED!", 96), 2 * Width("LEVEL 3 CLEARED!", 48), 0.01f);
    EXPECT_NEAR(Width("AB  "), Width("AB"), 0.01f);  // trailing spaces take no room

    const TextLayout two = LayOutText("ONE\nTWO", 48, 0, TextAlign::Left);
    const TextLayout one = LayOutText("ONE", 48, 0, TextAlign::Left);
    EXPECT_EQ(two.lineCount, 2);
    // The factor is 1.8 and not 2 so that the line spacing may be a little tighter than the height
    // of a single line.
    EXPECT_GT(two.size.y, 1.8f * one.size.y);

    const std::string sentence = "Merge two of a kind to forge a stronger weapon for the hero";
    const TextLayout wrapped = LayOutText(sentence, 48, 500, TextAlign::Center);
    EXPECT_GE(wrapped.lineCount, 3);
    // With a line width given, the reported width is that width, not the width of the longest
    // line.
    EXPECT_EQ(wrapped.size.x, 500);
    for (const TextLayout::Glyph& glyph : wrapped.glyphs) {
        EXPECT_GE(glyph.origin.x, -0.01f);
        // The glyph's own advance is measured by laying it out alone. The cast to char loses
        // nothing, because the sentence is plain ASCII.
        EXPECT_LE(glyph.origin.x + Width(std::string(1, static_cast<char>(glyph.code))), 500.01f);
    }
    // A word longer than the line has a line of its own.
    EXPECT_EQ(LayOutText("A SUPERCALIFRAGILISTIC B", 48, 200, TextAlign::Left).lineCount, 3);
}

TEST_F(TextTest, AutoSizeShrinksTextUntilItFitsButNotBelowTheLeast) {
    Label& fits = AddText("PLAY", {400, 100});
    EXPECT_EQ(fits.FittedFontSize(), 48);

    Label& line = AddText("A CAPTION FAR TOO LONG FOR ITS BOX", {400, 100});
    EXPECT_LT(line.FittedFontSize(), 48);
    EXPECT_LE(Width(line.text, line.FittedFontSize()), 400.5f);
    // 380 of 400 units means that at least 95% of the box is used.
    EXPECT_GT(Width(line.text, line.FittedFontSize()), 380);  // and no smaller than it must be

    Label& paragraph =
        AddText("Every stage brings tougher enemies, so keep merging and upgrading your weapons.", {500, 150});
    paragraph.wrap = true;
    const TextLayout fitted = LayOutText(paragraph.text, paragraph.FittedFontSize(), 500, TextAlign::Center);
    EXPECT_LT(paragraph.FittedFontSize(), 48);
    EXPECT_LE(fitted.size.y, 150.5f);
    EXPECT_LE(fitted.size.x, 500.5f);

    // The least size wins over fitting: the answer stops at 40 even if the line is still too wide
    // for its box.
    line.minFontSize = 40;
    EXPECT_EQ(line.FittedFontSize(), 40);
    line.autoSize = false;
    EXPECT_EQ(line.FittedFontSize(), 48);
    // It follows a change of text or room without being told.
    line.autoSize = true;
    line.minFontSize = 10;
    // 4000 units is far more than the line needs, yet the answer stays at 48: fontSize is the
    // upper limit, and text is not enlarged to fill its box.
    line.Frame().SetSize({4000, 100});
    EXPECT_EQ(line.FittedFontSize(), 48);
}

TEST_F(TextTest, TagsColourSpaceAndPlaceSpritesButAreNotRead) {
    Label& label = AddText("<color=#ff0000>250</color> <sprite=0>\nx<mspace=0.5em>11</mspace>", {600, 200});
    // The sprite leaves nothing in the plain text, but the space before it and the newline after
    // it stay.
    EXPECT_EQ(label.PlainText(), "250 \nx11");
    EXPECT_EQ(StripTags("<b>bold</b> <sprite=99>"), "<b>bold</b> <sprite=99>");  // unknown tags are shown

    const TextLayout layout = LayOutText(label.text, 48, 0, TextAlign::Left);
    ASSERT_EQ(layout.sprites.size(), 1u);
    EXPECT_EQ(layout.sprites[0].sprite.Name(), "icons/money");
    EXPECT_EQ(layout.glyphs[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(layout.glyphs.back().color, kWhite);
    // Glyph indices count drawn characters and not tags, so glyph 2 is the 0 of 250.
    EXPECT_GT(layout.sprites[0].rect.min.x, layout.glyphs[2].origin.x);
    // "250 " alone measures without its trailing space; with a sprite after it the space counts as
    // well.
    EXPECT_GT(Width("250 <sprite=1>"), Width("250 ") + 40);
    EXPECT_EQ(LayOutText("<sprite=1>", 48, 0, TextAlign::Left).sprites[0].sprite.Name(), "icons/gem");

    // Fixed advances make figures line up however wide they are drawn.
    EXPECT_NEAR(Width("<mspace=0.5em>1111</mspace>"), Width("<mspace=0.5em>8888</mspace>"), 0.01f);
    // Half an em at size 48 is 24 units, so four figures take 96.
    EXPECT_NEAR(Width("<mspace=0.5em>1111</mspace>"), 4 * 24, 0.01f);
}

}  // namespace
