/*
 * Owns a world's objects, components, scenes and services, and drives them through building,
 * copying, searching, frames and destruction. Objects live in one table, while scenes, parents and
 * the per-type lists hold plain pointers that must be removed before an object is released.
 * Building only wires things up; the callers hand finished objects to the lifecycle afterwards.
 * Destroy marks and queues, and FlushDestroyed later runs the callbacks and then releases.
 * Shutdown has to come before ReleaseServices, because releasing a component still uses the
 * routine scheduler.
 */
#include "engine/object/world_base.h"

#include <algorithm>
#include <iterator>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/asset.h"
#include "engine/object/routine_scheduler.h"
#include "source_dir.h"

namespace engine {
namespace {

// Set by MakeCurrent and put back by the destructor; the free functions at the end of the file
// reach their world through it.
WorldBase* g_current = nullptr;

// What searches see: components of active objects that are not being destroyed.
bool Searchable(const Component& component) {
    return !component.IsDestroying() && component.GetGameObject().ActiveInHierarchy();
}

// A function-local static is built on first use, so a factory can be registered from another
// file's static initializer whatever order those run in.
std::vector<WorldServiceFactory>& ServiceFactories() {
    static std::vector<WorldServiceFactory> factories;
    return factories;
}

std::string DefaultContentRoot() {
    // The environment variable wins over the source directory, and the constructor asks for either
    // only when the options name no content root.
    if (const char* root = std::getenv("QEL_CONTENT")) return root;
    return std::string(QEL_SOURCE_DIR) + "/content";
}

}  // namespace

void RegisterWorldService(WorldServiceFactory factory) { ServiceFactories().push_back(factory); }

WorldBase::WorldBase(WorldOptions options) : _options(std::move(options)) {
    if (_options.contentRoot.empty()) _options.contentRoot = DefaultContentRoot();
    // Worlds nest: creating B while A is current remembers A, and destroying B makes A current
    // again. This relies on worlds ending in the reverse order of their creation.
    _previous = g_current;
    MakeCurrent();
    _random = std::make_unique<Random>(_options.seed);
    _routines = std::make_unique<RoutineScheduler>(*this);
    _activeScene = &CreateScene("Untitled");
    _persistentScene = _scenes.emplace_back(std::make_unique<Scene>("KeptAcrossLoads", true)).get();
}

WorldBase::~WorldBase() {
    g_current = _previous;
    // The object table and the error counter follow the current world, so they are switched back
    // together with it and do not point into the world that is going away.
    detail::g_objects = g_current ? &g_current->_objects : nullptr;
    Log::CountErrorsIn(g_current ? &g_current->_loggedErrors : nullptr);
}

void WorldBase::CreateServices() {
    // Factories run in registration order, so one that looks for other services finds only those
    // registered earlier. The sort comes afterwards and is stable: services with equal Order()
    // keep their registration order in every later loop.
    for (WorldServiceFactory factory : ServiceFactories()) _services.push_back(factory(*this));
    std::stable_sort(_services.begin(), _services.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

// Leaves _routines null, and ReleaseComponent dereferences it, so no component may be released
// after this call.
void WorldBase::ReleaseServices() {
    _services.clear();
    _routines.reset();
}

WorldBase& WorldBase::Current() {
    if (!g_current) throw std::logic_error("there is no current world");
    return *g_current;
}

WorldBase* WorldBase::CurrentOrNull() { return g_current; }

void WorldBase::MakeCurrent() {
    g_current = this;
    detail::g_objects = &_objects;
    Log::CountErrorsIn(&_loggedErrors);
}

void WorldBase::ReportFailure(const Object* context, const std::string& what) {
    ++_caughtFailures;
    Log::Exception(what, context);
}

// ---------------------------------------------------------------- building

ObjectId WorldBase::Register(std::unique_ptr<Object> object, const TypeInfo& type) {
    // The type is set before the table takes ownership, and the id afterwards because the table
    // hands it out. The raw pointer is kept because the unique_ptr is empty once moved.
    object->_type = &type;
    Object* raw = object.get();
    const ObjectId id = _objects.Add(std::move(object));
    raw->_id = id;
    return id;
}

// Makes an object with just its transform and runs no activation. Passing transformType builds a
// special transform at once, so a copy need not go through ReplaceTransform.
GameObject& WorldBase::BuildObject(std::string name, Scene* scene, Transform* parent, bool prototype,
                                   const TypeInfo* transformType) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject& object = *owned;
    Register(std::move(owned), TypeOf<GameObject>());
    object._name = std::move(name);
    object._prototype = prototype;
    // A parent's scene overrides the scene argument. Without a parent, a prototype gets no scene
    // and so never becomes a root, while an ordinary object uses the scene it was given.
    object._scene = parent ? parent->GetGameObject()._scene : (prototype ? nullptr : scene);
    Component& transform = BuildComponent(object, transformType ? *transformType : TypeOf<Transform>());
    object._transform = static_cast<Transform*>(&transform);
    if (parent) {
        object._transform->LinkUnder(*parent);
    } else if (object._scene) {
        object._scene->AddRoot(object);
    }
    return object;
}

// Creates, registers and attaches a component without announcing it; AddComponent or Instantiate
// does that later. Throws before creating anything if the type is abstract or not a component.
Component& WorldBase::BuildComponent(GameObject& object, const TypeInfo& type) {
    if (type.GetKind() != TypeInfo::Kind::Component || type.IsAbstract()) {
        throw std::invalid_argument(fmt::format("{} is not a component that can be added", type.Name()));
    }
    auto* raw = static_cast<Component*>(static_cast<Object*>(type.CreateRaw()));
    Register(std::unique_ptr<Object>(raw), type);
    // The order number is handed out here, just before indexing, which is what keeps each per-type
    // list sorted by creation.
    _lifecycle.Attach(*raw, object, NextOrder());
    object._components.push_back(raw);
    // Prototype components stay out of the index, so searches do not find them, nor do the notices
    // sent through FindAll.
    if (!object._prototype) IndexComponent(*raw);
    return *raw;
}

// Keyed by exact type; searches for a base type gather the lists of its derived types through IsA.
void WorldBase::IndexComponent(Component& component) { _byType[&component.GetType()].push_back(&component); }

GameObject& WorldBase::CreateObject(std::string name, Transform* parent) {
    GameObject& object = BuildObject(std::move(name), _activeScene, parent, false);
    return object;
}

// Swaps a plain transform for a derived one while keeping its place in the hierarchy. Asking for
// the type it already has returns the present transform; a transform that is already special
// cannot be changed again and throws.
Transform& WorldBase::ReplaceTransform(GameObject& object, const TypeInfo& type) {
    Transform& old = *object._transform;
    if (&old.GetType() == &type) return old;
    if (!type.IsA(TypeOf<Transform>()) || &old.GetType() != &TypeOf<Transform>()) {
        throw std::invalid_argument(
            fmt::format("an object has exactly one transform; it cannot become a {}", type.Name()));
    }
    auto& made = static_cast<Transform&>(BuildComponent(object, type));
    // BuildComponent appended the new transform, so it is moved to the front, the place the
    // transform has in a newly built object.
    std::erase(object._components, &made);
    object._components.insert(object._components.begin(), &made);
    made.TakePlaceOf(old);
    _lifecycle.TakeOver(made, old);
    // The object must point at the new transform before the old one is released, or it would be
    // left with a dangling pointer.
    object._transform = &made;
    ReleaseComponent(old);
    return made;
}

Component& WorldBase::AddComponent(GameObject& object, const TypeInfo& type) {
    if (type.IsA(TypeOf<Transform>())) return ReplaceTransform(object, type);
    Component& component = BuildComponent(object, type);
    // A component added to an inactive object or a prototype is built but not announced here.
    if (!object._prototype && object.ActiveInHierarchy()) _lifecycle.Added(component);
    return component;
}

namespace {

struct CopiedPair {
    const Component* original;
    Component* copy;
};

}  // namespace

// Builds the copy's structure parent first, recording in the context which copy stands for which
// original. Component fields are left for CopyObject, since a reference may point to an object
// later in the tree that has no copy yet. Components and children being destroyed are left out.
static GameObject& CopyTree(WorldBase& world, const GameObject& original, Scene* scene, Transform* parent,
                            bool prototype, CopyContext& context, std::vector<CopiedPair>& pairs) {
    GameObject& copy =
        world.BuildObject(original.Name(), scene, parent, prototype, &original.GetTransform().GetType());
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    context.Map(original, copy);
    context.Map(original.GetTransform(), copy.GetTransform());
    Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(original.GetTransform().LocalPosition());
    transform.SetLocalRotation(original.GetTransform().LocalRotation());
    transform.SetLocalScale(original.GetTransform().LocalScale());
    pairs.push_back({&original.GetTransform(), &transform});
    for (Component* component : original.Components()) {
        // The transform was already made by BuildObject, and building it again would give the copy
        // two.
        if (component == &original.GetTransform() || component->IsDestroying()) continue;
        Component& made = world.BuildComponent(copy, component->GetType());
        context.Map(*component, made);
        pairs.push_back({component, &made});
    }
    for (Transform* child : original.GetTransform().Children()) {
        if (child->GetGameObject().IsDestroying()) continue;
        CopyTree(world, child->GetGameObject(), scene, &transform, prototype, context, pairs);
    }
    return copy;
}

GameObject& WorldBase::CopyObject(const GameObject& original, Scene* scene, Transform* parent,
                                  bool prototype) {
    CopyContext context;
    std::vector<CopiedPair> pairs;
    GameObject& copy = CopyTree(*this, original, scene, parent, prototype, context, pairs);
    // No callback runs until the whole copy is made and its references point into it.
    for (const CopiedPair& pair : pairs) {
        // By now the context knows every pair, so CopyFields can redirect references between
        // originals to their copies.
        _lifecycle.CopyEnabled(*pair.copy, *pair.original);
        pair.original->GetType().CopyFields(pair.copy, pair.original, context);
    }
    CopyActiveFlags(original, copy);
    return copy;
}

// Writes the flags directly, without activation callbacks. Both trees are walked in step, and the
// walk must skip the same children as CopyTree: with children A, B and C where B is being
// destroyed, the copy has two children, and C pairs with index 1.
void WorldBase::CopyActiveFlags(const GameObject& original, GameObject& copy) {
    copy._activeSelf = original._activeSelf;
    const auto& from = original.GetTransform().Children();
    const auto& to = copy.GetTransform().Children();
    size_t j = 0;
    for (Transform* child : from) {
        if (child->GetGameObject().IsDestroying()) continue;
        if (j < to.size()) CopyActiveFlags(child->GetGameObject(), to[j++]->GetGameObject());
    }
}

GameObject& WorldBase::Instantiate(const GameObject& original, Transform* parent, bool keepWorldPlacement) {
    GameObject& copy = CopyObject(original, _activeScene, parent, false);
    // Without this step the copy keeps the original's local placement, now read relative to the
    // new parent. Only position and rotation are matched; the local scale stays as copied.
    if (keepWorldPlacement && parent) {
        copy.GetTransform().SetPositionAndRotation(original.GetTransform().Position(),
                                                   original.GetTransform().Rotation());
    }
    if (copy.ActiveInHierarchy()) _lifecycle.Awaken({&copy});
    return copy;
}

GameObject& WorldBase::Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent) {
    GameObject& copy = CopyObject(original, _activeScene, parent, false);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    // The placement is set before waking, so callbacks already see the final position. An inactive
    // copy is not woken here.
    if (copy.ActiveInHierarchy()) _lifecycle.Awaken({&copy});
    return copy;
}

// Expects the transform's parent to be updated already. A former root leaves its scene's root
// list; an object that gains a parent takes the parent's scene, and one that loses its parent
// becomes a root of the scene it was in.
void WorldBase::ParentChanged(GameObject& object, Transform* oldParent) {
    Scene* scene = object._scene;
    if (!oldParent && scene) scene->RemoveRoot(object);
    Transform* parent = object._transform->Parent();
    if (parent) {
        object._scene = parent->GetGameObject()._scene;
    } else if (scene && !object._prototype) {
        scene->AddRoot(object);
    }
}

// ---------------------------------------------------------------- destroying

void WorldBase::MarkDestroying(GameObject& object) {
    object._destroying = true;
    for (Component* component : object._components) component->_destroying = true;
    for (Transform* child : object._transform->Children()) MarkDestroying(child->GetGameObject());
}

// Marks at once but releases later, so searches stop seeing the object immediately while pointers
// to it stay usable until the flush. Null and objects already marked are ignored, so a second call
// does not queue them again.
void WorldBase::Destroy(Object* object) {
    if (!object || object->IsDestroying()) return;
    if (auto* component = dynamic_cast<Component*>(object)) {
        if (component == &component->GetGameObject().GetTransform()) {
            Log::Error("A transform cannot be destroyed alone; destroy its object", component);
            return;
        }
        component->_destroying = true;
    } else if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        MarkDestroying(*gameObject);
    } else {
        object->_destroying = true;
    }
    // Only the top object is queued, since the flush gathers its subtree. An id is stored rather
    // than a pointer so the flush can notice when the object is already gone.
    _destroyQueue.push_back(object->Id());
}

