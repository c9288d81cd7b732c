// What the object model and the layers above it see of a world: its objects, scenes and their lifecycle,
// searches, clocks, delayed calls and routines, the random source, per-world statics and the services. The
// world (engine/world/world.h) derives from it and gathers the rest: content, input and the frame.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/delayed_calls.h"
#include "engine/object/game_object.h"
#include "engine/object/lifecycle.h"
#include "engine/object/overlay.h"
#include "engine/object/scene.h"
#include "engine/object/world_service.h"
#include "engine/time/clock.h"

namespace engine {

class Content;
class Input;
class Random;
class RoutineScheduler;
class PreferenceStore;

struct WorldOptions {
    std::string contentRoot;  // empty: the project's content folder
    std::string game;         // the game folder inside the content, for build scenes
    uint64_t seed = 1;
    int screenWidth = 540;
    int screenHeight = 960;
    bool trace = false;  // print each change of game state on standard output
};

class WorldBase {
public:
    WorldBase(const WorldBase&) = delete;
    WorldBase& operator=(const WorldBase&) = delete;

    static WorldBase& Current();
    static WorldBase* CurrentOrNull();
    // Makes this world current (a new world is current from its construction).
    void MakeCurrent();

    const WorldOptions& Options() const { return _options; }
    ObjectTable& Objects() { return _objects; }
    Clock& GetClock() { return _clock; }
    Input& GetInput() { return *_input; }
    Content& GetContent() { return *_content; }
    Random& GetRandom() { return *_random; }
    PreferenceStore* Preferences() { return _preferences; }
    void SetPreferences(PreferenceStore* store) { _preferences = store; }

    // ---- objects
    // A new active object in the active scene (or under `parent`).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A deep copy of `original` (a template or a live object) with references inside it remapped.
    // Created and enabled run before this returns; started runs before the copy's first tick.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool keepWorldPlacement = false);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // Takes effect at the frame's end; twice is harmless. Objects, components and assets.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    template <class T, class... A>
    T& CreateAsset(A&&... arguments) {
        auto asset = std::make_unique<T>(std::forward<A>(arguments)...);
        T& made = *asset;
        Register(std::move(asset), TypeOf<T>());
        return made;
    }
    ObjectId Register(std::unique_ptr<Object> object, const TypeInfo& type);

    // ---- scenes
    Scene& ActiveScene() { return *_activeScene; }
    Scene& CreateScene(std::string name);
    std::vector<Scene*> Scenes() const;
    void MoveToScene(GameObject& root, Scene& scene);
    // Destroys the scene's roots at this frame's end and marks it unloaded.
    void UnloadScene(Scene& scene);
    // The object survives scene loads.
    void KeepAcrossLoads(GameObject& root);

    // ---- searches: active objects only, skipping what is being destroyed
    template <class T>
    T* FindFirst();
    template <class T>
    std::vector<T*> FindAll();
    Component* FindFirst(const TypeInfo& type);
    std::vector<Component*> FindAll(const TypeInfo& type);
    GameObject* FindObject(std::string_view name);
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag);

    // ---- the frame
    // False while authoring commands run.
    bool IsPlaying() const { return _playing; }
    void SetPlaying(bool playing) { _playing = playing; }
    // True from the start of shutdown: the quit notices and the teardown that follows.
    bool IsShuttingDown() const { return _shutDown; }
    // Sends the quit notice to every component, then destroys everything.
    void Shutdown();
    // Focus lost or regained: pause callbacks and the store's flush.
    void SetApplicationPaused(bool paused);
    // The debug overlay: shown by F3 in a window; drawing asks every active component for its lines.
    bool OverlayShown() const { return _overlayShown; }
    const Overlay& CollectOverlay();
    // How many failures the engine caught at its callback boundary.
    int CaughtFailures() const { return _caughtFailures; }
    // How many errors and caught failures the log wrote while this world was current.
    int LoggedErrors() const { return _loggedErrors; }

