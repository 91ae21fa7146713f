// Content that the finger slides inside a window. The window is the component's own object, which wants a ClipMask
// and a graphic that takes touches; the content is its child.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

// Disabling it, or an axis, takes effect in the middle of a press too.
class ScrollView : public UiComponent, public DragHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;

    // From 0 to 1 on each axis; (0, 1) shows the top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void StopMovement() { velocity = Vec2(0); }

    // Only a drag that runs mostly along an axis that it scrolls, so that a row inside a list leaves it the other.
    bool WantsDrag(const UiPointer& pointer) override;
    void OnBeginDrag(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer& pointer) override;

protected:
    // Moves the content while no finger holds it.
    virtual void Coast(float seconds);
    // The content's least and greatest anchored position.
    Rect Range() const;

    Vec2 velocity{0};
    bool dragging = false;

private:
    void LateUpdate() override;
    void OnDisable() override;

    Vec2 lastPosition{0};
    Vec2 dragStart{0};  // the content's position less the finger's, both unbanded
};

// Pages side by side, each as large as the window. It always comes to rest on one.
class Pager : public ScrollView {
public:
    Pager();

    Event<int> OnPageChanged;

    // Moves the pages into the content. Pages that are left out are the caller's to destroy.
    void SetPages(const std::vector<GameObject*>& newPages, bool keepIndex);
    int PageCount() const { return pageCount; }
    int CurrentPage() const { return page; }
    void GoToPage(int index, float duration = 0.25f);

    void OnBeginDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer& pointer) override;

private:
    void Coast(float seconds) override;

    int pageCount = 0;
    int page = 0;
    float slideFrom = 0;
    float slideTime = 0;
    float slideDuration = 0;
};
