// Where the HUD ends and where a label the world draws begins, in screen pixels from the bottom left, so a
// test can tell whether the world's writing runs into the HUD.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"
#include "interface/widgets/hud_band.h"
#include "toolkit/camera/main_camera.h"

namespace testing_support {

// The lowest edge of anything the HUD shows under `root` (an overlay canvas's branch); the top of the
// screen when nothing shows.
inline float HudBottom(engine::GameObject& root, float screenHeight) {
    float bottom = screenHeight;
    // The band's own edge is where it ends; the soft fade beneath it is drawn over the view, not the HUD.
    auto inBand = [](engine::GameObject& object) {
        for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
            if (t->GetGameObject().GetComponent<HudBand>()) return true;
        return false;
    };
    // Only the bands of this branch: an end screen's banner is not the HUD.
    for (const engine::Ref<HudBand>& band : HudBand::Shown())
        for (engine::Transform* t = band ? &band->GetTransform() : nullptr; t; t = t->Parent())
            if (t == &root.GetTransform()) bottom = std::min(bottom, band->LowerEdge());
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(false)) {
        if (!image->GetGameObject().ActiveInHierarchy() || !image->IsEnabled()) continue;
        if (inBand(image->GetGameObject())) continue;
        auto* rect = image->GetGameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        for (const engine::Vector3& corner : rect->WorldCorners()) bottom = std::min(bottom, corner.y);
    }
    return bottom;
}

// The highest point on screen of a label on a world canvas, seen through `camera`.
inline float LabelTop(const engine::RectTransform& label, const engine::Camera& camera,
                      engine::Vector2Int screen) {
    float top = -std::numeric_limits<float>::infinity();
    for (const engine::Vector3& corner : label.WorldCorners())
        top = std::max(top, camera.WorldToScreenPoint(corner, screen).y);
    return top;
}

// The object at a path from one of the scene's roots, "Root/Child/Grandchild".
inline engine::GameObject& ObjectAt(std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::World::Current().FindObject(path.substr(0, slash));
    EXPECT_NE(root, nullptr) << path;
    if (slash == std::string_view::npos) return *root;
    engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    EXPECT_NE(found, nullptr) << path;
    return found->GetGameObject();
}

// Watches a label on a world canvas frame by frame while it shows: for how many frames, and how far at
// worst its top reached above the lowest edge of the HUD's branches, its band included (below zero: it
// always stayed under).
class LabelWatch {
public:
    LabelWatch(std::string_view label, std::initializer_list<std::string_view> huds)
        : _label(ObjectAt(label)) {
        for (std::string_view hud : huds) _huds.push_back(&ObjectAt(hud));
    }

    engine::GameObject& Label() { return _label; }
    // A label that has faded out where it meets the HUD's band is not seen, so it is not counted.
    void Look(engine::Vector2Int screen) {
        if (!_label.ActiveInHierarchy()) return;
        const auto* group = _label.GetComponent<engine::CanvasGroup>();
        if (group && group->Alpha() <= 0.0f) return;
        ++shownFrames;
        float hud = static_cast<float>(screen.y);
        for (engine::GameObject* branch : _huds) hud = std::min(hud, HudBottom(*branch, hud));
        const auto& rect = *_label.GetComponent<engine::RectTransform>();
        worst = std::max(worst, LabelTop(rect, *MainCamera(), screen) - hud);
    }

    int shownFrames = 0;
    float worst = -std::numeric_limits<float>::infinity();

private:
    engine::GameObject& _label;
    std::vector<engine::GameObject*> _huds;
};

// Watches every text the world draws on its canvases, those a level spawns included, frame by frame: how
// far at worst one that shows reached above the lowest edge of the HUD's branches, and which it was. A
// text shows while it has words and every canvas group above it lets some of it through.
class WorldTextWatch {
public:
    explicit WorldTextWatch(std::initializer_list<std::string_view> huds) {
        for (std::string_view hud : huds) _huds.push_back(&ObjectAt(hud));
    }

    void Look(engine::Vector2Int screen) {
        float hud = static_cast<float>(screen.y);
        for (engine::GameObject* branch : _huds) hud = std::min(hud, HudBottom(*branch, hud));
        for (engine::RichText* text : engine::FindAll<engine::RichText>()) {
            engine::GameObject& object = text->GetGameObject();
            if (!object.ActiveInHierarchy() || !text->IsEnabled() || text->GetText().empty()) continue;
            bool onWorldCanvas = false;
            float alpha = 1.0f;
            for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
                if (const auto* group = t->GetGameObject().GetComponent<engine::CanvasGroup>())
                    alpha *= group->Alpha();
                if (const auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>())
                    onWorldCanvas = onWorldCanvas || canvas->Mode() == engine::Canvas::RenderMode::World;
            }
            if (!onWorldCanvas || alpha <= 0.0f) continue;
            // Behind the camera or wholly off the screen it is not seen.
            float low = std::numeric_limits<float>::infinity(), high = -low, left = low, right = -low;
            bool inFront = true;
            for (const engine::Vector3& corner :
                 object.GetComponent<engine::RectTransform>()->WorldCorners()) {
                const engine::Vector3 p = MainCamera()->WorldToScreenPoint(corner, screen);
                inFront = inFront && p.z > 0.0f;
                low = std::min(low, p.y), high = std::max(high, p.y);
                left = std::min(left, p.x), right = std::max(right, p.x);
            }
            if (!inFront || low > screen.y || right < 0.0f || left > screen.x) continue;
            ++shownFrames;
            const float above = high - hud;
            if (above > worst) {
                worst = above;
                worstText = fmt::format("{} \"{}\"", object.Name(), text->GetText());
            }
        }
    }

    int shownFrames = 0;  // frames times texts
    float worst = -std::numeric_limits<float>::infinity();
    std::string worstText;

