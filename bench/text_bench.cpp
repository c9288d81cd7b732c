// Laying out text as the interface does: the HUD's short labels, and a long localized paragraph wrapped in a
// panel.
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_shaping.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

// Every text of a language's interface file, joined into one paragraph.
std::string Paragraph(const std::string& language, const char* separator) {
    World world;
    std::ifstream file(world.GetContent().Root() + "/common/texts/" + language + "/interface.txt");
    std::string paragraph, line;
    while (std::getline(file, line)) {
        const size_t value = line.find(";;");
        if (line.empty() || line[0] == '#' || value == std::string::npos) continue;
        if (!paragraph.empty()) paragraph += separator;
        paragraph += line.substr(value + 2);
    }
    return paragraph;
}

// Glyphs are drawn into the atlas on their first use; every benchmark lays its text out once before timing.

// One frame of the HUD's labels laid out afresh, as after a change of language.
void TextHud(benchmark::State& state) {
    Log::SetEcho(false);
    FontLibrary library;
    const auto chain = library.Chain(FontLibrary::kGameFont);
    const std::vector<std::string> texts{"Level 12", "1250", "+5", "Tap to start", "レベル 12", "Ready? Go!"};
    TextSettings settings;
    settings.fontSize = 48;
    settings.anchor = TextAnchor::MiddleCenter;
    for (const std::string& text : texts) LayoutText(text, chain, library.Atlas(), settings, {0, 0, 400, 80});
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(LayoutText(text, chain, library.Atlas(), settings, {0, 0, 400, 80}));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(TextHud);

// A panel's worth of Japanese or French, wrapped in a phone-wide box.
void TextParagraph(benchmark::State& state) {
    Log::SetEcho(false);
    FontLibrary library;
    const auto chain = library.Chain(FontLibrary::kGameFont);
    const std::string text = state.range(0) == 0 ? Paragraph("ja", "、") : Paragraph("fr", ", ");
    TextSettings settings;
    settings.fontSize = 32;
    LayoutText(text, chain, library.Atlas(), settings, {0, 0, 480, 4000});
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutText(text, chain, library.Atlas(), settings, {0, 0, 480, 4000}));
    }
    state.SetLabel(state.range(0) == 0 ? "ja" : "fr");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(TextParagraph)->Arg(0)->Arg(1);

// The paragraph shaped once and laid out again, as a label does when only its box or size changes.
void TextRelayout(benchmark::State& state) {
    Log::SetEcho(false);
    FontLibrary library;
    const auto chain = library.Chain(FontLibrary::kGameFont);
    const ShapedText shaped =
        ShapeText(state.range(0) == 0 ? Paragraph("ja", "、") : Paragraph("fr", ", "), chain);
    TextSettings settings;
    settings.fontSize = 32;
    LayoutText(shaped, library.Atlas(), settings, {0, 0, 480, 4000});
    for (auto _ : state)
        benchmark::DoNotOptimize(LayoutText(shaped, library.Atlas(), settings, {0, 0, 480, 4000}));
    state.SetLabel(state.range(0) == 0 ? "ja" : "fr");
}
BENCHMARK(TextRelayout)->Arg(0)->Arg(1);

// The same paragraph fitted to a box by best fit, which breaks it at many sizes.
void TextBestFit(benchmark::State& state) {
    Log::SetEcho(false);
    FontLibrary library;
    const auto chain = library.Chain(FontLibrary::kGameFont);
    const std::string text = Paragraph("fr", ", ");
    TextSettings settings;
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 72;
    LayoutText(text, chain, library.Atlas(), settings, {0, 0, 480, 600});
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutText(text, chain, library.Atlas(), settings, {0, 0, 480, 600}));
    }
}
BENCHMARK(TextBestFit);

}  // namespace
