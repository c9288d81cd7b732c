// The base of shared data: materials, meshes, pictures, sounds and data assets loaded from content.
#pragma once

#include <string>

#include "engine/ref/object.h"
#include "engine/reflect/type.h"

namespace engine {

class Asset : public Object {
public:
    static void Describe(Type<Asset>& type);
    // The content path it was loaded from; empty for assets made at run time.
    const std::string& AssetPath() const { return _assetPath; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override { return _assetPath.empty() ? _name : _assetPath; }

private:
    std::string _assetPath;
    std::string _name;
};

// A data asset: a described class whose fields a content file sets, shared by everything that names it.
class DataAsset : public Asset {
public:
    static void Describe(Type<DataAsset>& type);
};

}  // namespace engine
