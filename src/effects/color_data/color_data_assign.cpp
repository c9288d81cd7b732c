/*
 * Moves colours, gradients, sprites and shader colours between a palette and the components that
 * show them, matched by ID. Enabled finds the scene's colour info and subscribes to the runtime
 * manager; each change then runs RefreshColors, which looks up the ID in the palette's dictionary
 * and hands the value to the target through the subclass's setter. Cache goes the other way,
 * reading the target and writing into the record that RecordFor finds or creates. Lookups need the
 * palette's dictionaries to have been built.
 */
#include "effects/color_data/color_data_assign.h"

#include "effects/color_data/color_runtime_manager.h"
#include "effects/color_data/gradient_utility_qel.h"
#include "effects/particles/particle_system_utility_qel.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignBaseMono, engine::Component) {
    FIELDS(ID, sceneColorInfo, _isQuitting);
    OPERATIONS(RefreshColors);
}
// The colour, gradient and sprite bases list no fields of their own; the ID and scene colour info
// are described once, on the common base.
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignColorBase,
         Quorvane::QelFramework::ColorData::ColorDataAssignBaseMono) {}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignGradientBase,
         Quorvane::QelFramework::ColorData::ColorDataAssignBaseMono) {}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignSpriteBase,
         Quorvane::QelFramework::ColorData::ColorDataAssignBaseMono) {}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignColorToParticleSystemStartColor,
         Quorvane::QelFramework::ColorData::ColorDataAssignColorBase) {
    FIELDS(ParticleSystem);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignColorToSpriteRenderer,
         Quorvane::QelFramework::ColorData::ColorDataAssignColorBase) {
    FIELDS(SpriteRenderer);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignColorToUIEffect,
         Quorvane::QelFramework::ColorData::ColorDataAssignColorBase) {
    FIELDS(BaseMeshEffect);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignColorToUIGraphic,
         Quorvane::QelFramework::ColorData::ColorDataAssignColorBase) {
    FIELDS(Graphic);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignGradientToLineRenderer,
         Quorvane::QelFramework::ColorData::ColorDataAssignGradientBase) {
    FIELDS(LineRenderer);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignGradientToTrailRenderer,
         Quorvane::QelFramework::ColorData::ColorDataAssignGradientBase) {
    FIELDS(TrailRenderer);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignSpriteToSpriteRenderer,
         Quorvane::QelFramework::ColorData::ColorDataAssignSpriteBase) {
    FIELDS(SpriteRenderer);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignSpriteToUIImage,
         Quorvane::QelFramework::ColorData::ColorDataAssignSpriteBase) {
    FIELDS(Image);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataAssignStandardShaderAlbedoEmissive,
         Quorvane::QelFramework::ColorData::ColorDataAssignBaseMono) {
    FIELDS(Material);
}

