/*
 * Checks level content and reports mistakes at the place in the file where they stand.
 * CheckSceneLevels defers its work, then walks the scene's level list, hands each level of the
 * right type to the caller's check and reports the others. UnknownPieceList gathers piece names in
 * order of first appearance and reports them as one error. Both read the asset file again only to
 * locate the error, and fall back to a wider node when the exact one is not found.
 */
#include "core/flow/scene_level_check.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "core/flow/level_manager.h"
#include "core/levels/level_data.h"
#include "core/levels/level_data_manager.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/reflect/content_node.h"

namespace {

LevelManager* SceneLevelManager(const engine::Scene& scene) {
    for (const engine::GameObject* root : scene.Roots()) {
        if (auto* manager = root->GetComponentInChildren<LevelManager>(true)) return manager;
    }
    return nullptr;
}

// The file of `path` read again, for the place of an error in it; null when it cannot be read.
std::optional<engine::ContentNode> Reparse(engine::LoadContext& context, const std::string& path) {
    try {
        return engine::ContentNode::Parse(context.GetContent().ReadText(path), path);
    } catch (const std::exception&) {
        // A failed read costs only the position; the callers still report their error.
        return std::nullopt;
    }
}

}  // namespace

void CheckSceneLevels(engine::Component& player, const engine::TypeInfo& levelType,
                      engine::LoadContext& context, std::function<void(LevelDataBaseSO& level)> check) {
    engine::Ref<engine::Component> playerRef(&player);
    // The check runs later, so the player is held by a reference tested for null, while levelType
    // and context are captured by reference and must live until then.
    context.Defer([playerRef, &levelType, &context, check = std::move(check)] {
        if (!playerRef) return;
        const engine::Scene* scene = playerRef->GetGameObject().GetScene();
        LevelManager* manager = scene ? SceneLevelManager(*scene) : nullptr;
        if (!manager || !manager->LevelDataManager) return;
        const LevelDataManager& list = *manager->LevelDataManager;
        for (size_t i = 0; i < list.LevelData.size(); ++i) {
            LevelDataBaseSO* level = list.LevelData[i].Get();
            if (!level) continue;  // a missing level is reported by the list's own load
            if (level->GetType().IsA(levelType)) {
                check(*level);
                continue;
            }
            const std::string message =
                fmt::format("{} is a {}, but the {} of this game plays only {} levels", level->AssetPath(),
                            level->GetType().Name(), playerRef->GetType().Name(), levelType.Name());
            const auto file = Reparse(context, list.AssetPath());
            const engine::ContentNode* entries = file && file->IsMap() ? file->Find("LevelData") : nullptr;
            // The entry in the file is matched by its position in the loaded list; if the file has
            // fewer entries, the error falls on the whole file.
            if (entries && entries->IsList() && i < entries->Size()) {
                context.Error((*entries)[i], message);
            } else {
                context.Error(file ? *file : engine::ContentNode::MakeScalar(""), message);
            }
        }
    });
}

void UnknownPieceList::Add(const std::string& id, size_t lane, size_t cell) {
    auto [seen, added] = _seen.try_emplace(id, Seen{lane, cell, 0});
    // A new id starts at 0 and is counted here like a repeat, while the stored lane and cell stay
    // those of the first.
    ++seen->second.count;
    if (added) _order.push_back(id);
}

std::string UnknownPieceList::Text() const {
    std::string text;
    for (const std::string& id : _order) {
        const Seen& seen = _seen.at(id);
        // Positions are stored from 0 and shown from 1: an id seen twice, first at lane 0, cell 2,
        // reads as 2 cells, the first in lane 1, cell 3.
        const std::string first = fmt::format("lane {}, cell {}", seen.lane + 1, seen.cell + 1);
        text +=
            fmt::format("{}\"{}\" ({})", text.empty() ? "" : ", ", id,
                        seen.count > 1 ? fmt::format("{} cells, the first in {}", seen.count, first) : first);
    }
    return text;
}

std::string QuotedOnce(const std::vector<std::string>& ids) {
    std::string text;
    // The views point into ids, which outlives the set; the ids a, b, a give "a", "b".
    std::set<std::string_view> seen;
    for (const std::string& id : ids) {
        if (seen.insert(id).second) text += fmt::format("{}\"{}\"", text.empty() ? "" : ", ", id);
    }
    return text;
}

std::string UnknownPieceList::Message(std::string_view known) const {
    return fmt::format("the level names pieces that its track does not have: {}; {}", Text(), known);
}

void UnknownPieceList::Report(const LevelDataFromTextBaseSO& level, std::string_view known,
                              engine::LoadContext& context) const {
    const std::string message = Message(known);
    const auto file = Reparse(context, level.AssetPath());
    const engine::ContentNode* data = file && file->IsMap() ? file->Find("LevelDataSerializable") : nullptr;
    const engine::ContentNode* text = data && data->IsMap() ? data->Find("LevelDataAreaString") : nullptr;
    if (text) {
        context.Error(*text, message);
    } else {
        // The narrowest node found takes the error: the text, else its parent, else the file, else
        // an empty node.
        context.Error(data ? *data : file ? *file : engine::ContentNode::MakeScalar(""), message);
    }
}
