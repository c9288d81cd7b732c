// The content folder: build lists, scenes, templates and assets by path, loaded once and shared.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/load_context.h"
#include "engine/reflect/type.h"

namespace engine {

class GameObject;
class Object;
class Scene;
class TypeInfo;
class WorldBase;

// What a game ships: content/GAME/build.yaml.
struct BuildInfo {
    std::string game;  // the folder name
    std::string name;  // shown to players
    std::string version;
    std::vector<std::string> scenes;  // content paths; the first is the boot scene
};

// Layers, tags and which layers meet: content/project.yaml.
struct ProjectSettings {
    std::vector<std::string> layers = std::vector<std::string>(32);
    std::vector<std::string> tags;
    uint32_t collisionMatrix[32];  // bit j of row i: layers i and j meet
    ProjectSettings();
    int LayerIndex(std::string_view name) const;  // -1 when unknown
};

// Loads a file that is not YAML (a picture, a sound, a model) into an asset.
using FileLoader = Object* (*)(WorldBase& world, const std::string& path, const std::string& file);
void RegisterFileLoader(std::string extension, FileLoader loader);

// Reads an asset of a type whose content form is not a list of described fields (a material, say):
// `type: Material` and the rest of the map, which the reader must consume.
using AssetReader = Object* (*)(WorldBase& world, const std::string& path, const ContentNode& node,
                                LoadContext& context);
void RegisterAssetReader(std::string typeName, AssetReader reader);

// Checks what a loaded component or data asset of a type (or of a type deriving from it) holds beyond
// what its fields' own types ensure: a size that cannot be negative, a file it names. `node` is the map
// that wrote it, for the place of an error; its keys stay unread by the check.
using ContentCheck = void (*)(Object& object, const ContentNode& node, LoadContext& context);
void RegisterContentCheck(std::string typeName, ContentCheck check);
// The written value of `key` in `node`, or `node` itself, as the place for an error about that key.
const ContentNode& PlaceOf(const ContentNode& node, std::string_view key);
// An error at `key` when `value`, a size, radius or mass, is negative or not a number.
void RequireNotNegative(float value, const ContentNode& node, std::string_view key, LoadContext& context);

class Content {
public:
    Content(WorldBase& world, std::string root);
    ~Content();

    const std::string& Root() const { return _root; }
    // The file behind a content path; throws for a path that would leave the content folder.
    std::string FileOf(std::string_view path) const;
    bool Exists(std::string_view path) const;
    std::string ReadText(std::string_view path) const;
    // The content paths of every file in a folder, sorted.
    std::vector<std::string> ListFolder(std::string_view folder) const;

    const ProjectSettings& Project() const { return _project; }
    // A game's build list; throws for the first error, or collects them all in `errors` when given.
    BuildInfo Build(std::string_view game, std::vector<ContentError>* errors = nullptr) const;
    std::vector<std::string> Games() const;

    // A template's root, kept as a prototype; null (with errors) when it cannot be loaded.
    GameObject* Template(std::string_view path, LoadContext* outer = nullptr);
    // An asset of type `wanted` (or a subclass); null (with errors) when it cannot be loaded.
    Object* Asset(std::string_view path, const TypeInfo& wanted, LoadContext* outer = nullptr);
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(Asset(path, TypeOf<T>()));
    }

    // Builds a scene file's objects into `scene` (no callbacks yet); errors are collected.
    std::vector<GameObject*> BuildScene(std::string_view path, Scene& scene,
                                        std::vector<ContentError>& errors);
    // Reads one object entry (and its children) under `parent`; used by scenes and templates.
    GameObject* ReadObject(const ContentNode& node, Scene* scene, GameObject* parent, bool prototype,
                           LoadContext& context);

    // Loads every file of the content and returns every error.
    std::vector<ContentError> CheckAll();
    // Errors met while loading templates and assets on demand, for the caller to report.
    std::vector<ContentError> TakeErrors();

private:
    void LoadProject();
    void ApplyObjectEntry(GameObject& object, const ContentNode& node, bool isTemplateInstance,
                          bool prototype, LoadContext& context);
    void ReadComponentEntry(GameObject& object, const ContentNode& entry, bool overriding,
                            LoadContext& context);
    ContentNode ParseFile(std::string_view path) const;
    // A failure to read `path`, placed where it says it is, with the file named once.
    ContentError ErrorOf(std::string_view path, const std::exception& failure) const;
    std::string CycleThrough(std::string_view path) const;
    Object* LoadDataAsset(const std::string& path, const ContentNode& node, LoadContext& context);

    WorldBase& _world;
    std::string _root;
    ProjectSettings _project;
    std::map<std::string, Object*, std::less<>> _assets;
    std::map<std::string, GameObject*, std::less<>> _templates;
    std::vector<std::string> _loading;           // templates and assets being read, for cycles
    std::set<std::string, std::less<>> _failed;  // reported once, then refused in silence
    std::vector<ContentError> _errors;
};

}  // namespace engine
