/*
 * Finds what a written reference points to, and runs the authoring that a load has queued.
 * ResolveReference first decides by the text's form whether it is a content path, answered by
 * Content, or a scene path, walked from the given object. RunAuthoring fits after the objects are
 * built: it works through the resets, then the commands, and holds the world's playing state at
 * false meanwhile.
 */
#include "engine/content/references.h"

#include "engine/content/content.h"
#include "engine/object/asset.h"
#include "engine/object/game_object.h"
#include "engine/object/world_base.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace engine {
namespace {

// A content path names a file: its last part has an extension.
bool IsContentPath(const std::string& text) {
    // For "ui/icon.png" the slash is at 2 and the dot at 7, so it is a content path. "Door" has no
    // dot, "Door." has nothing after it, and "a.b/Door" has its dot in a folder name, so these are
    // scene paths.
    const size_t slash = text.rfind('/');
    const size_t dot = text.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < text.size() &&
           text.find("..") == std::string::npos;
}

}  // namespace

Object* ResolveReference(LoadContext& context, const ContentNode& node, GameObject* from,
                         const TypeInfo& wanted) {
    if (node.IsNull() || (node.IsScalar() && node.Text().empty())) return nullptr;
    if (!node.IsScalar()) {
        context.Error(node, "expected a path to " + wanted.Name());
        return nullptr;
    }
    const std::string& text = node.Text();
    GameObject* target = nullptr;
    if (IsContentPath(text)) {
        // An asset is the answer itself. Other wanted types go through the template's root object,
        // and the checks at the end pick the object or one of its components.
        if (wanted.GetKind() == TypeInfo::Kind::Asset || wanted.IsA(TypeOf<Asset>())) {
            return context.GetContent().Asset(text, wanted, &context);
        }
        target = context.GetContent().Template(text, &context);
        if (!target) return nullptr;
    } else {
        if (!from) {
            context.Error(node,
                          fmt::format("\"{}\" is not a content path (a file with its extension)", text));
            return nullptr;
        }
        std::string_view path = text;
        target = from;
        if (!path.empty() && path.front() == '/') {
            // A leading slash restarts from the top of the hierarchy that holds `from`, however
            // deep `from` is.
            target = &from->GetTransform().Root().GetGameObject();
            path.remove_prefix(1);
            // The first name is a root: the hierarchy's own, or another of the scene's roots.
            const size_t slash = path.find('/');
            const std::string_view first = path.substr(0, slash);
            GameObject* root = target->Name() == first ? target : nullptr;
            // Other roots can be searched only when the object belongs to a scene.
            if (!root && target->GetScene()) {
                for (GameObject* candidate : target->GetScene()->Roots()) {
                    if (candidate->Name() == first) {
                        root = candidate;
                        break;
                    }
                }
            }
            // Null when no root has that name; the walk is then skipped and the error below
            // reports the full text.
            target = root;
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        // From House/Door, "../Window" goes up to House, leaves "Window", and then finds that
        // child. A "." stays where it is, and a missing parent or child ends the walk with null.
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
            // Names the starting object as well, because the same text can be right from one
            // object and wrong from another.
            context.Error(node, fmt::format("no object at \"{}\" from {}", text, from->Path()));
            return nullptr;
        }
    }
    // A reference to any object is met by the target itself. For a component type, an object that
    // exists but lacks the component is an error too.
    if (wanted.IsA(TypeOf<GameObject>()) || &wanted == &TypeOf<Object>()) return target;
    if (Component* component = target->GetComponent(wanted)) return component;
    context.Error(node, fmt::format("{} has no {}", target->Path(), wanted.Name()));
    return nullptr;
}

void RunAuthoring(LoadContext& context, WorldBase& world) {
    const bool wasPlaying = world.IsPlaying();
    world.SetPlaying(false);
    for (const auto& [id, authored] : context.TakeAuthoringResets()) {
        // The cast also gives null when the id finds no object, so components gone since they were
        // queued are skipped.
        auto* component = dynamic_cast<Component*>(FindObject(id));
        if (!component) continue;
        // A reset fills references from the component's own object; a field the file wrote keeps its value.
        std::vector<std::pair<const FieldInfo*, Value>> kept;
        for (const FieldInfo* field : authored) {
            // Saving and restoring needs both accessors, so a field that lacks either is left out.
            if (!field->get || !field->set) continue;
            Value value = field->get(component);
            // The values must be read before the reset runs, since it may overwrite them. An
            // authored field that holds none is not restored, so a filled reference stays.
            if (!value.IsNone()) kept.emplace_back(field, std::move(value));
        }
        world.Guard(component, [&] { world.GetLifecycle().RunAuthoringReset(*component); });
        // Only what the fill changed goes back, so that a value the box cannot hold whole (a 64-bit
        // number) is never written through it.
        for (const auto& [field, value] : kept) {
            if (field->get(component).data != value.data) field->set(component, value);
        }
    }
    // Commands come after every reset, so they see the references already filled in.
    for (const auto& [id, command] : context.TakeAuthorCommands()) {
        if (Object* target = FindObject(id))
            world.Guard(target, [&run = command, target] { run->call(target, {}); });
    }
    // Restores the saved state instead of assuming the world was playing.
    world.SetPlaying(wasPlaying);
}

}  // namespace engine
