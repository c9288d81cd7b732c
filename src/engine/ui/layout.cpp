/*
 * Works out how large interface elements want to be, then places them. MinSizeOf, PreferredSizeOf
 * and FlexibleSizeOf answer for one element along one axis, 0 for width and 1 for height; the
 * first two may turn to the element's own group, so sizes are gathered from nested children
 * upwards. Arrange works downwards: it reads the group's current rectangle, shares it out and
 * writes each child through Place. An outer group therefore has to be arranged before the groups
 * inside it. ContentSizeFitter::Fit applies the wanted size to the element itself.
 */
#include "engine/ui/layout.h"

#include "engine/object/component_lookup.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

DESCRIBE_RECORD(Padding) { FIELDS(left, right, top, bottom); }
DESCRIBE(LayoutElement, Component) {
    FIELDS(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight);
}
DESCRIBE(LayoutGroup, Component) { FIELDS(padding, childAlignment); }
DESCRIBE(HorizontalOrVerticalLayoutGroup, LayoutGroup) {
    FIELDS(spacing, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight);
}
DESCRIBE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup) {}
DESCRIBE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup) {}
DESCRIBE(GridLayoutGroup, LayoutGroup) { FIELDS(cellSize, spacing, constraint, constraintCount); }
DESCRIBE(ContentSizeFitter, Component) { FIELDS(horizontalFit, verticalFit); }

