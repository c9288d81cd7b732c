// Position, rotation and scale in a hierarchy. World values are computed on demand and always current.
#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) {
        _localPosition = position;
        MarkDirty();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale, lossy under rotated parents.
    Vector3 LossyScale() const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;  // includes scale
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& up = kUp);

    Transform* Parent() const { return _parent; }
    // Keeps the world placement by default; the object becomes the parent's last child.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    Transform& Root();
    const std::vector<Transform*>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    Transform* Child(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A descendant by a path of names, "Arm/Hand"; null when there is none.
    Transform* Find(std::string_view path) const;

    // Rises whenever this transform's world placement changes (its own write or an ancestor's).
    uint32_t ChangeCount() const { return _changes; }

    // For the world as it builds, rebuilds and releases objects: no callback runs and nothing else moves.
    // A new transform becomes `parent`'s last child, keeping its local placement.
    void LinkUnder(Transform& parent);
    // Takes the place of `old` in its hierarchy, with its local placement, parent and children; `old` is
    // left with none.
    void TakePlaceOf(Transform& old);
    // Leaves the parent's list of children; Parent() still names it while the object is released.
    void RemoveFromParentsChildren();

private:
    void MarkDirty() {
        _dirty = true;
        ++_changes;
        if (!_children.empty()) MarkChildrenDirty();
    }
    void MarkChildrenDirty();
    void Recompute() const;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4 _localToWorld{1.0f};
    mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _dirty = true;
    uint32_t _changes = 0;
};

}  // namespace engine
