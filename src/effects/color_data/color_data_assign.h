// Assign components: each carries one palette ID and writes the value stored under it into its target
// whenever the palette changes; for authoring, it caches its target's present value into a palette.
#pragma once

#include <string>

#include "effects/color_data/color_data_generic.h"
#include "effects/color_data/scene_color_info.h"
#include "engine/object/component.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace Quorvane::QelFramework::ColorData {

// Listens to the runtime manager's palette changes while enabled. Without a generic scene colour info it
// stays inert; an ID missing from the palette leaves the target untouched.
class ColorDataAssignBaseMono : public engine::Component {
public:
    static void Describe(engine::Type<ColorDataAssignBaseMono>& type);

    virtual void RefreshColors() = 0;
    // Writes the target's present value into `cdgs` under ID, adding a record when ID has none.
    virtual void Cache(ColorDataGenericSerializable& cdgs) = 0;
    void SetSceneColorInfo(SceneColorInfoGenericMono* sci) { sceneColorInfo = sci; }

    std::string ID;

protected:
    // The palette in force, null when there is none to read.
    ColorDataGenericSerializable* Palette() const;

    engine::Ref<SceneColorInfoGenericMono> sceneColorInfo;

private:
    void Enabled() override;
    void Disabled() override;
    void ApplicationQuitting() override;

    bool _isQuitting = false;
};

class ColorDataAssignColorBase : public ColorDataAssignBaseMono {
public:
    static void Describe(engine::Type<ColorDataAssignColorBase>& type);
    void RefreshColors() override;
    void Cache(ColorDataGenericSerializable& cdgs) override;

protected:
    virtual void SetColor(const engine::Color& c) = 0;
    virtual engine::Color GetColor() const = 0;
};

class ColorDataAssignGradientBase : public ColorDataAssignBaseMono {
public:
    static void Describe(engine::Type<ColorDataAssignGradientBase>& type);
    void RefreshColors() override;
    // Caches a copy of the target's gradient.
    void Cache(ColorDataGenericSerializable& cdgs) override;

protected:
    virtual void SetGradient(const engine::Gradient& g) = 0;
    virtual engine::Gradient GetGradient() const = 0;
};

class ColorDataAssignSpriteBase : public ColorDataAssignBaseMono {
public:
    static void Describe(engine::Type<ColorDataAssignSpriteBase>& type);
    void RefreshColors() override;
    void Cache(ColorDataGenericSerializable& cdgs) override;

protected:
    virtual engine::Sprite* GetSprite() const = 0;
    virtual void SetSprite(engine::Sprite* s) = 0;
};

class ColorDataAssignColorToParticleSystemStartColor : public ColorDataAssignColorBase {
public:
    static void Describe(engine::Type<ColorDataAssignColorToParticleSystemStartColor>& type);
    engine::Ref<engine::ParticleSystem> ParticleSystem;

private:
    void SetColor(const engine::Color& c) override;
    engine::Color GetColor() const override;
    void AuthoringReset() override;
};

class ColorDataAssignColorToSpriteRenderer : public ColorDataAssignColorBase {
public:
    static void Describe(engine::Type<ColorDataAssignColorToSpriteRenderer>& type);
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

private:
    void SetColor(const engine::Color& c) override { SpriteRenderer->SetColor(c); }
    engine::Color GetColor() const override { return SpriteRenderer->GetColor(); }
    void AuthoringReset() override;
};

// The effect colour of a UI shadow (or outline).
class ColorDataAssignColorToUIEffect : public ColorDataAssignColorBase {
public:
    static void Describe(engine::Type<ColorDataAssignColorToUIEffect>& type);
    engine::Ref<engine::Shadow> BaseMeshEffect;

private:
    void SetColor(const engine::Color& c) override { BaseMeshEffect->SetEffectColor(c); }
    engine::Color GetColor() const override { return BaseMeshEffect->EffectColor(); }
    void AuthoringReset() override;
};

class ColorDataAssignColorToUIGraphic : public ColorDataAssignColorBase {
public:
    static void Describe(engine::Type<ColorDataAssignColorToUIGraphic>& type);
    engine::Ref<engine::Graphic> Graphic;

private:
    void SetColor(const engine::Color& c) override { Graphic->SetColor(c); }
    engine::Color GetColor() const override { return Graphic->GetColor(); }
    void AuthoringReset() override;
};

class ColorDataAssignGradientToLineRenderer : public ColorDataAssignGradientBase {
public:
    static void Describe(engine::Type<ColorDataAssignGradientToLineRenderer>& type);
    engine::Ref<engine::LineRenderer> LineRenderer;

private:
    void SetGradient(const engine::Gradient& g) override { LineRenderer->SetColorGradient(g); }
    engine::Gradient GetGradient() const override { return LineRenderer->ColorGradient(); }
    void AuthoringReset() override;
};

class ColorDataAssignGradientToTrailRenderer : public ColorDataAssignGradientBase {
public:
    static void Describe(engine::Type<ColorDataAssignGradientToTrailRenderer>& type);
    engine::Ref<engine::TrailRenderer> TrailRenderer;

private:
    void SetGradient(const engine::Gradient& g) override { TrailRenderer->SetColorGradient(g); }
    engine::Gradient GetGradient() const override { return TrailRenderer->ColorGradient(); }
    void AuthoringReset() override;
};

// Shows the sprite's picture; reads back the sprite it was given last (none before).
class ColorDataAssignSpriteToSpriteRenderer : public ColorDataAssignSpriteBase {
public:
    static void Describe(engine::Type<ColorDataAssignSpriteToSpriteRenderer>& type);
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

private:
    engine::Sprite* GetSprite() const override { return _sprite.Get(); }
    void SetSprite(engine::Sprite* s) override;
    void AuthoringReset() override;

    engine::Ref<engine::Sprite> _sprite;
};

class ColorDataAssignSpriteToUIImage : public ColorDataAssignSpriteBase {
public:
    static void Describe(engine::Type<ColorDataAssignSpriteToUIImage>& type);
    engine::Ref<engine::Image> Image;

private:
    engine::Sprite* GetSprite() const override { return Image->GetSprite(); }
    void SetSprite(engine::Sprite* s) override { Image->SetSprite(s); }
    void AuthoringReset() override;
};

// A material's "_Color" and "_EmissionColor" from an albedo-and-emissive record.
class ColorDataAssignStandardShaderAlbedoEmissive : public ColorDataAssignBaseMono {
public:
    static void Describe(engine::Type<ColorDataAssignStandardShaderAlbedoEmissive>& type);
    void RefreshColors() override;
    void Cache(ColorDataGenericSerializable& cdgs) override;

    engine::Ref<engine::Material> Material;

private:
    // The shared material of the object's mesh renderer.
    void AuthoringReset() override;
};

}  // namespace Quorvane::QelFramework::ColorData