// Flushes the entire queue, so anything else waiting to be destroyed is released now too.
void WorldBase::DestroyImmediate(Object* object) {
    if (!object) return;
    Destroy(object);
    FlushDestroyed();
}

void WorldBase::FlushDestroyed() {
    // Every disabled and destroyed callback runs before any memory is released.
    std::vector<ObjectId> released;
    // Callbacks may destroy more objects. Those land in the emptied queue and are handled by
    // another pass, so the loop ends only when a pass adds nothing.
    while (!_destroyQueue.empty()) {
        std::vector<ObjectId> batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (ObjectId id : batch) {
            Object* object = _objects.Find(id);
            if (!object) continue;
            std::vector<Component*> components;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                // Not CollectSubtree, which skips what is being destroyed: this gathers the doomed subtree.
                std::vector<GameObject*> stack{gameObject};
                while (!stack.empty()) {
                    GameObject* at = stack.back();
                    stack.pop_back();
                    for (Component* c : at->_components) components.push_back(c);
                    for (Transform* child : at->_transform->Children())
                        stack.push_back(&child->GetGameObject());
                }
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                components.push_back(component);
            }
            // Two separate loops: every component in the subtree is disabled before the first one
            // gets its destroyed callback.
            for (Component* component : components) _lifecycle.Disable(*component);
            for (Component* component : components) _lifecycle.RunDestroyed(*component);
            released.push_back(id);
        }
    }
    // Ids are looked up again because an object may have been released in the meantime.
    for (ObjectId id : released) {
        Object* object = _objects.Find(id);
        if (!object) continue;
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            Release(*gameObject);
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            ReleaseComponent(*component);
        } else {
            for (auto& service : _services) service->Released(*object);
            _objects.Release(id);
        }
    }
}

