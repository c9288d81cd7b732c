// The properties a TweenAnimation can move, and how component types offer the ones a transform lacks.
#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace engine {

class Component;

enum class TweenProperty {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    Scale,
    AnchoredPosition,  // offered by interface rectangles
    Color,             // offered by graphics
    Alpha,             // offered by graphics, through Color
    Value,             // a single number, offered by any component that has one to show
};
ENUM_NAMES(TweenProperty, Position, LocalPosition, Rotation, LocalRotation, Scale, AnchoredPosition, Color,
           Alpha, Value)

// Reads and writes one property of a component. Values travel as a Vector4: an anchored position in x and y,
// a colour as r, g, b, a, a single number in x.
struct TweenAccessor {
    std::function<bool(const Component&)> matches;
    std::function<Vector4(const Component&)> get;
    std::function<void(Component&, const Vector4&)> set;
};

// Alpha is served by the Color accessor; registering Alpha itself is not needed.
void RegisterTweenAccessor(TweenProperty property, TweenAccessor accessor);

template <class C>
void RegisterTweenAccessor(TweenProperty property, Vector4 (*get)(const C&),
                           void (*set)(C&, const Vector4&)) {
    RegisterTweenAccessor(
        property,
        {[](const Component& component) { return dynamic_cast<const C*>(&component) != nullptr; },
         [get](const Component& component) { return get(static_cast<const C&>(component)); },
         [set](Component& component, const Vector4& value) { set(static_cast<C&>(component), value); }});
}

// The accessor for `property` of the component's type (the latest registered that matches), or null.
const TweenAccessor* FindTweenAccessor(const Component& component, TweenProperty property);

}  // namespace engine
