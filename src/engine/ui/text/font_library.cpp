/*
 * Finds fonts by name or file and keeps one loaded Font for each pair of file and face index. The
 * first lookup by name scans the folders and records only names and places; a font is loaded when
 * it is first asked for. Chain builds on Find to put the fallback fonts behind a primary one.
 */
#include "engine/ui/text/font_library.h"

#include <algorithm>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/log/log.h"
#include "engine/math/text.h"

namespace engine {
namespace {

// Judges by extension alone, in either case, so "A.TTF" passes; whether the content is a font is
// found out on opening.
bool IsFontFile(const std::filesystem::path& file) {
    const std::string extension = ToLowerAscii(file.extension().string());
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

std::vector<std::filesystem::path> FontLibrary::SystemFolders() {
    return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

Font& FontLibrary::Load(const std::filesystem::path& file) {
    // Indexing inserts an empty slot, so a failed load has to erase it again before the error goes
    // on to the caller.
    auto& slot = _fonts[{file, 0}];
    if (!slot) {
        try {
            slot = std::make_unique<Font>(file);
        } catch (...) {
            _fonts.erase({file, 0});
            throw;
        }
    }
    return *slot;
}

void FontLibrary::Discover() {
    if (_discovered) return;
    // Set before the work, so the scan runs once even if FreeType fails to start.
    _discovered = true;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    std::vector<std::filesystem::path> files;
    for (const auto& folder : _folders) {
        // The error code keeps a missing or unreadable folder from throwing; it is passed over and
        // the others are still scanned.
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && IsFontFile(it->path())) files.push_back(it->path());
        }
    }
    // Sorted, so that when two files claim one name the same one wins on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The real count is known only once a face is open. A collection of three starts at 1,
        // becomes 3 after index 0, and the loop goes on to 1 and 2.
        FT_Long faces = 1;
        for (FT_Long index = 0; index < faces; ++index) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
                Log::Warning(
                    fmt::format("font {}: not a font file, or a damaged one; skipped", file.string()));
                break;
            }
            faces = face->num_faces;
            if (face->family_name && FT_IS_SCALABLE(face)) {
                const std::string family = face->family_name;
                const std::string style = face->style_name ? face->style_name : "Regular";
                const std::string name = fmt::format("{} {}", family, style);
                // Keeps the first entry for a name and ignores later ones, which is why the order
                // of the files matters. The key is lower case; the entry keeps the spelling for
                // display.
                _entries.try_emplace(ToLowerAscii(name), Entry{file, static_cast<int>(index), name});
            }
            FT_Done_Face(face);
        }
    }
    FT_Done_FreeType(library);
}

Font& FontLibrary::Find(std::string_view name) {
    Discover();
    const std::string key = ToLowerAscii(name);
    auto found = _entries.find(key);
    // An exact name wins; otherwise these styles are tried in order. "Quicksand" looks for
    // "quicksand", then "quicksand regular", then "quicksand book", and stops at the first hit.
    for (const char* style : {" regular", " book", " roman", " medium"}) {
        if (found == _entries.end()) found = _entries.find(key + style);
    }
    if (found == _entries.end()) {
        std::string folders;
        for (const auto& folder : _folders) folders += (folders.empty() ? "" : ", ") + folder.string();
        throw FontError(std::string(name),
                        fmt::format("no installed font has this name (looked in {})", folders));
    }
    const Entry& entry = found->second;
    // The same key as in Load, so face 0 of a file already loaded under this path is shared, not
    // opened twice.
    auto& slot = _fonts[{entry.file, entry.faceIndex}];
    if (!slot) {
        try {
            slot = std::make_unique<Font>(entry.file, entry.faceIndex);
        } catch (...) {
            _fonts.erase({entry.file, entry.faceIndex});
            throw;
        }
    }
    return *slot;
}

std::vector<std::string> FontLibrary::Names() {
    Discover();
    std::vector<std::string> names;
    for (const auto& [key, entry] : _entries) names.push_back(entry.name);
    return names;
}

// The primary comes first, then the fallbacks in their order. Comparing pointers is enough to drop
// repeats, since each face has a single Font. A fallback that is not installed makes Find throw,
// and no chain is returned.
std::vector<const Font*> FontLibrary::Chain(const Font& primary) {
    std::vector<const Font*> chain{&primary};
    for (const auto& name : _fallbacks) {
        const Font* font = &Find(name);
        if (std::find(chain.begin(), chain.end(), font) == chain.end()) chain.push_back(font);
    }
    return chain;
}

}  // namespace engine