// Removes each pointer kept to the component, then lets routines, lifecycle and services drop it.
// The table's release comes last because the earlier steps still read the component.
void WorldBase::ReleaseComponent(Component& component) {
    GameObject& object = component.GetGameObject();
    std::erase(object._components, &component);
    auto& list = _byType[&component.GetType()];
    std::erase(list, &component);
    _routines->StopAll(component);
    _lifecycle.Forget(component);
    for (auto& service : _services) service->Released(component);
    _objects.Release(component.Id());
}

void WorldBase::Release(GameObject& object) {
    // Children first, then the object's own components, then the object.
    while (!object._transform->Children().empty()) {
        // The recursive call takes the child out of this list, which is what makes the loop end.
        Release(object._transform->Children().back()->GetGameObject());
    }
    // Must run before the components go, because the transform that holds the parent link is one
    // of them. Releasing from the back leaves the transform, at the front, until last.
    if (object._transform->Parent()) {
        object._transform->RemoveFromParentsChildren();
    } else if (object._scene) {
        object._scene->RemoveRoot(object);
    }
    while (!object._components.empty()) ReleaseComponent(*object._components.back());
    for (auto& service : _services) service->Released(object);
    _objects.Release(object.Id());
}

// ---------------------------------------------------------------- scenes

Scene& WorldBase::CreateScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

