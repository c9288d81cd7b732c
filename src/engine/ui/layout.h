// Automatic layout: groups that place their children in a row, a column or a grid; elements that say
// how big they want to be; and fitters that size an element to its content.
#pragma once

#include "engine/object/component.h"
#include "engine/reflect/serializer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

struct Padding {
    static void Describe(Type<Padding>& type);
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Overrides what layout groups read from an element; a negative value leaves it unset.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

// What an element asks of a layout along an axis (0 horizontal, 1 vertical).
float MinSizeOf(const RectTransform& element, int axis);
float PreferredSizeOf(const RectTransform& element, int axis);
float FlexibleSizeOf(const RectTransform& element, int axis);

class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the active children that do not ignore layout.
    virtual void Arrange() = 0;
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    // The child's rectangle, `position` from the parent's upper left corner (y down).
    static void Place(RectTransform& child, Vector2 position, Vector2 size);
    RectTransform& Self() const;
    float AlignmentFraction(int axis) const;
};

// A row (horizontal) or a column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<HorizontalOrVerticalLayoutGroup>& type);

    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Arrange() override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

protected:
    virtual int MainAxis() const = 0;

private:
    float Total(int axis, bool preferred) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Type<HorizontalLayoutGroup>& type);

private:
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Type<VerticalLayoutGroup>& type);

private:
    int MainAxis() const override { return 1; }
};

// Children in equal cells, row after row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    FRIEND_ENUM_NAMES(Constraint, Flexible, FixedColumnCount, FixedRowCount)

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    float MinSize(int axis) const override { return PreferredSize(axis); }
    float PreferredSize(int axis) const override;

private:
    Vector2Int Cells(size_t count) const;  // columns, rows
};

// Sizes its element to what the content asks, on the axes it is told to fit.
class ContentSizeFitter : public Component {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FRIEND_ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace engine
