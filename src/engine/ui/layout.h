// Components that place their object's active children. They notice changes by themselves, by the end of the frame.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"

// Tells the parent's group how to treat this child.
class LayoutItem : public UiComponent {
public:
    bool ignoreLayout = false;
    // The rectangle takes its label's preferred width, or height.
    bool fitTextWidth = false;
    bool fitTextHeight = false;
};

class LayoutGroup : public UiComponent {
public:
    Insets padding;
    // Where the children gather in the room that is left, from (0, 0) at the bottom left.
    Vec2 alignment{0.5f};
    // The group's own rectangle takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;

    void Rebuild();
    void MarkDirty() { dirty = true; }
    // For the frame loop. Says whether it rebuilt.
    bool RebuildIfChanged();

protected:
    // Gives each child's top left corner, measured right and down, and returns the size of the whole.
    virtual Vec2 Arrange(const std::vector<UiRect*>& children, std::vector<Vec2>& corners) = 0;
    Vec2 InnerSize() const;

private:
    struct Member {
        Ref<UiRect> rect;
        Ref<LayoutItem> item;
        Vec2 size{0};
        bool ignored = false;
    };

    void OnEnable() override;
    bool HasChanged() const;

    std::vector<Member> members;
    Vec2 builtSize{0};
    uint32_t builtVersion = 0;
    bool dirty = true;
};

// A row from the left, or a column from the top. The children keep their sizes.
class StackLayout : public LayoutGroup {
public:
    bool vertical = false;
    float spacing = 0;
    // The children fill the group across its direction.
    bool stretchAcross = false;
    // The children share the group's length equally.
    bool shareLength = false;
    // Scales the group's object down when its children are longer than it.
    bool shrinkToFit = false;

private:
    Vec2 Arrange(const std::vector<UiRect*>& children, std::vector<Vec2>& corners) override;
};

// Equal cells in rows, from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  // 0 is as many as fit

private:
    Vec2 Arrange(const std::vector<UiRect*>& children, std::vector<Vec2>& corners) override;
};