std::vector<Scene*> WorldBase::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    return scenes;
}

void WorldBase::MoveToScene(GameObject& root, Scene& scene) {
    // SetParent makes the object a root of its old scene, and the next line then removes it from
    // there.
    if (root._transform->Parent()) root._transform->SetParent(nullptr);
    if (root._scene) root._scene->RemoveRoot(root);
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        // Each object stores its own scene pointer, so the whole subtree has to be updated, not
        // just the root.
        at->_scene = &scene;
        for (Transform* child : at->_transform->Children()) stack.push_back(&child->GetGameObject());
    }
    scene.AddRoot(root);
}

void WorldBase::KeepAcrossLoads(GameObject& root) {
    // Moves the topmost ancestor, so passing a child keeps its entire hierarchy.
    GameObject* top = &root.GetTransform().Root().GetGameObject();
    MoveToScene(*top, *_persistentScene);
}

void WorldBase::UnloadScene(Scene& scene) {
    for (GameObject* root : std::vector<GameObject*>(scene.Roots())) Destroy(root);
    scene.MarkUnloaded();
}

void WorldBase::UnloadLoadedScenes() {
    for (const auto& scene : _scenes) {
        if (!scene->IsPersistent() && scene->IsLoaded()) UnloadScene(*scene);
    }
    // Unloading only queues the roots; the flush takes them off their scenes' root lists. A scene
    // is then erased only if that list is empty, because objects point to their scene.
    FlushDestroyed();
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& scene) {
        return !scene->IsPersistent() && !scene->IsLoaded() && scene->Roots().empty();
    });
}

