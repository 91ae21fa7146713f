#include "engine/ui/clip_player.h"

#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_test.h"

namespace {

using ClipPlayerTest = UiTest;

TEST_F(ClipPlayerTest, APlayedClipPosesAtOnceRaisesEachMarkOnceAndEndsOnItsLastKey) {
    GameObject& title = AddBox(root, "Title", {0, 0}, {300, 100}).object->AddChild("Inner");
    GameObject& badge = root.AddChild("Badge");
    ClipPlayer& player = root.Add<ClipPlayer>();
    UiClip clip;
    clip.Pop(title, 0.1f, 0.4f).Alpha(badge, {{0, 0}, {0.3f, 1}}).Mark(0, "Start").Mark(0.2f, "Half");
    clip.Active(badge, 0.15f);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    std::vector<std::string> heard;
    player.OnEvent.Add(&root, [&](const std::string& name) { heard.push_back(name); });

    Time::SetScale(0);  // screens open in real time while play is paused
    player.Play(clip);
    EXPECT_EQ(title.LocalScale().x, 0);  // the first pose is taken before a frame has run
    EXPECT_EQ(AlphaGroup::Of(badge).alpha, 0);
    EXPECT_FALSE(badge.IsActive());
    RunSeconds(0.25);
    EXPECT_TRUE(badge.IsActive());
    EXPECT_GT(title.LocalScale().x, 0.5f);
    RunSeconds(0.5);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(title.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(AlphaGroup::Of(badge).alpha, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Start", "Half"}));

    // A track whose object is gone is passed over.
    DestroyImmediately(&title);
    player.Play();
    RunSeconds(0.6);
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
