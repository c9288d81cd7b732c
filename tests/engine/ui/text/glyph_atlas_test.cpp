/*
 * Checks that an atlas keeps its glyphs in place while it grows, that its two version numbers rise
 * only for real changes, and that a full atlas throws. Each test packs letters of one font into an
 * atlas of its own, so the starting size and contents are known. Glyph() both finds and adds, so
 * the order of the calls decides which letters are new to the atlas.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/ui/text/font_library.h"

namespace engine {
namespace {

std::vector<uint8_t> Copy(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    std::vector<uint8_t> pixels;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) pixels.push_back(atlas.Pixel(x, y));
    }
    return pixels;
}

// Edges are half open: a glyph at x 0 of width 4 and one at x 4 touch, but 4 < 4 is false, so they
// do not overlap.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlas, GrowsWithoutLosingEarlierGlyphs) {
    FontLibrary library;
    const Font& font = library.Find("Quicksand Bold");
    GlyphAtlas atlas(64, 64);
    const AtlasGlyph first = atlas.Glyph(font, font.GlyphIndex(U'Q'));
    const std::vector<uint8_t> firstPixels = Copy(atlas, first);
    const uint64_t sizeVersion = atlas.SizeVersion();

    std::vector<AtlasGlyph> placed{first};
    for (char32_t c = U'a'; c <= U'z'; ++c) placed.push_back(atlas.Glyph(font, font.GlyphIndex(c)));
    // At least four times the starting area, as 128 x 128 is, so the letters must have made it
    // grow.
    EXPECT_GE(atlas.Width() * atlas.Height(), 4 * 64 * 64);
    EXPECT_GT(atlas.SizeVersion(), sizeVersion);
    EXPECT_EQ(atlas.Pixels().size(), static_cast<size_t>(atlas.Width() * atlas.Height()));

    const AtlasGlyph again = atlas.Glyph(font, font.GlyphIndex(U'Q'));
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(Copy(atlas, again), firstPixels);
    // These are copies taken while the atlas grew; checking them against each other and the final
    // size shows that they still hold.
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(placed[i].IsEmpty());
        EXPECT_LE(placed[i].x + placed[i].width, atlas.Width());
        EXPECT_LE(placed[i].y + placed[i].height, atlas.Height());
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed[i], placed[j])) << j;
    }
}

TEST(GlyphAtlas, ChangesItsVersionOnlyWhenAPixelChanges) {
    FontLibrary library;
    const Font& font = library.Find("Quicksand Bold");
    GlyphAtlas atlas(512, 512);
    atlas.Glyph(font, font.GlyphIndex(U'a'));
    const uint64_t version = atlas.Version();

    // Neither call may write a pixel: the a is packed already and a space has none.
    atlas.Glyph(font, font.GlyphIndex(U'a'));
    atlas.Glyph(font, font.GlyphIndex(U' '));
    EXPECT_EQ(atlas.Version(), version);
    EXPECT_TRUE(atlas.Glyph(font, font.GlyphIndex(U' ')).IsEmpty());

    atlas.Glyph(font, font.GlyphIndex(U'b'));
    EXPECT_GT(atlas.Version(), version);

    GlyphAtlas small(32, 32);
    const uint64_t sizeVersion = small.SizeVersion();
    small.Glyph(font, font.GlyphIndex(U'W'));
    EXPECT_GT(small.SizeVersion(), sizeVersion) << "a glyph larger than the atlas grows it";
}

TEST(GlyphAtlas, FullAtlasIsAnError) {
    FontLibrary library;
    const Font& font = library.Find("Quicksand Bold");
    // The third argument caps each side; the capitals must need more than 128 x 128, or nothing
    // throws.
    GlyphAtlas atlas(64, 64, 128);
    EXPECT_THROW(
        {
            for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.Glyph(font, font.GlyphIndex(c));
        },
        std::length_error);
    EXPECT_LE(atlas.Width(), 128);
    EXPECT_LE(atlas.Height(), 128);
}

}  // namespace
}  // namespace engine
