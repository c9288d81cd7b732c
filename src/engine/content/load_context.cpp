/*
 * Carries the state of one load: errors with their place, steps put off until the objects exist,
 * and authoring work queued by object id. Resolve turns written text into an asset, a template or
 * an object of the scene, and reports what it cannot find. RunDeferred empties the postponed
 * steps, while RunAuthoring fills references and then runs commands with the world set to not
 * playing. CopyContext separately maps the ids of copied objects to those of their copies.
 */
#include "engine/content/load_context.h"

#include "engine/content/content.h"
#include "engine/object/asset.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace engine {
namespace {

// A content path names a file: its last part has an extension.
bool IsContentPath(const std::string& text) {
    // The dot must come after the last slash and have text behind it: "props/door.yaml" passes,
    // while "v1.2/Door" does not. Text holding ".." is refused, which leaves "../Door" to be read
    // as a scene path.
    const size_t slash = text.rfind('/');
    const size_t dot = text.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < text.size() &&
           text.find("..") == std::string::npos;
}

}  // namespace

void LoadContext::Error(const ContentNode& at, const std::string& message) {
    ++_errorCount;
    std::string text = message;
    // Adds the innermost template first, so a chain of A then B ends in "(in template B) (in
    // template A)".
    for (auto it = _templateChain.rbegin(); it != _templateChain.rend(); ++it)
        text += " (in template " + *it + ")";
    _errors.push_back({at.Where(), text});
}

void LoadContext::RunDeferred() {
    // Resolving can load templates, which defer steps of their own.
    while (!_deferred.empty()) {
        // The batch is moved out first because a step may call Defer, and growing the vector being
        // walked would break the loop. New steps wait for the next round.
        std::vector<std::function<void()>> steps = std::move(_deferred);
        _deferred.clear();
        for (auto& step : steps) step();
    }
}

Object* LoadContext::Resolve(const ContentNode& node, GameObject* from, const TypeInfo& wanted) {
    // An empty reference is a valid way to write "none", so it gives null without an error.
    if (node.IsNull() || (node.IsScalar() && node.Text().empty())) return nullptr;
    if (!node.IsScalar()) {
        Error(node, "expected a path to " + wanted.Name());
        return nullptr;
    }
    const std::string& text = node.Text();
    GameObject* target = nullptr;
    if (IsContentPath(text)) {
        if (wanted.GetKind() == TypeInfo::Kind::Asset || wanted.IsA(TypeOf<Asset>())) {
            return _content.Asset(text, wanted, this);
        }
        target = _content.Template(text, this);
        if (!target) return nullptr;
    } else {
        // Without a starting object there is nothing for a scene path to be relative to, so only
        // content paths can work.
        if (!from) {
            Error(node, fmt::format("\"{}\" is not a content path (a file with its extension)", text));
            return nullptr;
        }
        std::string_view path = text;
        target = from;
        if (!path.empty() && path.front() == '/') {
            target = &from->GetTransform().Root().GetGameObject();
            path.remove_prefix(1);
            // The first name is a root: the hierarchy's own, or another of the scene's roots.
            const size_t slash = path.find('/');
            const std::string_view first = path.substr(0, slash);
            // The object's own root is tried before the scene's other roots, so it wins when two
            // roots share a name. With no scene, it is the only candidate.
            GameObject* root = target->Name() == first ? target : nullptr;
            if (!root && target->GetScene()) {
                for (GameObject* candidate : target->GetScene()->Roots()) {
                    if (candidate->Name() == first) {
                        root = candidate;
                        break;
                    }
                }
            }
            target = root;
            // From "/House/Door/Handle" this leaves "Door/Handle" for the walk below; from
            // "/House" it leaves nothing, and the root itself is the target.
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        // Takes one name per turn and stops as soon as a step fails, including ".." above a root.
        while (target && !path.empty()) {
            const size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            if (part == "..") {
                Transform* parent = target->GetTransform().Parent();
                target = parent ? &parent->GetGameObject() : nullptr;
            } else if (part != ".") {
                Transform* child = target->GetTransform().Find(part);
                target = child ? &child->GetGameObject() : nullptr;
            }
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        if (!target) {
            Error(node, fmt::format("no object at \"{}\" from {}", text, from->Path()));
            return nullptr;
        }
    }
    // The target is not null here, since both branches above return when they find nothing. A
    // wanted GameObject or plain Object takes the target itself; other types are looked for among
    // its components.
    if (wanted.IsA(TypeOf<GameObject>()) || &wanted == &TypeOf<Object>()) return target;
    if (Component* component = target->GetComponent(wanted)) return component;
    Error(node, fmt::format("{} has no {}", target->Path(), wanted.Name()));
    return nullptr;
}

void LoadContext::QueueAuthoringReset(Component& component, std::vector<const FieldInfo*> authored) {
    // The id is stored instead of a pointer, so RunAuthoring can look the component up again and
    // skip it if it is gone.
    _resets.emplace_back(component.Id(), std::move(authored));
}

void LoadContext::QueueAuthorCommand(Object& target, const OperationInfo& command) {
    _commands.emplace_back(target.Id(), &command);
}

void LoadContext::RunAuthoring(World& world) {
    const bool wasPlaying = world.IsPlaying();
    world.SetPlaying(false);
    // The exchange empties the queue before the loop, so a reset that queues more work does not
    // change the list being walked.
    for (const auto& [id, authored] : std::exchange(_resets, {})) {
        auto* component = dynamic_cast<Component*>(FindObject(id));
        if (!component) continue;
        // A reset fills references from the component's own object; a field the file wrote keeps its value.
        std::vector<std::pair<const FieldInfo*, Value>> kept;
        for (const FieldInfo* field : authored) {
            if (!field->get || !field->set) continue;
            Value value = field->get(component);
            // A field still at none is not kept, which leaves the reset free to fill it.
            if (!value.IsNone()) kept.emplace_back(field, std::move(value));
        }
        world.Guard(component, [&] { world.RunAuthoringReset(*component); });
        // Only what the fill changed goes back, so that a value the box cannot hold whole (a 64-bit
        // number) is never written through it.
        for (const auto& [field, value] : kept) {
            if (field->get(component).data != value.data) field->set(component, value);
        }
    }
    for (const auto& [id, command] : std::exchange(_commands, {})) {
        // A structured binding cannot be captured by name in C++17, hence the named capture `run`.
        if (Object* target = FindObject(id))
            world.Guard(target, [&run = command, target] { run->call(target, {}); });
    }
    // Puts back the earlier state, as a load can happen both in and out of play.
    world.SetPlaying(wasPlaying);
}

ObjectId CopyContext::Remap(ObjectId id) const {
    if (!_sorted) {
        // Sorting waits for the first lookup after a Map call, so mapping a whole tree costs one
        // sort and later lookups are binary searches.
        std::sort(_map.begin(), _map.end(),
                  [](const Pair& a, const Pair& b) { return a.original.index < b.original.index; });
        _sorted = true;
    }
    auto it = std::lower_bound(_map.begin(), _map.end(), id.index,
                               [](const Pair& p, uint32_t index) { return p.original.index < index; });
    // The search compares the index alone, so the full id is checked here. An id that was not
    // mapped comes back unchanged, and references leading out of the copied tree keep their
    // target.
    if (it == _map.end() || !(it->original == id)) return id;
    return it->copy;
}

}  // namespace engine
