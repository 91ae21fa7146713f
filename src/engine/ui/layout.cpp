/*
 * Places the active children of a group and resizes them where its settings ask for it.
 * RebuildIfChanged compares the children with a record of the last build, and Rebuild sizes them
 * to their labels, lets the subclass's Arrange give corners and content size, fits the group's own
 * rectangle, and only then sets positions. Arrange may resize children, so the record is completed
 * last. Corners run right and down from the content's top left, while rectangles have y pointing
 * up.
 */
#include "engine/ui/layout.h"

#include "engine/scene/roster.h"
#include "engine/ui/label.h"

namespace {

// The size that the item's label asks for, on the axes that it fits.
Vec2 SizeFor(const UiRect& rect, const LayoutItem* item) {
    Vec2 size = rect.Size();
    // The label is measured only if an axis asks for it; otherwise the child's current size
    // stands.
    if (!item || !(item->fitTextWidth || item->fitTextHeight)) return size;
    const Label* label = rect.object->Get<Label>();
    if (!label) return size;
    const Vec2 preferred = label->PreferredSize();
    if (item->fitTextWidth) size.x = preferred.x;
    if (item->fitTextHeight) size.y = preferred.y;
    return size;
}

}  // namespace

void LayoutGroup::OnEnable() {
    Roster<LayoutGroup>::Add(this);
    dirty = true;
}

Vec2 LayoutGroup::InnerSize() const {
    const Vec2 size = Frame().Size();
    // Padding larger than the rectangle leaves zero room, never a negative size.
    return glm::max(Vec2(0), size - Vec2(padding.left + padding.right, padding.bottom + padding.top));
}

// Walks the children in the order in which Rebuild recorded them. Padding, alignment, spacing and
// the other settings of the group aren't compared, so changing them calls for MarkDirty.
bool LayoutGroup::HasChanged() const {
    if (dirty || builtVersion != object->ChildrenVersion() || builtSize != Frame().Size()) return true;
    size_t index = 0;
    for (GameObject* child : object->Children()) {
        if (!child->IsActive()) continue;
        const UiRect* rect = child->Get<UiRect>();
        if (!rect) continue;
        if (index >= members.size() || members[index].rect.Get() != rect) return true;
        const Member& member = members[index++];
        const LayoutItem* item = child->Get<LayoutItem>();
        if (member.item.Get() != item || member.ignored != (item && item->ignoreLayout && item->IsEnabled()))
            return true;
        if (!member.ignored && SizeFor(*rect, item) != member.size) return true;
    }
    // Members left over mean that a child has gone or become inactive.
    return index != members.size();
}

bool LayoutGroup::RebuildIfChanged() {
    if (!HasChanged()) return false;
    Rebuild();
    return true;
}

void LayoutGroup::Rebuild() {
    dirty = false;
    members.clear();
    std::vector<UiRect*> placed;
    for (GameObject* child : object->Children()) {
        if (!child->IsActive()) continue;
        UiRect* rect = child->Get<UiRect>();
        if (!rect) continue;
        LayoutItem* item = child->Get<LayoutItem>();
        const bool ignored = item && item->ignoreLayout && item->IsEnabled();
        if (!ignored) {
            if (const Vec2 size = SizeFor(*rect, item); size != rect->Size()) rect->SetSize(size);
            placed.push_back(rect);
        }
        // Ignored children are recorded too, so that a change of their flag is noticed. The size
        // is filled in at the end, once Arrange has had its say.
        members.push_back({rect, item, Vec2(0), ignored});
    }

    std::vector<Vec2> corners(placed.size(), Vec2(0));
    const Vec2 content = Arrange(placed, corners);

    UiRect& frame = Frame();
    if (fitWidth || fitHeight) {
        Vec2 size = frame.Size();
        if (fitWidth) size.x = content.x + padding.left + padding.right;
        if (fitHeight) size.y = content.y + padding.bottom + padding.top;
        if (size != frame.Size()) frame.SetSize(size);
    }

    // Corners are measured right and down from the inner top left; the content gathers by the alignment.
    const Rect room = frame.LocalRect();
    // Measured after the group was resized, so a fitted axis normally has nothing to spare. With
    // 300 of room, 200 of content and alignment 0.5, the content starts 50 in. Content that is too
    // long gives a negative value and, when centred, sticks out equally at both ends.
    const Vec2 spare = InnerSize() - content;
    const Vec2 start(room.min.x + padding.left + spare.x * alignment.x,
                     room.max.y - padding.top - spare.y * (1 - alignment.y));
    for (size_t i = 0; i < placed.size(); ++i) {
        UiRect& child = *placed[i];
        // Both anchors go to the parent's top left, the point from which the position below is
        // measured.
        if (child.AnchorMin() != Vec2(0, 1) || child.AnchorMax() != Vec2(0, 1)) child.SetAnchors({0, 1}, {0, 1});
        const Vec2 size = child.Size();
        const Vec2 topLeft(start.x + corners[i].x, start.y - corners[i].y);
        // The position belongs to the pivot, not the corner: a 100 by 40 child with a central
        // pivot is placed 50 right of its top left and 20 below it.
        const Vec2 pivotAt(topLeft.x + size.x * child.Pivot().x, topLeft.y - size.y * (1 - child.Pivot().y));
        child.SetAnchoredPosition(pivotAt - Vec2(room.min.x, room.max.y));
    }

    size_t next = 0;
    // Ignored members have no entry in placed, so it is stepped through separately.
    for (Member& member : members)
        if (!member.ignored) member.size = placed[next++]->Size();
    builtSize = frame.Size();
    builtVersion = object->ChildrenVersion();
}