// ---------------------------------------------------------------- searching

template <class F>
void WorldBase::ForEachActiveOfType(const TypeInfo& type, F&& visit) {
    for (auto& [exact, list] : _byType) {
        if (!exact->IsA(type)) continue;
        for (Component* component : list) {
            if (Searchable(*component)) visit(component);
        }
    }
}

Component* WorldBase::FindFirst(const TypeInfo& type) {
    Component* first = nullptr;
    ForEachActiveOfType(type, [&](Component* component) {
        // Lists of different types are not visited in creation order, so the earliest component is
        // found by comparing order numbers.
        if (!first || component->CreationOrder() < first->CreationOrder()) first = component;
    });
    return first;
}

std::vector<Component*> WorldBase::FindAll(const TypeInfo& type) {
    // Each exact type's list is in creation order (indexed once, at creation; removal keeps the order), so
    // the lists of the matching types only need merging.
    const auto created = [](const Component* a, const Component* b) {
        return a->CreationOrder() < b->CreationOrder();
    };
    std::vector<Component*> found;
    for (auto& [exact, list] : _byType) {
        if (!exact->IsA(type)) continue;
        // Marks where the sorted results so far end and the new list begins. With orders 1, 4
        // found and 2, 7 appended, middle is 2 and the merge gives 1, 2, 4, 7.
        const auto middle = static_cast<std::ptrdiff_t>(found.size());
        std::copy_if(list.begin(), list.end(), std::back_inserter(found),
                     [](const Component* component) { return Searchable(*component); });
        std::inplace_merge(found.begin(), found.begin() + middle, found.end(), created);
    }
    return found;
}

GameObject* WorldBase::FindObject(std::string_view name) {
    GameObject* first = nullptr;
    // Every object has exactly one transform, so searching transforms visits each active object
    // once. Among equal names the one with the earliest transform wins.
    ForEachActiveOfType(TypeOf<Transform>(), [&](Component* component) {
        if (component->GetGameObject().Name() == name &&
            (!first || component->CreationOrder() < first->GetTransform().CreationOrder())) {
            first = &component->GetGameObject();
        }
    });
    return first;
}

