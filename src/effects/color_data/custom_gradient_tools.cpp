/*
 * Reverses, sorts and draws lists of gradients, either into a texture or as lines in the scene.
 * Reversing and sorting both rest on the signed number from LowestGradientHue, whose sign tells
 * whether a gradient rises or falls in hue between its ends. The texture is built band by band
 * from the bottom row up. The scene preview reads its prefab and spacing from a settings asset
 * held per world, places one copy per gradient in a square grid and then fits the main camera to
 * that grid.
 */
#include "effects/color_data/custom_gradient_tools.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/scene_singleton.h"
#include "effects/color_data/gradient_utility_qel.h"
#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/world/world.h"

DESCRIBE(CustomGradientData, engine::DataAsset) {
    FIELDS(Gradients, TextureWidth, TextureHeightPerGradient, TexturePaddingBetweenGradients,
           ExportColorsRightFromTextures);
    AUTHOR(ReverseGradientsToLowerHue, ReverseGradientsToHigherHue, SortGradientsByLowestHue,
           SortGradientsByHighestHue, SaveGradientsAsTexture);
}

void CustomGradientData::ReverseGradientsToLowerHue() {
    for (engine::Gradient& g : Gradients) {
        // Negative means the hue at the end is not above the hue at the start. A gradient from 0.6
        // to 0.1 scores -1.1 and is turned round; one from 0.1 to 0.6 scores 0.1 and stays.
        if (GradientUtilityQel::LowestGradientHue(g) < 0.0f) GradientUtilityQel::Reverse(g);
    }
}

void CustomGradientData::ReverseGradientsToHigherHue() {
    for (engine::Gradient& g : Gradients) {
        if (GradientUtilityQel::LowestGradientHue(g) > 0.0f) GradientUtilityQel::Reverse(g);
    }
}

void CustomGradientData::SortGradientsByLowestHue() {
    // Falling gradients score below zero and so come before the rising ones, those with the higher
    // end hue first: -1.6, -1.1, 0.1, 0.6. The stable sort keeps the list order of equal scores.
    std::stable_sort(Gradients.begin(), Gradients.end(), [](const auto& a, const auto& b) {
        return GradientUtilityQel::LowestGradientHue(a) < GradientUtilityQel::LowestGradientHue(b);
    });
}

void CustomGradientData::SortGradientsByHighestHue() {
    std::stable_sort(Gradients.begin(), Gradients.end(), [](const auto& a, const auto& b) {
        return GradientUtilityQel::LowestGradientHue(a) > GradientUtilityQel::LowestGradientHue(b);
    });
}

void CustomGradientData::SaveGradientsAsTexture() {
    // The image belongs to the world, so it is destroyed here by hand; null means there was
    // nothing to draw.
    if (engine::Texture2D* image = BuildGradientsTexture()) engine::World::Current().DestroyImmediate(image);
}

engine::Texture2D* CustomGradientData::BuildGradientsTexture() const {
    const int n = static_cast<int>(Gradients.size());
    // The last band has no padding above it, so one padding is taken off the height: three
    // gradients at the default sizes give 3 * 40 - 8 = 112 rows.
    const int band = TextureHeightPerGradient + TexturePaddingBetweenGradients;
    // No gradients would give a negative height.
    if (n == 0 || TextureWidth <= 0 || n * band - TexturePaddingBetweenGradients <= 0) return nullptr;
    // Room for eight squares, each with padding on its left: 8 * 40 = 320 more columns at the
    // default sizes.
    const int extra = ExportColorsRightFromTextures ? 8 * band : 0;
    const int width = TextureWidth + extra;
    auto& image = engine::World::Current().CreateAsset<engine::Texture2D>(
        width, n * band - TexturePaddingBetweenGradients, engine::TextureFormat::RGB8);
    for (int i = 0; i < n; ++i) {
        const engine::Gradient& g = Gradients[static_cast<size_t>(i)];
        const int bottom = i * band;
        for (int row = bottom; row < bottom + TextureHeightPerGradient; ++row) {
            for (int k = 0; k < TextureWidth; ++k) {
                // A one-column image samples the start.
                const float t =
                    TextureWidth > 1 ? static_cast<float>(k) / static_cast<float>(TextureWidth - 1) : 0.0f;
                image.SetPixel(k, row, g.Evaluate(t));
            }
            // Blackens the whole strip first; the key squares are painted over it below.
            for (int k = TextureWidth; k < width; ++k) image.SetPixel(k, row, engine::kBlack);
        }
        // Skipped for the last band, whose padding rows would lie above the top of the image.
        if (i + 1 < n) {
            for (int row = bottom + TextureHeightPerGradient; row < bottom + band; ++row) {
                for (int k = 0; k < width; ++k) image.SetPixel(k, row, engine::kBlack);
            }
        }
        if (!ExportColorsRightFromTextures) continue;
        const auto& keys = g.ColorKeys();
        for (size_t key = 0; key < keys.size(); ++key) {
            // At the default sizes the first square starts at column 520, the second at 560, and
            // the eighth fills 800 to 831, the right edge. A ninth would start beyond the width,
            // and the bound in the loop below then draws nothing.
            const int left = TextureWidth + static_cast<int>(key) * TextureHeightPerGradient +
                             (static_cast<int>(key) + 1) * TexturePaddingBetweenGradients;
            for (int row = bottom; row < bottom + TextureHeightPerGradient; ++row) {
                for (int k = left; k < std::min(left + TextureHeightPerGradient, width); ++k)
                    image.SetPixel(k, row, keys[key].color);
            }
        }
    }
    image.Apply();
    return &image;
}

