// Where a clip's number lands: a transform's channel, a component's float, or a float of the first material
// of a mesh renderer ("MeshRenderer.material._Glossiness"; the material is shared, so its other users change
// too), found by path and name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/object/transform.h"
#include "engine/ref/ref.h"

namespace engine {

class Component;
class Transform;
struct FieldInfo;

// A component with float channels of its own that clips may drive (blend-shape weights, say).
class AnimatedFloats {
public:
    virtual ~AnimatedFloats() = default;
    // The channel's value; none when the component has no channel of that name.
    virtual std::optional<float> AnimatedFloat(std::string_view name) const = 0;
    virtual void SetAnimatedFloat(std::string_view name, float value) = 0;
};

class AnimatedProperty {
public:
    enum class Kind { None, Position, Euler, Rotation, Scale, Field, Channel, MaterialFloat };

    // Resolves `path` below `root` and `property` on what it finds; Kind() is None when nothing matches.
    static AnimatedProperty Find(Transform& root, std::string_view path, std::string_view property);

    Kind GetKind() const { return _kind; }
    explicit operator bool() const;
    // The transform the value belongs to (the component's own for fields and channels).
    Transform* Target() const { return _transform.Get(); }
    int Axis() const { return _axis; }

    // The value now; 0 when the target is gone.
    float Read() const;
    // Writes a field or channel. Transform channels are written whole by the animator (ApplyTransform).
    void Write(float value) const;

private:
    Kind _kind = Kind::None;
    int _axis = 0;
    Ref<Transform> _transform;
    Ref<Component> _component;
    const FieldInfo* _field = nullptr;
    std::string _channel;
};

}  // namespace engine