std::vector<GameObject*> WorldBase::FindObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Component* transform : FindAll(TypeOf<Transform>())) {
        if (transform->GetGameObject().CompareTag(tag)) found.push_back(&transform->GetGameObject());
    }
    return found;
}

// ---------------------------------------------------------------- the frame

void WorldBase::PhysicsSteps() {
    _clock.QueuePhysicsTime();
    int steps = 0;
    constexpr int kMaxStepsPerFrame = 8;
    // The count is tested first, so a ninth step is never begun without being ended. If the clock
    // would allow ten steps, eight run and the backlog is dropped, which keeps one slow frame from
    // making the next ones slower still.
    while (steps < kMaxStepsPerFrame && _clock.BeginPhysicsStep()) {
        ++steps;
        _lifecycle.RunPerFrame(kPhysicsTickCallback);
        for (auto& service : _services) service->PhysicsStep(_clock.FixedStep());
        _routines->Resume(RoutineScheduler::Phase::PhysicsStep);
        _clock.EndPhysicsStep();
        // Runs inside the loop so that starts pending after one step are handled before the next.
        _lifecycle.RunStarts();
    }
    if (steps == kMaxStepsPerFrame) _clock.DropPhysicsBacklog();
}

// The order is a contract for game code: starts, physics, tick, routines, delayed calls, late
// tick, end of frame. Starts run again after the delayed calls, so what was created during the
// tick is started before the late tick.
void WorldBase::StepFrame() {
    for (auto& service : _services) service->BeginFrame();
    _lifecycle.RunStarts();
    PhysicsSteps();

    _lifecycle.RunPerFrame(kTickCallback);
    _routines->Resume(RoutineScheduler::Phase::Frame);
    _delayedCalls.RunDue([&](Component& owner, const std::function<void()>& call) { Guard(&owner, call); });
    _lifecycle.RunStarts();
    _lifecycle.RunPerFrame(kLateTickCallback);
    for (auto& service : _services) service->LateFrame();

    _routines->Resume(RoutineScheduler::Phase::EndOfFrame);
    _lifecycle.RunPerFrame(kEndOfFrameCallback);
    // Objects destroyed during the frame stay allocated until here, and services get EndFrame only
    // after they are released.
    FlushDestroyed();
    for (auto& service : _services) service->EndFrame();
}

// The returned overlay is a member that the next call clears and refills, so the reference shows
// only the latest collection. Only components of active objects contribute, in creation order.
const Overlay& WorldBase::CollectOverlay() {
    _overlay.Clear();
    _lifecycle.CollectOverlay(FindAll(TypeOf<Component>()), _overlay);
    return _overlay;
}

void WorldBase::SetApplicationPaused(bool paused) {
    _lifecycle.SendPaused(FindAll(TypeOf<Component>()), paused);
}

void WorldBase::Shutdown() {
    if (_shutDown) return;
    // Set before any callback runs, so a callback that calls Shutdown again returns at once.
    _shutDown = true;
    // Callbacks may use the free functions, which act on the current world, so this one must be
    // current while they run.
    MakeCurrent();
    // The quit notice reaches everyone before any disabled or destroyed callback.
    _lifecycle.SendQuitting(FindAll(TypeOf<Component>()));
    for (const auto& scene : _scenes) {
        // Persistent scenes are included here, unlike in UnloadLoadedScenes. A prototype without a
        // parent belongs to no scene and is not reached by this loop.
        for (GameObject* root : std::vector<GameObject*>(scene->Roots())) Destroy(root);
    }
    FlushDestroyed();
}

// ---------------------------------------------------------------- game-code helpers

void Destroy(Object* object) { WorldBase::Current().Destroy(object); }

// Like its neighbours it acts on the current world, so it throws std::logic_error when there is
// none.
GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return WorldBase::Current().Instantiate(original, parent);
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return WorldBase::Current().Instantiate(original, position, rotation, parent);
}

}  // namespace engine