namespace {

// A disabled LayoutElement counts as none, so its values and its ignoreLayout flag have no effect.
const LayoutElement* ElementOf(const RectTransform& element) {
    const LayoutElement* found = FindComponent<LayoutElement>(element.GetGameObject());
    return found && found->IsEnabled() ? found : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& element) {
    const LayoutGroup* found = FindComponent<LayoutGroup>(element.GetGameObject());
    return found && found->IsEnabled() ? found : nullptr;
}

float PaddingAlong(const Padding& padding, int axis) {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// The order decides: an element with both a group and a background image is sized by the group's
// children, not by the sprite.
float ContentSize(const RectTransform& element, int axis) {
    if (const LayoutGroup* group = GroupOf(element)) return group->PreferredSize(axis);
    if (const Text* text = element.GetGameObject().GetComponent<Text>(); text && text->IsEnabled()) {
        return text->PreferredSize()[axis];
    }
    if (const Image* image = element.GetGameObject().GetComponent<Image>(); image && image->GetSprite()) {
        return image->GetSprite()->Size()[axis];
    }
    return 0.0f;
}

}  // namespace

float MinSizeOf(const RectTransform& element, int axis) {
    if (const LayoutElement* e = ElementOf(element)) {
        const float value = axis == 0 ? e->minWidth : e->minHeight;
        // A negative value means unset and falls through to the group; zero is a real answer and
        // stops here.
        if (value >= 0.0f) return value;
    }
    if (const LayoutGroup* group = GroupOf(element)) return group->MinSize(axis);
    return 0.0f;
}

// The minimum wins over the preference: preferred 50 with minimum 80 gives 80.
float PreferredSizeOf(const RectTransform& element, int axis) {
    if (const LayoutElement* e = ElementOf(element)) {
        const float value = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (value >= 0.0f) return std::max(value, MinSizeOf(element, axis));
    }
    return std::max(ContentSize(element, axis), MinSizeOf(element, axis));
}

// Unlike the other two sizes, this never asks a group: without a LayoutElement value the element
// takes no share of spare room.
float FlexibleSizeOf(const RectTransform& element, int axis) {
    if (const LayoutElement* e = ElementOf(element)) {
        const float value = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (value >= 0.0f) return value;
    }
    return 0.0f;
}

// ---------------------------------------------------------------- groups

RectTransform& LayoutGroup::Self() const { return static_cast<RectTransform&>(GetTransform()); }

// Keeps the order of the transform's children, which is the order they are laid out in. Both
// measuring and arranging use this list, so they agree on who takes part.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // An inactive child, or one being destroyed, would otherwise hold a gap open in the row or
        // grid.
        if (!rect || !child->GetGameObject().ActiveSelf() || child->GetGameObject().IsDestroying()) continue;
        if (const LayoutElement* e = ElementOf(*rect); e && e->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

// Takes a position measured right and down from the parent's top left corner. Anchoring both ends
// there makes the size delta the plain size.
void LayoutGroup::Place(RectTransform& child, Vector2 position, Vector2 size) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // Anchored positions refer to the pivot and count upwards, hence the shift and the minus sign.
    // Position (10, 20), size (100, 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition({position.x + pivot.x * size.x, -(position.y + (1.0f - pivot.y) * size.y)});
}

float LayoutGroup::AlignmentFraction(int axis) const {
    // The nine alignments are numbered row by row: index 5 is column 2, row 1, so 1.0 across and
    // 0.5 down.
    const int index = static_cast<int>(childAlignment);
    // Columns left, centre, right; rows upper, middle, lower (measured down from the top).
    const int column = index % 3;
    const int row = index / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

// Along the main axis sizes and gaps add up; across it the largest child decides. Three children
// of 50 with spacing 10 and padding of 5 on each side total 180.
float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    const auto children = LaidOutChildren();
    float total = PaddingAlong(padding, axis);
    float largest = 0.0f;
    float sum = 0.0f;
    for (const RectTransform* child : children) {
        // A child the group does not control counts at its current size, for minimum and preferred
        // alike.
        const float size = Controls(axis)
                               ? (preferred ? PreferredSizeOf(*child, axis) : MinSizeOf(*child, axis))
                               : child->Size()[axis];
        largest = std::max(largest, size);
        sum += size;
    }
    if (axis == MainAxis()) {
        // The empty case is tested because size() - 1 is unsigned and would wrap round.
        total += sum + spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    } else {
        total += largest;
    }
    return total;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return Total(axis, false); }
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return Total(axis, true); }

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const UiRect rect = Self().Rect();
    const Vector2 inner{rect.width - PaddingAlong(padding, 0), rect.height - PaddingAlong(padding, 1)};
    const Vector2 start{padding.left, padding.top};
    // Vectors are indexed by main and cross axis, so one routine serves both rows and columns.
    const int main = MainAxis();
    const int cross = 1 - main;
    const size_t n = children.size();
    const float available = inner[main] - spacing * static_cast<float>(n - 1);

    std::vector<float> sizes(n);
    float used = 0.0f;
    if (Controls(main)) {
        float totalMin = 0.0f, totalPreferred = 0.0f, totalFlexible = 0.0f;
        std::vector<float> mins(n), preferreds(n), flexibles(n);
        for (size_t i = 0; i < n; ++i) {
            mins[i] = MinSizeOf(*children[i], main);
            preferreds[i] = PreferredSizeOf(*children[i], main);
            // Forced expansion gives each child a weight of at least 1, so even those without a
            // flexible size share the spare room.
            flexibles[i] = std::max(FlexibleSizeOf(*children[i], main), Expands(main) ? 1.0f : 0.0f);
            totalMin += mins[i];
            totalPreferred += preferreds[i];
            totalFlexible += flexibles[i];
        }
        for (size_t i = 0; i < n; ++i) {
            if (available <= totalPreferred) {
                // Short of room, all children move the same fraction from minimum to preferred.
                // With 150 available, minimums of 50 and 50 and preferences of 100 and 100, t is
                // 0.5 and each gets 75. Below the total minimum t stays 0 and the children
                // overflow.
                const float t =
                    totalPreferred > totalMin
                        ? std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                        : 1.0f;
                sizes[i] = mins[i] + (preferreds[i] - mins[i]) * t;
            } else {
                // Spare room is split by weight: 300 available, preferences of 100 and 100 and
                // weights 1 and 3 give 125 and 175. With no weights the sizes stay preferred and
                // the remainder is left to the alignment.
                const float extra = available - totalPreferred;
                sizes[i] =
                    preferreds[i] + (totalFlexible > 0.0f ? extra * flexibles[i] / totalFlexible : 0.0f);
            }
            used += sizes[i];
        }
    } else {
        for (size_t i = 0; i < n; ++i) used += sizes[i] = children[i]->Size()[main];
    }
    // Uncontrolled children that are told to expand get equal slots and sit in them by the alignment.
    const bool slots = !Controls(main) && Expands(main) && available > used;
    // With 300 available and three children of 50, each slot gains 50, and a centred child sits 25
    // into its slot.
    const float slotExtra = slots ? (available - used) / static_cast<float>(n) : 0.0f;
    // Without slots the children move as one block. An overflow counts as no spare room, so the
    // block then starts at the padding.
    float at = start[main] + (slots ? 0.0f : std::max(available - used, 0.0f) * AlignmentFraction(main));
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = *children[i];
        float crossSize = child.Size()[cross];
        if (Controls(cross)) {
            const float preferred = PreferredSizeOf(child, cross);
            crossSize = Expands(cross) || FlexibleSizeOf(child, cross) > 0.0f
                            ? inner[cross]
                            : std::clamp(preferred, MinSizeOf(child, cross), std::max(inner[cross], 0.0f));
        }
        Vector2 position{0.0f};
        Vector2 size{0.0f};
        position[main] = at + slotExtra * AlignmentFraction(main);
        // Each child is aligned across the group on its own: 40 within 100, centred, starts 30 in.
        position[cross] = start[cross] + (inner[cross] - crossSize) * AlignmentFraction(cross);
        size[main] = sizes[i];
        size[cross] = crossSize;
        Place(child, position, size);
        at += sizes[i] + slotExtra + spacing;
    }
}