private:
    std::vector<engine::GameObject*> _huds;
};

// Where an interface object stands on the screen, in pixels from the bottom left, and how far its corners
// are from the camera (0 on a screen canvas); empty while it does not show: inactive, its canvas off, faded
// out, or not wholly in front of the camera.
struct ScreenBox {
    float left, bottom, right, top;
    float nearest, farthest;
};

inline std::optional<ScreenBox> ShownBox(engine::GameObject& object, engine::Vector2Int screen) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    bool onWorldCanvas = false;
    for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const auto* group = t->GetGameObject().GetComponent<engine::CanvasGroup>();
        if (group && group->Alpha() <= 0.0f) return std::nullopt;
        if (const auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>()) {
            if (!canvas->IsEnabled()) return std::nullopt;
            onWorldCanvas = onWorldCanvas || canvas->Mode() == engine::Canvas::RenderMode::World;
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    ScreenBox box{inf, inf, -inf, -inf, inf, -inf};
    for (const engine::Vector3& corner : object.GetComponent<engine::RectTransform>()->WorldCorners()) {
        const engine::Vector3 p = onWorldCanvas ? MainCamera()->WorldToScreenPoint(corner, screen)
                                                : engine::Vector3(corner.x, corner.y, 0.0f);
        if (onWorldCanvas && p.z <= 0.0f) return std::nullopt;
        box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y), box.top = std::max(box.top, p.y);
        box.nearest = std::min(box.nearest, p.z), box.farthest = std::max(box.farthest, p.z);
    }
    return box;
}

// Watches every text the world draws on its canvases against what is drawn over the world: banners on the
// screen and, on world canvases, labels nearer the camera. A shown text wholly behind a shown cover is hidden
// where their boxes meet; the watch keeps the largest share of a text's height hidden, and which text.
class CoveredTextWatch {
public:
    // `covers` gives, at each look, the objects (with a rect transform) that draw over the world.
    explicit CoveredTextWatch(std::function<std::vector<engine::GameObject*>()> covers)
        : _covers(std::move(covers)) {}

    void Look(engine::Vector2Int screen) {
        std::vector<std::pair<engine::GameObject*, ScreenBox>> covers;
        for (engine::GameObject* cover : _covers())
            if (const auto box = cover ? ShownBox(*cover, screen) : std::nullopt)
                covers.emplace_back(cover, *box);
        if (covers.empty()) return;
        ++coveredFrames;
        for (engine::RichText* text : engine::FindAll<engine::RichText>()) {
            engine::GameObject& object = text->GetGameObject();
            if (!text->IsEnabled() || text->GetText().empty()) continue;
            bool onWorldCanvas = false;
            for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
                if (const auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>())
                    onWorldCanvas = onWorldCanvas || canvas->Mode() == engine::Canvas::RenderMode::World;
            if (!onWorldCanvas) continue;
            const auto box = ShownBox(object, screen);
            if (!box || box->top < 0.0f || box->bottom > screen.y || box->right < 0.0f ||
                box->left > screen.x)
                continue;
            for (const auto& [cover, over] : covers) {
                bool own = false;  // the cover's own words
                for (engine::Transform* t = &object.GetTransform(); t && !own; t = t->Parent())
                    own = t == &cover->GetTransform();
                if (own) continue;
                if (box->nearest <= over.farthest) continue;  // drawn over the cover, or beside it
                const float wide = std::min(box->right, over.right) - std::max(box->left, over.left);
                const float high = std::min(box->top, over.top) - std::max(box->bottom, over.bottom);
                if (wide <= 0.0f || high <= 0.0f) continue;
                const float share = high / std::max(box->top - box->bottom, 1.0f);
                if (share > worst) {
                    worst = share;
                    worstText =
                        fmt::format("{} \"{}\" under {}", object.Name(), text->GetText(), cover->Name());
                }
            }
        }
    }

    int coveredFrames = 0;  // frames in which some cover showed
    float worst = 0.0f;
    std::string worstText;

private:
    std::function<std::vector<engine::GameObject*>()> _covers;
};

// Plays the first two levels on a short and a tall screen, each with the pilot `make(height)` returns (one
// with `eachFrame`, `Screen()` and `PlayLevel()`), and expects no text the world draws to show above the
// HUD's lower edge, while at least `shownAtLeast` frames of such texts show.
template <class MakePilot>
void ExpectWorldTextsBelowTheHud(MakePilot make, int shownAtLeast) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540x{}", height));
        auto pilot = make(height);
        const engine::Vector2Int screen(pilot->Screen());
        for (int level = 0; level < 2; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            WorldTextWatch labels({"Flow/UI/Hud"});
            pilot->eachFrame = [&] { labels.Look(screen); };
            ASSERT_TRUE(pilot->PlayLevel());
            pilot->eachFrame = {};
            EXPECT_GT(labels.shownFrames, shownAtLeast) << "world labels show on the way";
            EXPECT_LT(labels.worst, 0.0f)
                << "pixels of " << labels.worstText << " above the HUD's lower edge";
        }
    }
}

}  // namespace testing_support