namespace Quorvane::QelFramework::ColorData {

namespace {

// The value stored under `id`, if any.
template <class T>
T* Lookup(const std::unique_ptr<IDDictionary<T>>& dict, const std::string& id) {
    // A palette whose dictionary has not been built yet finds nothing, so the target keeps its
    // value. Unlike RecordFor, this does not build the dictionary.
    return dict ? dict->Find(id) : nullptr;
}

// The record under `id`, appended to the list (and the dictionary) when there is none.
template <class T>
T& RecordFor(std::vector<std::shared_ptr<T>>& list, std::unique_ptr<IDDictionary<T>>& dict,
             const std::string& id) {
    // Built from the list first, so that a record already in the list is found and not added a
    // second time.
    if (!dict) CacheListToDict(list, dict);
    if (T* existing = dict->Find(id)) return *existing;
    // The same record is handed to the list and the dictionary, so a value written through the
    // returned reference needs no second store. The reference survives growth of the list, which
    // moves pointers and not records.
    auto record = std::make_shared<T>();
    record->ID = id;
    list.push_back(record);
    dict->Add(id, record);
    return *record;
}

// Takes the component from the same object, and keeps a target that is already set.
template <class T>
void Fill(engine::Component& self, engine::Ref<T>& target) {
    if (!target) target = self.GetGameObject().GetComponent<T>();
}

}  // namespace

ColorDataGenericSerializable* ColorDataAssignBaseMono::Palette() const {
    const SceneColorInfoGenericMono* info = sceneColorInfo.Get();
    return info ? info->ColorDataGenericSerializable() : nullptr;
}

void ColorDataAssignBaseMono::Enabled() {
    ColorRuntimeManager* manager = ColorRuntimeManager::Instance();
    if (!manager) return;
    if (!sceneColorInfo) {
        // The cast gives null when the manager holds another kind of scene colour info; Palette
        // then returns null and every refresh ends early.
        sceneColorInfo = dynamic_cast<SceneColorInfoGenericMono*>(manager->SceneColorInfoBaseMono.Get());
    }
    // RefreshColors is virtual, so registering the base method still runs the subclass's version.
    // Disabled must pass the same object and method to remove it.
    manager->OnColorDataChanged.AddListener(this, &ColorDataAssignBaseMono::RefreshColors);
    // A palette applied before this component was enabled raised its event without it, so a ready
    // palette is read now; otherwise the first refresh waits for the next change.
    if (sceneColorInfo && sceneColorInfo->IsReady()) RefreshColors();
}

void ColorDataAssignBaseMono::Disabled() {
    // During shutdown the listener stays registered and the manager is not looked up at all.
    if (_isQuitting) return;
    if (ColorRuntimeManager* manager = ColorRuntimeManager::Instance()) {
        manager->OnColorDataChanged.RemoveListener(this, &ColorDataAssignBaseMono::RefreshColors);
    }
}

void ColorDataAssignBaseMono::ApplicationQuitting() { _isQuitting = true; }

void ColorDataAssignColorBase::RefreshColors() {
    const ColorDataGenericSerializable* palette = Palette();
    if (!palette) return;
    if (const CDColorID* record = Lookup(palette->ColorDict, ID)) SetColor(record->Color);
}

void ColorDataAssignColorBase::Cache(ColorDataGenericSerializable& cdgs) {
    RecordFor(cdgs.ColorList, cdgs.ColorDict, ID).Color = GetColor();
}

void ColorDataAssignGradientBase::RefreshColors() {
    const ColorDataGenericSerializable* palette = Palette();
    if (!palette) return;
    if (const CDGradientID* record = Lookup(palette->GradientDict, ID)) SetGradient(record->Gradient);
}

void ColorDataAssignGradientBase::Cache(ColorDataGenericSerializable& cdgs) {
    RecordFor(cdgs.GradientList, cdgs.GradientDict, ID).Gradient = GradientUtilityQel::Clone(GetGradient());
}

void ColorDataAssignSpriteBase::RefreshColors() {
    const ColorDataGenericSerializable* palette = Palette();
    if (!palette) return;
    // A record with no sprite still counts as found and passes null to the target, which differs
    // from a missing ID, where the target is left as it is.
    if (const CDSpriteID* record = Lookup(palette->SpriteDict, ID)) SetSprite(record->Sprite.Get());
}

void ColorDataAssignSpriteBase::Cache(ColorDataGenericSerializable& cdgs) {
    RecordFor(cdgs.SpriteList, cdgs.SpriteDict, ID).Sprite = GetSprite();
}

void ColorDataAssignColorToParticleSystemStartColor::SetColor(const engine::Color& c) {
    ParticleSystemUtilityQel::SetStartColor(*ParticleSystem, c);
}

engine::Color ColorDataAssignColorToParticleSystemStartColor::GetColor() const {
    return ParticleSystemUtilityQel::GetStartColor(*ParticleSystem);
}

void ColorDataAssignColorToParticleSystemStartColor::AuthoringReset() { Fill(*this, ParticleSystem); }
void ColorDataAssignColorToSpriteRenderer::AuthoringReset() { Fill(*this, SpriteRenderer); }
void ColorDataAssignColorToUIEffect::AuthoringReset() { Fill(*this, BaseMeshEffect); }
void ColorDataAssignColorToUIGraphic::AuthoringReset() { Fill(*this, Graphic); }
void ColorDataAssignGradientToLineRenderer::AuthoringReset() { Fill(*this, LineRenderer); }
void ColorDataAssignGradientToTrailRenderer::AuthoringReset() { Fill(*this, TrailRenderer); }
void ColorDataAssignSpriteToSpriteRenderer::AuthoringReset() { Fill(*this, SpriteRenderer); }
void ColorDataAssignSpriteToUIImage::AuthoringReset() { Fill(*this, Image); }

void ColorDataAssignSpriteToSpriteRenderer::SetSprite(engine::Sprite* s) {
    // The renderer is given a texture and not the sprite, so the sprite is kept here for
    // GetSprite, which Cache relies on. A null sprite, or one without a texture name, skips the
    // load and sets a null texture.
    _sprite = s;
    engine::Texture2D* picture =
        s && !s->Texture().empty()
            ? engine::World::Current().GetContent().Load<engine::Texture2D>(s->Texture())
            : nullptr;
    SpriteRenderer->SetTexture(picture);
}

void ColorDataAssignStandardShaderAlbedoEmissive::RefreshColors() {
    const ColorDataGenericSerializable* palette = Palette();
    if (!palette) return;
    // The record is applied to the referenced material itself, so other renderers using that
    // material change with it.
    if (const CDSSAEID* record = Lookup(palette->StandardShaderDict, ID))
        record->CDSSData.ApplyToMaterial(*Material);
}

void ColorDataAssignStandardShaderAlbedoEmissive::Cache(ColorDataGenericSerializable& cdgs) {
    RecordFor(cdgs.StandardShaderList, cdgs.StandardShaderDict, ID).CDSSData.CacheFromMaterial(*Material);
}

void ColorDataAssignStandardShaderAlbedoEmissive::AuthoringReset() {
    // A material is not a component, so Fill cannot find it; it is taken from the mesh renderer,
    // and stays unset if there is none.
    if (Material) return;
    if (const auto* renderer = GetGameObject().GetComponent<engine::MeshRenderer>())
        Material = renderer->Material();
}

}  // namespace Quorvane::QelFramework::ColorData