Vector2Int GridLayoutGroup::Cells(size_t count) const {
    const int n = static_cast<int>(count);
    if (n == 0) return {0, 0};
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(constraintCount, 1);
    } else if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(constraintCount, 1);
        // Rounds up so that the children fit in at most the asked rows: 7 in 3 rows need 3
        // columns.
        columns = (n + rows - 1) / rows;
    } else {
        const float width = Self().Rect().width - PaddingAlong(padding, 0);
        const float step = cellSize.x + spacing.x;
        // One spacing is added to the width because the last column has no gap after it. For width
        // 320, cells of 100 and spacing 10, 330/110 gives 3 columns, where 320/110 would give 2.
        // The small margin absorbs rounding.
        columns = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x + 1e-3f) / step)) : n;
        columns = std::clamp(columns, 1, n);
    }
    // Columns beyond the number of children are dropped, so Arrange aligns only the part of the
    // grid that is used.
    columns = std::min(columns, n);
    return {columns, (n + columns - 1) / columns};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const auto children = LaidOutChildren();
    // Without a fixed count, Cells reads the current width, so the height found here depends on
    // the width the element has now.
    const Vector2Int cells = Cells(children.size());
    const int count = cells[axis];
    return PaddingAlong(padding, axis) + static_cast<float>(count) * cellSize[axis] +
           static_cast<float>(std::max(count - 1, 0)) * spacing[axis];
}

void GridLayoutGroup::Arrange() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const Vector2Int cells = Cells(children.size());
    const UiRect rect = Self().Rect();
    const Vector2 block{
        static_cast<float>(cells.x) * cellSize.x + static_cast<float>(cells.x - 1) * spacing.x,
        static_cast<float>(cells.y) * cellSize.y + static_cast<float>(cells.y - 1) * spacing.y};
    const Vector2 inner{rect.width - PaddingAlong(padding, 0), rect.height - PaddingAlong(padding, 1)};
    // The whole grid is aligned as one block: 320 within an inner width of 400, centred, starts 40
    // past the padding.
    const Vector2 origin{padding.left + (inner.x - block.x) * AlignmentFraction(0),
                         padding.top + (inner.y - block.y) * AlignmentFraction(1)};
    for (size_t i = 0; i < children.size(); ++i) {
        // Fills each row before the next one down: with 3 columns, child 5 lands in column 2 of
        // row 1.
        const int column = static_cast<int>(i) % cells.x;
        const int row = static_cast<int>(i) / cells.x;
        Place(*children[i], origin + Vector2(column, row) * (cellSize + spacing), cellSize);
    }
}

void ContentSizeFitter::Fit() {
    auto* element = dynamic_cast<RectTransform*>(&GetTransform());
    if (!element || !IsEnabled()) return;
    Vector2 size = element->Size();
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        // Both axes are measured before SetSize is called once, and an unconstrained axis keeps
        // its present size.
        size[axis] = mode == FitMode::MinSize ? MinSizeOf(*element, axis) : PreferredSizeOf(*element, axis);
        changed = true;
    }
    if (changed) element->SetSize(size);
}

}  // namespace engine