namespace {

struct PreviewStatics {
    engine::Ref<CustomGradientPreviewData> instance;
};

}  // namespace

DESCRIBE(CustomGradientPreviewData, engine::DataAsset) { FIELDS(GradientPreviewPrefab, Spacing); }

CustomGradientPreviewData* CustomGradientPreviewData::Instance() {
    auto& held = engine::World::Current().Statics<PreviewStatics>().instance;
    if (!held) {
        engine::Content& content = engine::World::Current().GetContent();
        // Missing content leaves the reference empty, so the next call looks again.
        if (content.Exists(kResourcePath)) held = content.Load<CustomGradientPreviewData>(kResourcePath);
    }
    return held.Get();
}

void CustomGradientPreviewData::Unload() {
    engine::World::Current().Statics<PreviewStatics>().instance = nullptr;
}

DESCRIBE(CustomGradientLRDisplay, engine::Component) { OPERATIONS(ClearPreview); }

CustomGradientLRDisplay* CustomGradientLRDisplay::Instance() {
    if (CustomGradientLRDisplay* found = FindSceneSingleton<CustomGradientLRDisplay>()) return found;
    auto& display = engine::World::Current()
                        .CreateObject("CustomGradientLRDisplay")
                        .AddComponent<CustomGradientLRDisplay>();
    // Stored so that later calls find this display instead of creating another.
    StoreSceneSingleton(&display);
    return &display;
}

void CustomGradientLRDisplay::PreviewGradientsInScene(const std::vector<engine::Gradient>& gradients) {
    CustomGradientPreviewData& settings = Must(CustomGradientPreviewData::Instance());
    // Prefab and spacing are copied out before Unload drops the held settings; the next preview
    // loads them afresh.
    const engine::Ref<engine::GameObject> prefab = settings.GradientPreviewPrefab;
    const engine::Vector2 spacing = settings.Spacing;
    CustomGradientPreviewData::Unload();

    const int n = static_cast<int>(gradients.size());
    // The smallest square grid that holds all n: five gradients give b = 3. With none, b is 0, but
    // the loop that divides by it does not run.
    const int b = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    // Centres the grid on zero: with b = 3 and spacing 1.5 the columns lie at -1.5, 0 and 1.5.
    const engine::Vector2 origin = spacing * ((1.0f - static_cast<float>(b)) * 0.5f);
    for (int i = 0; i < n; ++i) {
        // Row by row from the top, b to a row.
        const int column = i % b;
        const int row = i / b;
        const engine::Vector2 at = origin + engine::Vector2(spacing.x * static_cast<float>(column),
                                                            spacing.y * static_cast<float>(b - 1 - row));
        engine::GameObject& copy = engine::World::Current().Instantiate(*prefab, {at.x, at.y, 0.0f},
                                                                        engine::kIdentity, &GetTransform());
        auto* line = copy.GetComponent<engine::LineRenderer>();
        if (!line) continue;
        const engine::Gradient& g = gradients[static_cast<size_t>(i)];
        line->SetColorGradient(GradientUtilityQel::Clone(g));
        const size_t k = g.ColorKeys().size();
        // Gives the line one point per colour key, evenly spaced from -0.5 to 0.5 whatever the key
        // times; three keys give -0.5, 0 and 0.5. With two keys or fewer the prefab's own points
        // stay.
        if (k > 2) {
            std::vector<engine::Vector3> points;
            for (size_t j = 0; j < k; ++j)
                points.push_back({0.0f, -0.5f + static_cast<float>(j) / static_cast<float>(k - 1), 0.0f});
            line->SetPositions(std::move(points));
        }
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->SetBackground(engine::kBlack);
        camera->SetClear(engine::ClearMode::SolidColor);
        camera->SetOrthographic(true);
        // Half the grid's height, rounded up before halving: three rows at 1.5 give 4.5, then 5,
        // then 2.5.
        camera->SetOrthographicSize(std::ceil(spacing.y * static_cast<float>(b)) * 0.5f);
    }
}

void CustomGradientLRDisplay::ClearPreview() {
    if (engine::World::Current().IsPlaying()) {
        engine::Destroy(&GetGameObject());
    } else {
        engine::World::Current().DestroyImmediate(&GetGameObject());
    }
}

void CustomGradientLRDisplay::Destroyed() {
    engine::Log::Info("OnDestroy CustomGradientLRDisplay", &GetGameObject());
    // Another display may be the stored one, and destroying this one must not clear it.
    if (CachedSceneSingleton<CustomGradientLRDisplay>() == this)
        StoreSceneSingleton<CustomGradientLRDisplay>(nullptr);
}
