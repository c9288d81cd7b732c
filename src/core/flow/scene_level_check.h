// Checks, as a scene loads, the levels of its level list against the component that plays them.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"

namespace engine {
class Component;
class LoadContext;
class TypeInfo;
}  // namespace engine

class LevelDataBaseSO;
class LevelDataFromTextBaseSO;

// Once the scene file is built, calls `check` for each level of the list of the scene's LevelManager that is
// of `levelType` (or derives from it), and reports every other level where the list names it, since `player`
// could not play it. Does nothing for a template, or in a scene without a level manager or level list.
void CheckSceneLevels(engine::Component& player, const engine::TypeInfo& levelType,
                      engine::LoadContext& context, std::function<void(LevelDataBaseSO& level)> check);

// The cell IDs of a text level that name no piece, each once, in the order first met.
class UnknownPieceList {
public:
    // Lanes and cells count from 0.
    void Add(const std::string& id, size_t lane, size_t cell);
    bool Empty() const { return _order.empty(); }
    // `"x" (2 cells, the first in lane 1, cell 3)`, joined by ", "; lanes and cells count from 1, as a
    // designer reads them.
    std::string Text() const;
    // The error for these cells; `known` says what the cells may name.
    std::string Message(std::string_view known) const;
    // That error at `level`'s text, in its own file.
    void Report(const LevelDataFromTextBaseSO& level, std::string_view known,
                engine::LoadContext& context) const;

private:
    struct Seen {
        size_t lane;
        size_t cell;
        int count;
    };
    std::map<std::string, Seen> _seen;
    std::vector<std::string> _order;
};

// Each ID once, in double quotes, joined by ", ".
std::string QuotedOnce(const std::vector<std::string>& ids);

// Registers the check of a text-level track: each level of its scene's list must be a `LevelSO`, and its
// cells, parsed on a copy as the level manager would hand it out, must name only the track's pieces.
template <class Track, class LevelSO>
void RegisterTrackLevelCheck(std::string trackType) {
    engine::RegisterContentCheck(std::move(trackType), [](engine::Object& object, const engine::ContentNode&,
                                                          engine::LoadContext& context) {
        auto& track = static_cast<Track&>(object);
        CheckSceneLevels(track, engine::TypeOf<LevelSO>(), context,
                         [&track, &context](LevelDataBaseSO& asset) {
                             auto& level = static_cast<LevelSO&>(asset);
                             auto copy = level.LevelDataSerializable;
                             copy.RemoveTabsFromTextInputs();
                             copy.ParseLevelData();
                             const UnknownPieceList unknown = track.UnknownPieces(copy);
                             if (!unknown.Empty()) unknown.Report(level, track.KnownPieces(copy), context);
                         });
    });
}
