// The base of everything an interface draws: a colour, whether the pointer can hit it, and its triangles.
#pragma once

#include "engine/object/component.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // A colour the graphic is multiplied by on top of its own, set by selectables for their states.
    Color Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    // The element's transform; a graphic lives on an object with a RectTransform.
    RectTransform* Rect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

    // The triangles in the element's local units, before effects and before the colour of canvas groups.
    virtual void BuildMesh(UiMesh& mesh) const = 0;
    // What the triangles are drawn with; the vertices stay empty.
    virtual UiBatch BatchStyle() const;
    // Whether a point in local units hits the drawn shape (its rectangle by default).
    virtual bool HitsLocalPoint(Vector2 point) const;
    // Runs the object's mesh effects over the built triangles.
    void BuildModifiedMesh(UiMesh& mesh) const;

protected:
    void Created() override;

private:
    Color _color = kWhite;
    Color _tint = kWhite;
    bool _raycastTarget = true;
};

// Changes a graphic's triangles after it builds them: shadows and outlines.
class MeshEffect : public Component {
public:
    static void Describe(Type<MeshEffect>& type);
    virtual void ModifyMesh(UiMesh& mesh) const = 0;
};

// Copies of the triangles under the graphic, moved by a distance, in the shadow's own colour.
class Shadow : public MeshEffect {
public:
    static void Describe(Type<Shadow>& type);
    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color) { _effectColor = color; }
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance) { _effectDistance = distance; }
    void ModifyMesh(UiMesh& mesh) const override;

protected:
    UiMesh Tinted(const UiMesh& source, Vector2 offset) const;

private:
    Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _effectDistance{1.0f, -1.0f};
    bool _useGraphicAlpha = true;
};

// Four shadows around the graphic, one at each diagonal.
class Outline : public Shadow {
public:
    static void Describe(Type<Outline>& type);
    void ModifyMesh(UiMesh& mesh) const override;
};

}  // namespace engine
