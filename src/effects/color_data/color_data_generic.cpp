/*
 * Describes the palette records and implements copying, indexing, sorting and clearing of a
 * palette. Each kind of value has a list, which is what gets described, and a dictionary derived
 * from it for lookup by ID. CacheDicts must run after a list is loaded, copied or edited directly,
 * since lookups and GetAllIDs read the dictionaries and not the lists.
 */
#include "effects/color_data/color_data_generic.h"

#include <algorithm>

#include "engine/object/ref_serializer.h"

DESCRIBE_RECORD(Quorvane::QelFramework::ColorData::CDIDBase) { FIELDS(ID); }
DESCRIBE(Quorvane::QelFramework::ColorData::CDColorID, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(Color);
}
DESCRIBE(Quorvane::QelFramework::ColorData::CDGradientID, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(Gradient);
}
DESCRIBE(Quorvane::QelFramework::ColorData::CDSpriteID, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(Sprite);
}
DESCRIBE(Quorvane::QelFramework::ColorData::CDTextureID, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(Texture);
}
DESCRIBE(Quorvane::QelFramework::ColorData::CDMaterialID, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(Material);
}
DESCRIBE(Quorvane::QelFramework::ColorData::CDSSAEID, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(CDSSData);
}
DESCRIBE(Quorvane::QelFramework::ColorData::CDShaderProp, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(Type, Color, Vector, Texture);
}
DESCRIBE(Quorvane::QelFramework::ColorData::CDShaderPropID, Quorvane::QelFramework::ColorData::CDIDBase) {
    FIELDS(ShaderProp);
}
// The dictionaries are left out of the fields, so loading a palette restores its lists alone.
DESCRIBE_RECORD(Quorvane::QelFramework::ColorData::ColorDataGenericSerializable) {
    FIELDS(ColorList, GradientList, SpriteList, MaterialList, TextureList, StandardShaderList,
           ShaderPropList);
}
DESCRIBE(Quorvane::QelFramework::ColorData::ColorDataGenericSO, ColorDataBaseSO) {
    FIELDS(ColorData);
    AUTHOR(CheckIDsInScene);
}

namespace Quorvane::QelFramework::ColorData {

namespace {

template <class T>
std::vector<std::shared_ptr<T>> CopyRecords(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    // Each record is duplicated, so editing the copy leaves the source alone. A null entry stays
    // null, which keeps the positions the same.
    for (const auto& record : list) copy.push_back(record ? std::make_shared<T>(*record) : nullptr);
    return copy;
}

template <class T>
void AppendKeys(std::vector<std::string>& ids, const std::unique_ptr<IDDictionary<T>>& dict) {
    if (dict) ids.insert(ids.end(), dict->Keys().begin(), dict->Keys().end());
}

// Stable, so records that compare equal keep their relative order.
template <class T>
void SortByID(std::vector<std::shared_ptr<T>>& list) {
    std::stable_sort(list.begin(), list.end(), ColorDataGenericSerializable::IDComparer<T>{});
}

}  // namespace

// The dictionaries are held by unique_ptr, which rules out a default copy; the members start empty
// and assignment does the work.
ColorDataGenericSerializable::ColorDataGenericSerializable(const ColorDataGenericSerializable& other) {
    *this = other;
}

ColorDataGenericSerializable& ColorDataGenericSerializable::operator=(
    const ColorDataGenericSerializable& other) {
    // Without this, assigning a palette to itself would replace its records and drop its
    // dictionaries.
    if (this == &other) return *this;
    ColorList = CopyRecords(other.ColorList);
    GradientList = CopyRecords(other.GradientList);
    SpriteList = CopyRecords(other.SpriteList);
    MaterialList = CopyRecords(other.MaterialList);
    TextureList = CopyRecords(other.TextureList);
    StandardShaderList = CopyRecords(other.StandardShaderList);
    ShaderPropList = CopyRecords(other.ShaderPropList);
    // The old dictionaries index the replaced records. They stay null until CacheDicts runs, and
    // until then a refresh from this palette changes nothing.
    ColorDict.reset(), GradientDict.reset(), SpriteDict.reset(), MaterialDict.reset(), TextureDict.reset(),
        StandardShaderDict.reset(), ShaderPropDict.reset();
    return *this;
}

void ColorDataGenericSerializable::CacheDicts() {
    CacheListToDict(ColorList, ColorDict);
    CacheListToDict(GradientList, GradientDict);
    CacheListToDict(SpriteList, SpriteDict);
    CacheListToDict(MaterialList, MaterialDict);
    CacheListToDict(TextureList, TextureDict);
    CacheListToDict(StandardShaderList, StandardShaderDict);
    CacheListToDict(ShaderPropList, ShaderPropDict);
}

// IDs come grouped by kind, and one used by both a colour and a sprite appears twice. Before
// CacheDicts the result is empty.
std::vector<std::string> ColorDataGenericSerializable::GetAllIDs() const {
    std::vector<std::string> ids;
    AppendKeys(ids, ColorDict);
    AppendKeys(ids, GradientDict);
    AppendKeys(ids, SpriteDict);
    AppendKeys(ids, MaterialDict);
    AppendKeys(ids, TextureDict);
    AppendKeys(ids, StandardShaderDict);
    AppendKeys(ids, ShaderPropDict);
    return ids;
}

// Reorders the lists alone; lookups go by ID, so the dictionaries need no rebuild.
void ColorDataGenericSerializable::SortIDs() {
    SortByID(ColorList);
    SortByID(GradientList);
    SortByID(SpriteList);
    SortByID(MaterialList);
    SortByID(TextureList);
    SortByID(StandardShaderList);
    SortByID(ShaderPropList);
}

void ColorDataGenericSerializable::ClearAllIDs() {
    ColorList.clear();
    GradientList.clear();
    SpriteList.clear();
    MaterialList.clear();
    TextureList.clear();
    StandardShaderList.clear();
    ShaderPropList.clear();
    // Rebuilt from the empty lists, as the dictionaries would otherwise still find the removed
    // records.
    CacheDicts();
}

}  // namespace Quorvane::QelFramework::ColorData
