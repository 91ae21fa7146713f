// A lesson's caption on the menu must fit on the screen and leave the money, the level's panel and every
// button but the one its hand points at in sight.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

inline void ExpectCaptionCoversNothingOnTheMenu(const Rect& caption, IVec2 window, bool banner,
                                                std::string_view pointedAt) {
    const Rect screen{Vec2(0), Vec2(window)};
    const std::string where = fmt::format("{}x{}{}", window.x, window.y, banner ? " with the banner" : "");
    EXPECT_TRUE(screen.Contains(caption.min) && screen.Contains(caption.max - Vec2(1))) << where;
    std::vector<GameObject*> around{Scenes::FindObject("MoneyDisplay"), Scenes::FindObject("LevelsProgress")};
    for (Button* button : Scenes::FindAll<Button>())
        if (button->object->IsActiveInHierarchy() && button->object->name != pointedAt)
            around.push_back(button->object);
    for (GameObject* other : around) {
        ASSERT_NE(other, nullptr) << where;
        EXPECT_FALSE(caption.Overlaps(UiRect::Of(*other).WorldRect())) << where << " over " << other->name;
    }
}
