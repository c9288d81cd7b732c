/*
 * Binds the path and property text of a clip curve to a place in a live hierarchy, then reads and
 * writes numbers there. Find does the name lookup once and stores a kind with the data that kind
 * needs: an axis, a field or a channel name. Read and Write then switch on the kind and first test
 * that the target still exists.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

// Gives the subscript for an axis letter, or -1 for anything else; w counts only for quaternions.
int AxisOf(std::string_view name, bool withW) {
    if (name == "x") return 0;
    if (name == "y") return 1;
    if (name == "z") return 2;
    if (withW && name == "w") return 3;
    return -1;
}

constexpr std::string_view kMaterialPrefix = "material.";

// Looked up at each read and write instead of being stored, so a renderer that is given another
// material is followed. Null when there is no material or the component is not a mesh renderer.
Material* FirstMaterial(Component* component) {
    if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) return mesh->Material().Get();
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(component)) {
        return skinned->Materials().empty() ? nullptr : skinned->Materials()[0].Get();
    }
    return nullptr;
}

}  // namespace

AnimatedProperty AnimatedProperty::Find(Transform& root, std::string_view path, std::string_view property) {
    AnimatedProperty found;
    Transform* transform = path.empty() ? &root : root.Find(path);
    if (!transform) return found;
    // Splits at the first dot only, so "SkinnedMeshRenderer.blendShape.Smile" gives the type name
    // and "blendShape.Smile", and the later dot stays in the channel name.
    const size_t dot = property.find('.');
    if (dot == std::string_view::npos) return found;
    const std::string_view head = property.substr(0, dot);
    const std::string_view rest = property.substr(dot + 1);
    found._transform = transform;
    const struct {
        std::string_view name;
        Kind kind;
        bool withW;
    } transformChannels[] = {{"localPosition", Kind::Position, false},
                             {"localEulerAngles", Kind::Euler, false},
                             {"localRotation", Kind::Rotation, true},
                             {"localScale", Kind::Scale, false}};
    for (const auto& channel : transformChannels) {
        if (head != channel.name) continue;
        // A known channel with a bad axis, such as localScale.w, ends the search with kind None
        // and does not go on to the components.
        found._axis = AxisOf(rest, channel.withW);
        if (found._axis >= 0) found._kind = channel.kind;
        return found;
    }
    // Tries the material, then the component's own channels, then reflected fields. A component of
    // the right type without a match does not end the search, so a second one of that type may
    // still supply it.
    for (Component* component : transform->GetGameObject().Components()) {
        if (component->GetType().Name() != head) continue;
        if (rest.starts_with(kMaterialPrefix) && FirstMaterial(component)) {
            found._kind = Kind::MaterialFloat;
            found._component = component;
            found._channel = std::string(rest.substr(kMaterialPrefix.size()));
            return found;
        }
        if (auto* floats = dynamic_cast<AnimatedFloats*>(component); floats && floats->AnimatedFloat(rest)) {
            found._kind = Kind::Channel;
            found._component = component;
            found._channel = std::string(rest);
            return found;
        }
        const FieldInfo* field = component->GetType().FindField(rest);
        // Only float fields that can be both read and set qualify, because blending needs the
        // present value as well as the write.
        if (field && field->typeName == "float" && field->set && field->get) {
            found._kind = Kind::Field;
            found._component = component;
            found._field = field;
            return found;
        }
    }
    return found;
}

AnimatedProperty::operator bool() const {
    if (_kind == Kind::None || !_transform) return false;
    // The last three kinds also need their component, which can be gone while the transform
    // remains.
    return (_kind != Kind::Field && _kind != Kind::Channel && _kind != Kind::MaterialFloat) ||
           static_cast<bool>(_component);
}

float AnimatedProperty::Read() const {
    if (!*this) return 0.0f;
    const Transform& t = *_transform;
    switch (_kind) {
        case Kind::None:
            break;
        case Kind::Position:
            return t.LocalPosition()[_axis];
        case Kind::Euler:
            return t.LocalEulerAngles()[_axis];
        case Kind::Rotation: {
            const Quaternion q = t.LocalRotation();
            // Copied out in x, y, z, w order to match the numbering of AxisOf.
            const float parts[4] = {q.x, q.y, q.z, q.w};
            return parts[_axis];
        }
        case Kind::Scale:
            return t.LocalScale()[_axis];
        case Kind::Field: {
            const Value value = _field->get(_component.Get());
            const float* f = value.As<float>();
            return f ? *f : 0.0f;
        }
        case Kind::Channel:
            // Find made this same cast on this component before choosing the kind, so the result
            // is not tested again. A channel that has since disappeared reads as 0.
            return dynamic_cast<const AnimatedFloats*>(_component.Get())
                ->AnimatedFloat(_channel)
                .value_or(0.0f);
        case Kind::MaterialFloat: {
            const Material* material = FirstMaterial(_component.Get());
            return material ? material->GetFloat(_channel) : 0.0f;
        }
    }
    return 0.0f;
}

void AnimatedProperty::Write(float value) const {
    if (!*this) return;
    // Transform kinds match none of these branches, so writing to them does nothing here.
    if (_kind == Kind::Field) {
        _field->set(_component.Get(), Value(value));
    } else if (_kind == Kind::Channel) {
        dynamic_cast<AnimatedFloats*>(_component.Get())->SetAnimatedFloat(_channel, value);
    } else if (_kind == Kind::MaterialFloat) {
        if (Material* material = FirstMaterial(_component.Get())) material->SetFloat(_channel, value);
    }
}

}  // namespace engine
