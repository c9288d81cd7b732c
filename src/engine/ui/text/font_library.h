// The fonts installed on the system, found by name, with the fallback chain and the glyph atlas they share.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {

class FontLibrary {
public:
    // The game's type, and the face tried for every character it lacks (CJK, most of Cyrillic).
    static constexpr std::string_view kGameFont = "Quicksand Bold";
    static constexpr std::string_view kFallbackFont = "Droid Sans Fallback";

    // Searches the folders and everything below them; the system's font folders by default.
    explicit FontLibrary(std::vector<std::filesystem::path> folders = SystemFolders());
    static std::vector<std::filesystem::path> SystemFolders();

    // A font file, loaded once. Throws FontError naming the file when it is missing or not a font.
    Font& Load(const std::filesystem::path& file);
    // By family and style, ignoring case: "Quicksand Bold"; a family alone means its Regular
    // (or Book, Roman, Medium) style.
    // Throws FontError when no installed font has the name.
    Font& Find(std::string_view name);
    // Every "Family Style" found in the folders.
    std::vector<std::string> Names();

    // The primary font followed by the fallbacks, each once.
    std::vector<const Font*> Chain(const Font& primary);
    std::vector<const Font*> Chain(std::string_view name) { return Chain(Find(name)); }

    GlyphAtlas& Atlas() { return _atlas; }

private:
    struct Entry {
        std::filesystem::path file;
        int faceIndex = 0;
        std::string name;
    };

    void Discover();

    std::vector<std::filesystem::path> _folders;
    bool _discovered = false;
    std::map<std::string, Entry> _entries;  // by lower-case name
    std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<Font>> _fonts;
    std::vector<std::string> _fallbacks{std::string(kFallbackFont)};
    GlyphAtlas _atlas;
};

}  // namespace engine
