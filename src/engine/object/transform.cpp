/*
 * Keeps each object's placement in a tree and turns local position, rotation and scale into world
 * values on demand. Setters write only local fields, converting through the parent first when
 * given a world value, and then call MarkDirty, which spreads down through the children. World
 * getters go through LocalToWorld or Rotation, where a dirty transform runs Recompute, which in
 * turn pulls fresh values from its parent. Reparenting edits both sides of the parent and child
 * link and then tells the current world, so SetParent needs a current world to exist.
 */
#include "engine/object/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/game_object.h"
#include "engine/object/world_base.h"

namespace engine {

DESCRIBE(Transform, Component) {
    // A transform has no per-frame callbacks: keep it out of the lists from the first one.
    type.SetUnusedCallbacks(0xFFFFFFFFu);
}

// Recurses through each child's own MarkDirty, so the whole subtree is reached. Children that are
// already dirty are not skipped, because their ChangeCount must still rise.
void Transform::MarkChildrenDirty() {
    for (Transform* child : _children) child->MarkDirty();
}

// Const because it fills only the mutable cache. Asking the parent for its matrix first recomputes
// any dirty ancestor, so the chain is resolved from the top down.
void Transform::Recompute() const {
    // Translation times rotation times scale, written out: the rotation's columns scaled, then the position.
    const glm::mat3 rotation =
        glm::mat3_cast(glm::dot(_localRotation, _localRotation) == 0.0f ? kIdentity : _localRotation);
    Matrix4 local;
    for (int column = 0; column < 3; ++column)
        local[column] = Vector4(rotation[column] * _localScale[column], 0.0f);
    local[3] = Vector4(_localPosition, 1.0f);
    if (_parent) {
        // The parent goes on the left, so the local placement is applied first. With an unrotated
        // parent at x = 10 and scale 2, a local x of 1 lands at 10 + 2 * 1 = 12.
        _localToWorld = _parent->LocalToWorld() * local;
        _worldRotation = _parent->Rotation() * _localRotation;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _dirty = false;
}

const Matrix4& Transform::LocalToWorld() const {
    if (_dirty) Recompute();
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

Vector3 Transform::Position() const { return Vector3(LocalToWorld()[3]); }

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (_dirty) Recompute();
    return _worldRotation;
}

// Solves parent * local = rotation for the local part, which is why the inverse stands on the
// left.
void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const { return engine::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

// Writes both fields before a single MarkDirty, so the subtree is walked once and ChangeCount
// rises by one rather than two.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(position);
        _localRotation = Inverse(_parent->Rotation()) * rotation;
    } else {
        _localPosition = position;
        _localRotation = rotation;
    }
    MarkDirty();
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* at = _parent; at; at = at->_parent) scale *= at->_localScale;
    return scale;
}

Vector3 Transform::Forward() const { return engine::Rotate(Rotation(), kForward); }
Vector3 Transform::Right() const { return engine::Rotate(Rotation(), kRight); }
Vector3 Transform::Up() const { return engine::Rotate(Rotation(), kUp); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(LocalToWorld() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(WorldToLocal() * Vector4(point, 1.0f));
}

// Uses the rotation alone, so neither position nor scale affects the result; TransformVector also
// applies scale.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return engine::Rotate(Rotation(), direction);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return engine::Rotate(Inverse(Rotation()), direction);
}

// The zero w component cancels the matrix's translation column, leaving rotation and scale.
Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Vector3(LocalToWorld() * Vector4(vector, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Vector3(WorldToLocal() * Vector4(vector, 0.0f));
}

// The offset is a world distance even in Self space: it is turned by the rotation but not scaled,
// so an offset of length 1 moves 1 world unit under a scale of 5.
void Transform::Translate(const Vector3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& degrees, Space space) {
    const Quaternion turn = Euler(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the other branch
        // multiplies on the left to turn about the world's axes.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPositionAndRotation(point + engine::Rotate(turn, Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == _parent) {
        SetAsLastSibling();
        return;
    }
    // Starts at the new parent itself, so parenting to oneself is refused as well. A cycle would
    // make Root, LossyScale and MarkDirty run without end.
    for (const Transform* at = parent; at; at = at->_parent) {
        if (at == this) throw std::invalid_argument("a transform cannot become its own descendant");
    }
    // World values and the active state must be read before the links change, since all of them
    // depend on the old ancestors.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = GetGameObject().ActiveInHierarchy();
    Transform* oldParent = _parent;
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorldPlacement) {
        _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
        _localRotation = _parent ? Inverse(_parent->Rotation()) * rotation : rotation;
        if (_parent) {
            const Vector3 parentScale = _parent->LossyScale();
            // Divides per axis: a world scale of 6 under a parent scale of 3 gives a local 2. An
            // axis where the parent's scale is zero gets 0 instead of a division by zero.
            _localScale = {parentScale.x != 0 ? scale.x / parentScale.x : 0.0f,
                           parentScale.y != 0 ? scale.y / parentScale.y : 0.0f,
                           parentScale.z != 0 ? scale.z / parentScale.z : 0.0f};
        } else {
            _localScale = scale;
        }
    }
    MarkDirty();
    WorldBase& world = WorldBase::Current();
    // ParentChanged reads the new parent from this transform, so it must come after the links are
    // set.
    world.ParentChanged(GetGameObject(), oldParent);
    world.GetLifecycle().ActivationChanged(GetGameObject(), wasActive);
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->_parent) at = at->_parent;
    return *at;
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // Clamped after the removal, so the index counts positions among the other siblings. With
    // three siblings, index 5 becomes 2, which is the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// An empty path yields this transform itself. For "Arm/Hand" the first pass matches "Arm" and
// leaves "Hand", and the second matches "Hand" and leaves nothing. The first child with a matching
// name is taken without backtracking, so a second "Arm" is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->_children) {
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::LinkUnder(Transform& parent) {
    _parent = &parent;
    parent._children.push_back(this);
}

void Transform::TakePlaceOf(Transform& old) {
    _localPosition = old._localPosition;
    _localRotation = old._localRotation;
    _localScale = old._localScale;
    _parent = old._parent;
    _children = old._children;
    // Replacing in place keeps the sibling index.
    if (_parent) std::replace(_parent->_children.begin(), _parent->_children.end(), &old, this);
    for (Transform* child : _children) child->_parent = this;
    MarkDirty();
    // The old transform lets go of its links so that they belong to the new one alone.
    old._parent = nullptr;
    old._children.clear();
}

void Transform::RemoveFromParentsChildren() {
    if (_parent) std::erase(_parent->_children, this);
}

}  // namespace engine
