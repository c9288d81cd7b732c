// Generic palettes: ID-keyed records of colours, gradients, sprites, textures, materials and shader values,
// their lists with dictionaries by ID, and the theme asset that holds one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/color_data/color_data_assets.h"
#include "effects/color_data/material_color_records.h"
#include "engine/log/log.h"
#include "engine/math/gradient.h"
#include "engine/math/text.h"
#include "engine/reflect/shared_record_serializer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace Quorvane::QelFramework::ColorData {

struct CDIDBase {
    static void Describe(engine::Type<CDIDBase>& type);
    std::string ID;
};

struct CDColorID : CDIDBase {
    static void Describe(engine::Type<CDColorID>& type);
    engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
};

struct CDGradientID : CDIDBase {
    static void Describe(engine::Type<CDGradientID>& type);
    engine::Gradient Gradient;
};

struct CDSpriteID : CDIDBase {
    static void Describe(engine::Type<CDSpriteID>& type);
    engine::Ref<engine::Sprite> Sprite;
};

struct CDTextureID : CDIDBase {
    static void Describe(engine::Type<CDTextureID>& type);
    engine::Ref<engine::Texture> Texture;
};

struct CDMaterialID : CDIDBase {
    static void Describe(engine::Type<CDMaterialID>& type);
    engine::Ref<engine::Material> Material;
};

struct CDSSAEID : CDIDBase {
    static void Describe(engine::Type<CDSSAEID>& type);
    ColorDataStandardShaderAlbedoEmissive CDSSData;
};

enum class CDShaderPropType { Color = 0, Texture = 1, Float = 2, Vector4 = 3 };
ENUM_NAMES(CDShaderPropType, Color, Texture, Float, Vector4)

struct CDShaderProp : CDIDBase {
    static void Describe(engine::Type<CDShaderProp>& type);
    CDShaderPropType Type = CDShaderPropType::Color;
    engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector4 Vector{0.0f};
    engine::Ref<engine::Texture> Texture;
};

struct CDShaderPropID : CDIDBase {
    static void Describe(engine::Type<CDShaderPropID>& type);
    CDShaderProp ShaderProp;
};

// A dictionary by ID over the records of a list: the same records, not copies. Keys keep the order in which
// they were added.
template <class T>
class IDDictionary {
public:
    T* Find(const std::string& id) const {
        const auto found = _index.find(id);
        return found != _index.end() ? found->second.get() : nullptr;
    }
    bool Contains(const std::string& id) const { return _index.contains(id); }
    // False, changing nothing, when the ID is already a key.
    bool Add(const std::string& id, std::shared_ptr<T> record) {
        if (!_index.try_emplace(id, std::move(record)).second) return false;
        _keys.push_back(id);
        return true;
    }
    void Clear() {
        _index.clear();
        _keys.clear();
    }
    size_t Count() const { return _keys.size(); }
    const std::vector<std::string>& Keys() const { return _keys; }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> _index;
    std::vector<std::string> _keys;
};

// Rebuilds `dict` from `list` unless it already holds as many entries as the list has records (so a rename
// at equal count stays unseen). The first record with an ID wins; each later one is reported, with the same
// words for every kind.
template <class T>
void CacheListToDict(const std::vector<std::shared_ptr<T>>& list, std::unique_ptr<IDDictionary<T>>& dict) {
    if (list.empty()) {
        if (dict) {
            dict->Clear();
        } else {
            dict = std::make_unique<IDDictionary<T>>();
        }
        return;
    }
    if (dict && dict->Count() == list.size()) return;
    dict = std::make_unique<IDDictionary<T>>();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (!dict->Add(list[i]->ID, list[i])) {
            engine::Log::Error(fmt::format("Existing ID for CDColorID \"{}\" at index {}", list[i]->ID, i));
        }
    }
}

// One palette's contents: seven lists of ID records (the stored form) and a dictionary by ID over each,
// none until first built.
class ColorDataGenericSerializable {
public:
    static void Describe(engine::Type<ColorDataGenericSerializable>& type);

    // Orders records by ID in dictionary order.
    template <class T>
    struct IDComparer {
        int Compare(const T& x, const T& y) const { return engine::CompareDictionary(x.ID, y.ID); }
        bool operator()(const std::shared_ptr<T>& x, const std::shared_ptr<T>& y) const {
            return Compare(*x, *y) < 0;
        }
    };

    // Colour, gradient, sprite, material, texture, albedo-and-emissive, shader property.
    void CacheDicts();
    // The keys of the seven dictionaries, in that order and each in the order its keys were added.
    std::vector<std::string> GetAllIDs() const;
    // Sorts the lists by ID; the dictionaries stay as they are.
    void SortIDs();
    void ClearAllIDs();

    std::vector<std::shared_ptr<CDColorID>> ColorList;
    std::vector<std::shared_ptr<CDGradientID>> GradientList;
    std::vector<std::shared_ptr<CDSpriteID>> SpriteList;
    std::vector<std::shared_ptr<CDMaterialID>> MaterialList;
    std::vector<std::shared_ptr<CDTextureID>> TextureList;
    std::vector<std::shared_ptr<CDSSAEID>> StandardShaderList;
    std::vector<std::shared_ptr<CDShaderProp>> ShaderPropList;

    std::unique_ptr<IDDictionary<CDColorID>> ColorDict;
    std::unique_ptr<IDDictionary<CDGradientID>> GradientDict;
    std::unique_ptr<IDDictionary<CDSpriteID>> SpriteDict;
    std::unique_ptr<IDDictionary<CDMaterialID>> MaterialDict;
    std::unique_ptr<IDDictionary<CDTextureID>> TextureDict;
    std::unique_ptr<IDDictionary<CDSSAEID>> StandardShaderDict;
    std::unique_ptr<IDDictionary<CDShaderProp>> ShaderPropDict;

    ColorDataGenericSerializable() = default;
    // A copy gets the lists (records copied) and builds its own dictionaries.
    ColorDataGenericSerializable(const ColorDataGenericSerializable& other);
    ColorDataGenericSerializable& operator=(const ColorDataGenericSerializable& other);
};

// The generic theme asset.
class ColorDataGenericSO : public ColorDataBaseSO {
public:
    static void Describe(engine::Type<ColorDataGenericSO>& type);
    // Kept for designers; nothing to check in the game.
    void CheckIDsInScene() {}

    ColorDataGenericSerializable ColorData;
};

}  // namespace Quorvane::QelFramework::ColorData