Vec2 StackLayout::Arrange(const std::vector<UiRect*>& children, std::vector<Vec2>& corners) {
    // Indexes into the vectors, so that one piece of code serves rows and columns.
    const int along = vertical ? 1 : 0, across = 1 - along;
    const Vec2 inner = InnerSize();
    // The minimum of 1 keeps the unsigned subtraction from wrapping round when there are no
    // children.
    const float gaps = spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
    for (UiRect* child : children) {
        Vec2 size = child->Size();
        // Four children with gaps of 10 in a length of 430 get (430 - 30) / 4 = 100 each.
        if (shareLength && !children.empty()) size[along] = (inner[along] - gaps) / static_cast<float>(children.size());
        if (stretchAcross) size[across] = inner[across];
        if (size != child->Size()) child->SetSize(size);
    }

    // Measured in a second pass, because the sizes may just have changed.
    float length = 0, breadth = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        length += children[i]->Size()[along] + (i > 0 ? spacing : 0);
        breadth = std::max(breadth, children[i]->Size()[across]);
    }
    // Each child sits across the line as the group's alignment says; across is measured down in a row.
    const float acrossAlignment = vertical ? alignment.x : 1 - alignment.y;
    float cursor = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 corner(0);
        corner[along] = cursor;
        corner[across] = (breadth - children[i]->Size()[across]) * acrossAlignment;
        corners[i] = corner;
        cursor += children[i]->Size()[along] + spacing;
    }

    Vec2 content(0);
    content[along] = length;
    content[across] = breadth;
    if (shrinkToFit) {
        // A length of 400 in a room of 300 gives 0.75; shorter content returns the scale to 1. The
        // children's sizes and the returned content stay unscaled.
        const float scale = length > inner[along] && length > 0 ? inner[along] / length : 1;
        if (object->LocalScale() != Vec3(scale, scale, 1)) object->SetLocalScale(Vec3(scale, scale, 1));
    }
    return content;
}

Vec2 GridLayout::Arrange(const std::vector<UiRect*>& children, std::vector<Vec2>& corners) {
    const Vec2 inner = InnerSize();
    const Vec2 pitch = cellSize + spacing;
    // The last column needs no gap after it, so one is added to the room: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    const int fitting = pitch.x > 0 ? static_cast<int>((inner.x + spacing.x) / pitch.x) : 1;
    // At least one column, since the index is divided by it.
    const int count = columns > 0 ? columns : std::max(1, fitting);
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->Size() != cellSize) children[i]->SetSize(cellSize);
        const int column = static_cast<int>(i) % count, row = static_cast<int>(i) / count;
        corners[i] = Vec2(static_cast<float>(column) * pitch.x, static_cast<float>(row) * pitch.y);
    }
    if (children.empty()) return Vec2(0);
    const int used = std::min(count, static_cast<int>(children.size()));
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (static_cast<int>(children.size()) + count - 1) / count;
    // Each pitch includes a gap, so the one after the last cell is taken off.
    return Vec2(static_cast<float>(used) * pitch.x - spacing.x, static_cast<float>(rows) * pitch.y - spacing.y);
}
