/*
 * Checks how fonts are found and loaded, how shaping applies kerning, and what the rendered
 * distance field of a glyph holds. FontLibrary with no arguments looks through the installed
 * fonts, so the tests need Quicksand and Droid Sans Fallback on the machine, while a library given
 * a folder finds fonts by name in that folder alone. Tests that need an exact set of fonts
 * therefore fill a TempFolder, copying the installed font into it where a real one is wanted.
 */
#include "engine/ui/text/font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/log/log.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text_shaping.h"
#include "support/log_watch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempFolder {
    fs::path path;

    // Must be built inside a running test, as current_test_info() is null otherwise. The process
    // id keeps runs going at the same time apart, and the removal before the creation clears what
    // an earlier run may have left under the same name.
    TempFolder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() / fmt::format("qel_{}_{}", test->name(), ::getpid());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }

    fs::path Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

TEST(FontLibrary, FindsInstalledFontsByName) {
    // The search ignores case, and a family name alone gives its regular face.
    const struct {
        const char* asked;
        const char* name;
        const char* file;
    } cases[] = {
        {"Quicksand Bold", "Quicksand Bold", "Quicksand-Bold.ttf"},
        {"quicksand BOLD", "Quicksand Bold", "Quicksand-Bold.ttf"},
        {"Quicksand", "Quicksand Regular", "Quicksand-Regular.ttf"},
        {FontLibrary::kFallbackFont.data(), "Droid Sans Fallback Regular", "DroidSansFallbackFull.ttf"},
    };
    FontLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Font& font = library.Find(c.asked);
        EXPECT_EQ(font.Name(), c.name);
        EXPECT_EQ(font.File().filename(), c.file);
        EXPECT_EQ(&library.Find(c.asked), &font);
        EXPECT_GT(font.Ascender(), 0.0f);
        EXPECT_LT(font.Descender(), 0.0f);
        EXPECT_GE(font.LineHeight(), font.Ascender() - font.Descender());
    }
    const auto chain = library.Chain(FontLibrary::kGameFont);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->Name(), "Quicksand Bold");
    EXPECT_EQ(chain[1]->Name(), "Droid Sans Fallback Regular");
}

TEST(FontLibrary, MissingOrDamagedFontIsAnErrorNamingIt) {
    TempFolder folder;
    const struct {
        const char* name;
        fs::path file;
    } cases[] = {
        {"missing", folder.path / "absent.ttf"},
        {"not a font", folder.Write("noise.ttf", std::string(4096, '\x5A'))},
        {"empty", folder.Write("empty.ttf", "")},
        {"a folder", folder.path},
    };
    FontLibrary library({folder.path});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            library.Load(c.file);
            // Reached when Load returns instead of throwing; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const FontError& error) {
            EXPECT_EQ(error.File(), c.file);
            EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos) << error.what();
        }
    }
    try {
        // The library was given the folder alone, so a Quicksand Bold installed on the machine
        // must not be found here. The error has to carry the name that was asked for.
        library.Find("Quicksand Bold");
        ADD_FAILURE() << "found a font the folder does not have";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find("Quicksand Bold"), std::string::npos) << error.what();
    }
}

TEST(FontLibrary, DiscoverySkipsDamagedFilesWithAWarning) {
    TempFolder folder;
    const fs::path original = FontLibrary().Find("Quicksand Bold").File();
    fs::create_directories(folder.path / "deeper");
    // A real font under another file name in a subfolder. It must still be found as Quicksand
    // Bold, so the name has to come from the font's own data and the search has to go into
    // subfolders.
    fs::copy_file(original, folder.path / "deeper" / "game.ttf");
    const fs::path broken = folder.Write("broken.otf", "OTTO and then nothing");
    folder.Write("notes.txt", "not looked at");

    // The watch starts before the library is built, so a warning from the constructor or from
    // Names() is caught. Its lines are moved out before the watch is destroyed.
    auto log = std::make_unique<testing_support::LogWatch>();
    FontLibrary library({folder.path});
    const auto names = library.Names();
    const std::vector<LogLine> lines = std::move(log->lines);
    log.reset();

    EXPECT_EQ(names, std::vector<std::string>{"Quicksand Bold"});
    EXPECT_EQ(library.Find("Quicksand Bold").File(), folder.path / "deeper" / "game.ttf");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(broken.string()), std::string::npos) << lines[0].text;
}

