/*
 * Lays out short texts with LayoutText and checks the quads, lines and bounds that come back.
 * Expected values are worked out from the font's own metrics, from the atlas or from a second
 * layout, so few of them are fixed numbers. Quad corners run lower left, upper left, upper right,
 * lower right, with y pointing up, and a quad's index is the index of its character in the decoded
 * text. Most tests go through the fixture, which shares one font library, its atlas and a chain of
 * fonts between its helpers.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/text/font_library.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Lay adds the glyphs it needs to the library's atlas, and Pen looks them up in that same atlas,
// so a bearing read after a layout belongs to the glyph that was drawn.
class TextLayoutTest : public testing::Test {
protected:
    TextLayout Lay(std::string_view text, const TextSettings& settings, const TextRect& box) {
        return LayoutText(text, chain, library.Atlas(), settings, box);
    }
    // The advance width of a line of text at a size, without wrapping.
    float Width(std::string_view text, float size) {
        TextSettings settings;
        settings.fontSize = size;
        // With wrapping on, the empty box below would break the text and the width would no longer
        // be that of one line.
        settings.wrap = false;
        return Lay(text, settings, {0, 0, 0, 0}).bounds.width;
    }
    // Where the pen stood for a quad: visible ones are offset by the glyph's bearing.
    float Pen(const GlyphQuad& quad, const Font& font, float size) {
        // A hidden quad has its corners together at the pen, so there is no bearing to take off.
        // For a visible one, left is in ems: 0.05 at size 40 moves the glyph 2 units from the pen.
        if (!quad.visible) return quad.positions[0].x;
        return quad.positions[0].x - library.Atlas().Glyph(font, font.GlyphIndex(quad.character)).left * size;
    }

    // Must stay above chain, whose initializer calls it: members are initialized in the order they
    // are declared.
    FontLibrary library;
    std::vector<const Font*> chain = library.Chain(FontLibrary::kGameFont);
};

TEST_F(TextLayoutTest, OneQuadPerCharacterWithSpacesKept) {
    TextSettings settings;
    settings.color = {1.0f, 0.5f, 0.25f, 1.0f};
    // Twelve characters: the newline is number 6, the tab 7, the u 8, and the byte that is not
    // valid UTF-8 becomes one replacement character at 10. The fixed indices at the end of the
    // test rely on this.
    const std::string text = "Go  on\n\tup\xFF!";
    const TextLayout layout = Lay(text, settings, {0, 0, 1000, 500});
    const std::u32string characters = DecodeUtf8(text);
    ASSERT_EQ(layout.quads.size(), characters.size());
    EXPECT_EQ(layout.lineCount, 2);
    float previousPen = -1.0f;
    for (size_t i = 0; i < layout.quads.size(); ++i) {
        const GlyphQuad& quad = layout.quads[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(quad.character, characters[i]);
        EXPECT_EQ(quad.color, settings.color);
        const bool blank = quad.character == U' ' || quad.character == U'\n' || quad.character == U'\t';
        EXPECT_EQ(quad.visible, !blank);
        if (blank) {
            // A blank still has a quad, shrunk to a single point, so that indices match the text.
            for (const Vector2& corner : quad.positions) EXPECT_EQ(corner, quad.positions[0]);
        } else {
            EXPECT_LT(quad.positions[0].x, quad.positions[3].x);  // lower left, lower right
            EXPECT_LT(quad.positions[0].y, quad.positions[1].y);  // lower left, upper left
            EXPECT_EQ(quad.positions[1].y, quad.positions[2].y);
            for (const Vector2& uv : quad.uvs) {
                EXPECT_GE(uv.x, 0.0f);
                EXPECT_LE(uv.x, 1.0f);
                EXPECT_GE(uv.y, 0.0f);
                EXPECT_LE(uv.y, 1.0f);
            }
            EXPECT_LT(quad.uvs[1].y, quad.uvs[0].y);  // row 0 of the atlas is the top of a glyph
        }
        // The second line starts again at the left, so the pen may drop once. Setting -1 lets its
        // first pen, at 0, pass the check below.
        if (quad.line == 1 && characters[i - 1] == U'\n') previousPen = -1.0f;
        if (quad.character != U'\n') {
            // The bearing must come from the font that drew the quad, and the replacement
            // character is taken from the second one.
            const Font& font = quad.character == kReplacementCharacter ? *chain[1] : *chain[0];
            const float pen = Pen(quad, font, settings.fontSize);
            EXPECT_GT(pen, previousPen);
            previousPen = pen;
        }
    }
    // The tab opens the second line. The check below gets a space's width as "a b" less "ab", and
    // its 36 has to equal the default font size, since the settings leave the size alone.
    EXPECT_EQ(layout.quads[7].line, 1);
    EXPECT_EQ(layout.quads[10].character, kReplacementCharacter);
    // A tab is four spaces wide.
    EXPECT_NEAR(Pen(layout.quads[8], *chain[0], 36) - Pen(layout.quads[7], *chain[0], 36),
                4 * Width("a b", 36) - 4 * Width("ab", 36), 0.01f);
}

TEST_F(TextLayoutTest, FallsBackToTheSecondFontPerCharacter) {
    // Without these two the test would prove nothing: the character has to be missing from the
    // first font and present in the second.
    ASSERT_FALSE(chain[0]->HasGlyph(U'中'));
    ASSERT_TRUE(chain[1]->HasGlyph(U'中'));
    TextSettings settings;
    settings.fontSize = 50;
    const TextLayout layout = Lay("A中B", settings, {0, 0, 1000, 500});
    ASSERT_EQ(layout.quads.size(), 3u);
    const struct {
        int quad;
        const Font* font;
        char32_t character;
    } cases[] = {{0, chain[0], U'A'}, {1, chain[1], U'中'}, {2, chain[0], U'B'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quad);
        const GlyphQuad& quad = layout.quads[c.quad];
        const AtlasGlyph& glyph = library.Atlas().Glyph(*c.font, c.font->GlyphIndex(c.character));
        EXPECT_TRUE(quad.visible);
        // Corner 1 is the upper left and corner 3 the lower right. Atlas rows count downwards, so
        // the upper left takes the glyph's own x and y, and the lower right adds its width and
        // height.
        EXPECT_EQ(quad.uvs[1], library.Atlas().Uv(glyph.x, glyph.y));
        EXPECT_EQ(quad.uvs[3], library.Atlas().Uv(glyph.x + glyph.width, glyph.y + glyph.height));
        EXPECT_NEAR(quad.positions[3].x - quad.positions[0].x, glyph.emWidth * 50, 1e-3f);
    }
    // The pen moves on by the advance of the font that drew the character, not by that of the
    // first font in the chain.
    EXPECT_NEAR(Pen(layout.quads[2], *chain[0], 50) - Pen(layout.quads[1], *chain[1], 50),
                chain[1]->Advance(chain[1]->GlyphIndex(U'中')) * 50, 1e-3f);
}

TEST_F(TextLayoutTest, WrapsInsideTheWidth) {
    const float size = 30;
    // In the first case the box holds "one two", so "three" moves down and the space before it
    // stays behind: eight 0s, then five 1s. A word wider than the box is broken between letters,
    // Chinese may break between characters, and a newline belongs to the line it ends.
    const struct {
        const char* text;
        const char* fits;   // the box is as wide as this
        const char* lines;  // each character's line
    } cases[] = {
        {"one two three", "one two", "0000000011111"},
        {"one two three", "three", "0000111122222"},
        {"abcdef", "abc", "000111"},
        {"中文字体", "中文", "0011"},
        {"文abc", "文ab", "0111"},
        {"a\nb\n", "a", "0011"},
        {"no wrap here", "no wrap here", "000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings settings;
        settings.fontSize = size;
        const TextRect box{0, 0, Width(c.fits, size), 1000};
        const TextLayout layout = Lay(c.text, settings, box);
        // The digits are counted, not the text's bytes: four Chinese characters take twelve bytes
        // but make four quads.
        ASSERT_EQ(layout.quads.size(), strlen(c.lines));
        std::string lines;
        for (const GlyphQuad& quad : layout.quads) lines += static_cast<char>('0' + quad.line);
        EXPECT_EQ(lines, c.lines);
        // A space left at the end of a wrapped line must not count towards the width: "one two "
        // with its space is wider than this box.
        EXPECT_LE(layout.bounds.width, box.width + 1e-3f);
    }
    TextSettings settings;
    settings.fontSize = size;
    EXPECT_EQ(Lay("a\nb\n", settings, {0, 0, 100, 1000}).lineCount, 3);  // the caret's empty line
    settings.wrap = false;
    // With wrapping off, even a box 10 units wide leaves the text on one line.
    EXPECT_EQ(Lay("one two three", settings, {0, 0, 10, 1000}).lineCount, 1);
}

TEST_F(TextLayoutTest, NineAnchorsPlaceTheBounds) {
    const TextRect box{100, 200, 400, 300};
    const float centreX = box.x + box.width / 2, centreY = box.y + box.height / 2;
    // The anchors run row by row from the upper left: 5 % 3 = 2 is the right column and 5 / 3 = 1
    // the middle row.
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE(anchor);
        TextSettings settings;
        settings.anchor = static_cast<TextAnchor>(anchor);
        const TextLayout layout = Lay("Hi\nthere you", settings, box);
        const TextRect& b = layout.bounds;
        // Two lines take one line height from baseline to baseline, plus the ascent above the
        // first and the descent below the last. The descender is subtracted, so it is negative
        // below the baseline. 36 is the default size.
        EXPECT_NEAR(b.height, (chain[0]->LineHeight() + chain[0]->Ascender() - chain[0]->Descender()) * 36,
                    1e-2f);
        const float x[] = {box.x, centreX - b.width / 2, box.Right() - b.width};
        const float y[] = {box.Top() - b.height, centreY - b.height / 2, box.y};
        EXPECT_NEAR(b.x, x[anchor % 3], 1e-2f);
        EXPECT_NEAR(b.y, y[anchor / 3], 1e-2f);
        // Each line is aligned by itself: the short first line starts where its own width says.
        const float hiWidth = Width("Hi", 36);
        const float hiStart[] = {box.x, centreX - hiWidth / 2, box.Right() - hiWidth};
        EXPECT_NEAR(Pen(layout.quads[0], *chain[0], 36), hiStart[anchor % 3], 1e-2f);
    }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const TextRect box{0, 0, 300, 120};
    // "Hi" still fits at the largest size. Twelve lines in a height of 120 leave 10 units for
    // each, and the answer expected is the smallest size. The other two must land between the
    // limits.
    const struct {
        const char* text;
        float expected;  // 0: somewhere strictly between the limits
    } cases[] = {{"Hi", 72},
                 {"The quick brown fox jumps over the lazy dog", 0},
                 {"Unbreakablewordthatistoolong", 0},
                 {"One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine\nTen\nEleven\nTwelve", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings settings;
        settings.bestFit = true;
        settings.minSize = 8;
        settings.maxSize = 72;
        const TextLayout fitted = Lay(c.text, settings, box);
        if (c.expected > 0) {
            EXPECT_EQ(fitted.fontSize, c.expected);
            continue;
        }
        EXPECT_GT(fitted.fontSize, 8);
        EXPECT_LT(fitted.fontSize, 72);
        EXPECT_LE(fitted.bounds.width, box.width + 1e-2f);
        EXPECT_LE(fitted.bounds.height, box.height + 1e-2f);
        // Half a pixel larger no longer fits: too tall, too wide or a word broken.
        settings.bestFit = false;
        settings.fontSize = fitted.fontSize + 0.5f;
        const TextLayout larger = Lay(c.text, settings, box);
        // Only the text without spaces can count as broken: it is a single word, so a second line
        // means that it was split.
        const bool wordBroken =
            std::string_view(c.text).find(' ') == std::string_view::npos && larger.lineCount > 1;
        EXPECT_TRUE(larger.bounds.height > box.height || larger.bounds.width > box.width || wordBroken);
    }
}

TEST_F(TextLayoutTest, TruncateHidesLinesThatDoNotFitWhole) {
    const std::string text = "one\ntwo\nthree\nfour\nfive";
    const float lineHeight = chain[0]->LineHeight() * 36;
    // The first line takes ascent plus descent and the second one more line height. The half line
    // height left over is too little for a third, so two of the five lines fit.
    const TextRect box{0, 0, 500, (chain[0]->Ascender() - chain[0]->Descender()) * 36 + lineHeight * 1.5f};
    TextSettings settings;
    settings.overflow = TextOverflow::Truncate;
    const TextLayout cut = Lay(text, settings, box);
    EXPECT_EQ(cut.lineCount, 2);
    EXPECT_TRUE(cut.truncated);
    ASSERT_EQ(cut.quads.size(), text.size());
    for (const GlyphQuad& quad : cut.quads) {
        // Cut characters keep their quads and are only hidden; a newline is hidden on any line.
        const bool shown = quad.line < 2 && quad.character != U'\n';
        EXPECT_EQ(quad.visible, shown) << static_cast<char>(quad.character);
    }
    EXPECT_GE(cut.bounds.y, box.y);

    settings.overflow = TextOverflow::Overflow;
    const TextLayout spilled = Lay(text, settings, box);
    EXPECT_EQ(spilled.lineCount, 5);
    EXPECT_FALSE(spilled.truncated);
    // Five lines need four line heights beyond the first line and the box has room for 1.5, so the
    // text runs past the lower edge.
    EXPECT_LT(spilled.bounds.y, box.y);
    EXPECT_TRUE(spilled.quads.back().visible);
}

TEST_F(TextLayoutTest, SpacingMovesPensAndBaselines) {
    const float size = 40;
    TextSettings plain;
    plain.fontSize = size;
    TextSettings spaced = plain;
    spaced.characterSpacing = 0.25f;
    spaced.lineSpacing = 2.0f;
    const TextLayout a = Lay("ab\nc", plain, {0, 0, 500, 500});
    const TextLayout b = Lay("ab\nc", spaced, {0, 0, 500, 500});
    const Font& font = *chain[0];
    // Character spacing is in ems: 0.25 at size 40 moves the second letter by 10 units.
    EXPECT_NEAR(Pen(b.quads[1], font, size) - Pen(a.quads[1], font, size), 0.25f * size, 1e-3f);
    // Quads 0 and 3 are the a and the c, one on each line. Their lower edges stand in for the
    // baselines, which works because both letters reach equally far below them; a letter such as g
    // would spoil the difference.
    const float baselineA = a.quads[0].positions[0].y - a.quads[3].positions[0].y;
    const float baselineB = b.quads[0].positions[0].y - b.quads[3].positions[0].y;
    EXPECT_NEAR(baselineA, font.LineHeight() * size, 1e-3f);
    EXPECT_NEAR(baselineB, 2 * font.LineHeight() * size, 1e-3f);
    // The wider line, "ab", has one gap between its letters.
    EXPECT_NEAR(b.bounds.width - a.bounds.width, 0.25f * size, 1e-3f);  // none after the last character
}

TEST_F(TextLayoutTest, LinesEndWhereTheirLanguageLetsThem) {
    // Japanese never starts a line with its closing marks; English breaks only after its spaces.
    const std::string japanese =
        "ドラッグで操作、離してかみつく。まっすぐ飛んで加速！「ゴー！」と言ったら、指を離して色を変えよう。";
    const std::string english = "Drag to steer, then let go to bite: the apple is yours once you reach it.";
    const std::u32string mustNotStart = U"。、！」";
    const float size = 30;
    const struct {
        const std::string& text;
        float fromEms;  // the narrowest box tried: it holds the longest piece that may not break, 「ゴー！」
                        // or "steer,"
    } cases[] = {{japanese, 5.5f}, {english, Width("steer,", size) / size}};
    for (const auto& c : cases) {
        const std::u32string characters = DecodeUtf8(c.text);
        // From 5.5 ems the Japanese text is tried in 26 boxes, 165 to 352.5 units wide, so that
        // line ends fall on many different characters. A narrower start would force a break inside
        // a piece that must stay whole.
        for (float ems = c.fromEms; ems < 12.0f; ems += 0.25f) {
            SCOPED_TRACE(fmt::format("{} ems: {}", ems, c.text));
            TextSettings settings;
            settings.fontSize = size;
            const TextRect box{0, 0, ems * size, 2000};
            const TextLayout layout = Lay(c.text, settings, box);
            ASSERT_EQ(layout.quads.size(), characters.size());
            EXPECT_GT(layout.lineCount, 1);
            EXPECT_LE(layout.bounds.width, box.width + 0.05f);
            for (size_t i = 1; i < characters.size(); ++i) {
                // Only a character whose line differs from that of the one before it starts a
                // line.
                if (layout.quads[i].line == layout.quads[i - 1].line) continue;
                EXPECT_EQ(mustNotStart.find(characters[i]), std::u32string::npos) << "line starts at " << i;
                // Japanese may break between most characters, so only the English text must have a
                // space before each new line.
                if (c.text == english) {
                    EXPECT_EQ(characters[i - 1], U' ') << "word broken at " << i;
                }
            }
        }
    }
}

TEST_F(TextLayoutTest, LigaturesAndComposedLettersKeepAQuadForEachCharacter) {
    // The font draws f and i as one glyph, and an e with a combining accent as its é: the first character
    // shows the glyph, the second keeps its quad, hidden, so that each character is still found by its
    // index; the text is as wide as with the single character that stands for both.
    const struct {
        const char* pair;
        const char* single;
    } cases[] = {{"fix", "\uFB01x"}, {"e\u0301x", "\u00E9x"}};
    TextSettings settings;
    settings.fontSize = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.single);
        const TextLayout pair = Lay(c.pair, settings, {0, 0, 1000, 500});
        const TextLayout single = Lay(c.single, settings, {0, 0, 1000, 500});
        ASSERT_EQ(pair.quads.size(), 3u);
        EXPECT_TRUE(pair.quads[0].visible);
        EXPECT_FALSE(pair.quads[1].visible);
        EXPECT_TRUE(pair.quads[2].visible);
        // Equal texture coordinates show that both texts drew the very same glyph from the atlas.
        EXPECT_EQ(pair.quads[0].uvs, single.quads[0].uvs);
        // The x is the third character of the pair but the second of the single text, hence 2
        // against 1. Its equal position shows that the hidden quad takes no width.
        EXPECT_EQ(pair.quads[2].positions, single.quads[1].positions);
        EXPECT_NEAR(pair.bounds.width, single.bounds.width, 1e-3f);
    }
}

TEST_F(TextLayoutTest, UvsHoldWhenTheAtlasGrowsDuringLayout) {
    // The library's own atlas may already hold these glyphs, so a small new one makes sure that
    // growth happens within this single call.
    GlyphAtlas atlas(64, 64);
    TextSettings settings;
    const TextLayout layout =
        LayoutText("Wide atlas growth: ABCDEFGHIJ 中文", chain, atlas, settings, {0, 0, 2000, 500});
    EXPECT_GT(atlas.Width(), 64);
    // The layout has to report the final size, for its coordinates are fractions of it.
    EXPECT_EQ(layout.atlasSize, (Vector2Int{atlas.Width(), atlas.Height()}));
    for (const GlyphQuad& quad : layout.quads) {
        if (!quad.visible) continue;
        SCOPED_TRACE(static_cast<uint32_t>(quad.character));
        const Font& font = chain[0]->HasGlyph(quad.character) ? *chain[0] : *chain[1];
        // Each glyph is packed by now, so this lookup does not change the atlas. A coordinate
        // worked out before the growth would differ: x 32 is 0.5 of a width of 64 but 0.25 of 128.
        const AtlasGlyph& glyph = atlas.Glyph(font, font.GlyphIndex(quad.character));
        EXPECT_EQ(quad.uvs[1], atlas.Uv(glyph.x, glyph.y));
        EXPECT_EQ(quad.uvs[3], atlas.Uv(glyph.x + glyph.width, glyph.y + glyph.height));
    }
}

}  // namespace
}  // namespace engine