    // ---- per-world static state of a class (singleton caches, registries, static events)
    template <class T>
    T& Statics() {
        auto& slot = _statics[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
        return *static_cast<T*>(slot.get());
    }

    // ---- services
    template <class S>
    S* Service() {
        for (auto& service : _services) {
            if (auto* typed = dynamic_cast<S*>(service.get())) return typed;
        }
        return nullptr;
    }

    // ---- for the engine
    RoutineScheduler& Routines() { return *_routines; }
    // Runs the components' callbacks and keeps their bookkeeping.
    Lifecycle& GetLifecycle() { return _lifecycle; }
    void ReportFailure(const Object* context, const std::string& what);
    // Runs a game callback, catching and logging its failure.
    template <class F>
    void Guard(const Object* context, F&& call) {
        try {
            call();
        } catch (const std::exception& failure) {
            ReportFailure(context, failure.what());
        }
    }
    Component& AddComponent(GameObject& object, const TypeInfo& type);
    void ParentChanged(GameObject& object, Transform* oldParent);
    // A bare deep copy (no callbacks): the first phase of instantiating and of template instances.
    GameObject& CopyObject(const GameObject& original, Scene* scene, Transform* parent, bool prototype);
    DelayedCalls& Delayed() { return _delayedCalls; }
    // Builds a bare object (no callbacks): the loader's and Instantiate's first phase.
    GameObject& BuildObject(std::string name, Scene* scene, Transform* parent, bool prototype,
                            const TypeInfo* transformType = nullptr);
    // Gives the object a transform of a kind of Transform in place of a plain one, keeping its placement,
    // parent and children. References to the old transform go empty.
    Transform& ReplaceTransform(GameObject& object, const TypeInfo& type);
    Component& BuildComponent(GameObject& object, const TypeInfo& type);

protected:
    explicit WorldBase(WorldOptions options);
    ~WorldBase();
    // The gathering world hands over what it owns of the layers above.
    void SetParts(Input& input, Content& content) {
        _input = &input;
        _content = &content;
    }
    // Each registered service, made for this world and put in its order.
    void CreateServices();
    // Before the parts go: the services, then the routines.
    void ReleaseServices();
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    void SetOverlayShown(bool shown) { _overlayShown = shown; }
    // A frame once the clocks and input have advanced: starts, physics steps, ticks, routines, delayed
    // calls, late ticks, end of frame and the release of what was destroyed.
    void StepFrame();
    void FlushDestroyed();
    // Unloads every loaded scene but the one kept across loads, releases their objects and forgets them.
    void UnloadLoadedScenes();

private:
    uint64_t NextOrder() { return ++_order; }
    void PhysicsSteps();
    void Release(GameObject& object);
    void ReleaseComponent(Component& component);
    void IndexComponent(Component& component);
    void MarkDestroying(GameObject& object);
    void CopyActiveFlags(const GameObject& original, GameObject& copy);
    template <class F>
    void ForEachActiveOfType(const TypeInfo& type, F&& visit);

    WorldOptions _options;
    ObjectTable _objects;
    Clock _clock;
    DelayedCalls _delayedCalls{_clock};
    Input* _input = nullptr;
    Content* _content = nullptr;
    std::unique_ptr<Random> _random;
    std::unique_ptr<RoutineScheduler> _routines;
    Lifecycle _lifecycle{*this};
    std::vector<std::unique_ptr<WorldService>> _services;
    PreferenceStore* _preferences = nullptr;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    std::vector<ObjectId> _destroyQueue;
    std::unordered_map<const TypeInfo*, std::vector<Component*>> _byType;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _statics;
    WorldBase* _previous = nullptr;  // current again when this world ends
    uint64_t _order = 0;
    int _caughtFailures = 0;
    int _loggedErrors = 0;
    bool _playing = true;
    bool _shutDown = false;
    bool _overlayShown = false;
    Overlay _overlay;
};

template <class T>
T* WorldBase::FindFirst() {
    if constexpr (detail::Described<T>) {
        return dynamic_cast<T*>(FindFirst(TypeOf<T>()));
    } else {
        return dynamic_cast<T*>(FindFirst(TypeOf<Component>()));
    }
}

template <class T>
std::vector<T*> WorldBase::FindAll() {
    std::vector<T*> found;
    const TypeInfo* type = &TypeOf<Component>();
    if constexpr (detail::Described<T>) type = &TypeOf<T>();
    for (Component* component : FindAll(*type)) {
        if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
}

// The current world's helpers for game code.
template <class T>
T* FindFirst() {
    return WorldBase::Current().FindFirst<T>();
}
template <class T>
std::vector<T*> FindAll() {
    return WorldBase::Current().FindAll<T>();
}
void Destroy(Object* object);
inline void Destroy(Object& object) { Destroy(&object); }
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