// The game's font keeps its kerning in its positioning table, which only shaping reads. It is loaded from a
// folder of its own, so no other installed font can stand in for it.
TEST(Font, TheGameFontKernsByItsOwnTables) {
    TempFolder folder;
    fs::copy_file(FontLibrary().Find(FontLibrary::kGameFont).File(), folder.path / "game.ttf");
    FontLibrary library({folder.path});
    ASSERT_EQ(library.Names(), std::vector<std::string>{"Quicksand Bold"});
    const Font& font = library.Find(FontLibrary::kGameFont);
    const std::vector<const Font*> fonts{&font};
    const float size = 100;
    TextSettings settings;
    settings.fontSize = size;
    settings.wrap = false;
    // Measures text at size 100 in an empty rectangle; wrapping is off so that the zero width does
    // not break lines.
    const auto width = [&](std::string_view text) {
        return LayoutText(text, fonts, library.Atlas(), settings, {0, 0, 0, 0}).bounds.width;
    };
    for (const char* pair : {"AV", "To", "LT"}) {
        SCOPED_TRACE(pair);
        const std::string text(pair);
        const float apart = width(text.substr(0, 1)) + width(text.substr(1, 1));
        const ShapedText shaped = ShapeText(text, fonts);
        ASSERT_EQ(shaped.characters.size(), 2u);
        // Advances are in ems. If a glyph's own advance were 0.70 and the shaped one 0.64, the
        // pair at size 100 would come out 6 narrower than its letters measured one by one.
        const float own = font.Advance(shaped.characters[0].glyph);
        // Drawn closer by the pair's adjustment, and by nothing else.
        EXPECT_LT(shaped.characters[0].advance, own - 0.01f);
        EXPECT_NEAR(width(text), apart + (shaped.characters[0].advance - own) * size, 1e-2f);
        const TextLayout layout = LayoutText(shaped, library.Atlas(), settings, {0, 0, 0, 0});
        const AtlasGlyph& second = library.Atlas().Glyph(font, shaped.characters[1].glyph);
        // Taking the glyph's left offset off its quad gives the pen position, which must be the
        // first glyph's kerned advance.
        EXPECT_NEAR(layout.quads[1].positions[0].x - second.left * size, shaped.characters[0].advance * size,
                    1e-2f);
    }
    // A pair the font does not adjust keeps its advances.
    EXPECT_NEAR(width("HH"), 2 * width("H"), 1e-2f);
}

// Quicksand's I is a plain bar standing on the baseline, so its field can be checked by hand.
TEST(Font, DistanceFieldFollowsTheOutline) {
    FontLibrary library;
    const Font& font = library.Find("Quicksand Bold");
    const GlyphSdf sdf = font.RenderSdf(font.GlyphIndex(U'I'));
    ASSERT_GT(sdf.width, 2 * Font::kSdfSpread);
    ASSERT_GT(sdf.height, 2 * Font::kSdfSpread);
    const auto at = [&](int x, int y) { return static_cast<int>(sdf.pixels[y * sdf.width + x]); };

    int firstRow = -1, lastRow = -1, firstColumn = -1, lastColumn = -1;
    for (int y = 0; y < sdf.height; ++y) {
        for (int x = 0; x < sdf.width; ++x) {
            // Values above 128 count as ink. Rows are visited from the top, so the first hit fixes
            // the top row, while the columns need a minimum and a maximum across the rows.
            if (at(x, y) <= 128) continue;
            if (firstRow < 0) firstRow = y;
            lastRow = y;
            firstColumn = firstColumn < 0 ? x : std::min(firstColumn, x);
            lastColumn = std::max(lastColumn, x);
        }
    }
    // The image reaches one spread past the ink on every side.
    EXPECT_NEAR(firstRow, Font::kSdfSpread, 1);
    EXPECT_NEAR(firstColumn, Font::kSdfSpread, 1);
    EXPECT_NEAR(sdf.height - 1 - lastRow, Font::kSdfSpread, 1);
    EXPECT_NEAR(sdf.width - 1 - lastColumn, Font::kSdfSpread, 1);
    // Standing on the baseline, about three quarters of an em tall.
    EXPECT_NEAR(sdf.top - (lastRow + 1), 0, 1);
    // The field top is the height of the image's upper edge above the baseline, so the upper side
    // of row y lies at top - y.
    EXPECT_GT(sdf.top - firstRow, 0.6f * Font::kSdfSize);
    EXPECT_LT(sdf.top - firstRow, 0.8f * Font::kSdfSize);

    // Across the middle the field falls by one step per pixel outside, as EdgeValue assumes.
    const int middle = (firstRow + lastRow) / 2;
    const float step =
        GlyphAtlas::EdgeValue(0.0f, Font::kSdfSize) - GlyphAtlas::EdgeValue(1.0f, Font::kSdfSize);
    // Starts two pixels past the ink to stay clear of the edge itself, and ends early enough that
    // x + 1 stays inside the image, which reaches about one spread past the ink.
    for (int x = lastColumn + 2; x < lastColumn + Font::kSdfSpread - 1; ++x) {
        SCOPED_TRACE(x);
        EXPECT_NEAR((at(x, middle) - at(x + 1, middle)) / 255.0f, step, 0.01f);
    }
    EXPECT_LT(at(0, middle), 20);
    EXPECT_GT(at((firstColumn + lastColumn) / 2, middle), 150);
    EXPECT_TRUE(font.RenderSdf(font.GlyphIndex(U' ')).pixels.empty());
}

}  // namespace
}  // namespace engine
