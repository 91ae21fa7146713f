/*
 * Tests which skin is worn, how unlocks are saved and how watched videos open a locked skin. The
 * fixture builds three skins under one manager and keeps the latest video request, so a test can
 * play the ad's part by running the request's callbacks. Saved keys have to be in place before
 * Build, since building already settles the worn skin.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/rewards/skins/skins.h"
#include "game/rewards/skins/skins_screen.h"
#include "support/engine_test.h"

namespace {

class SkinsTest : public EngineTest {
protected:
    SkinsTest() {
        hero.alwaysAvailable = true;
        hero.id = 11;
        knight.id = 5;
        ninja.id = 7;
        GameLevel::Subscribe<GameMessages::RequestRv>(&listener,
                                                      [this](const GameMessages::RequestRv& m) { video = m; });
    }

    // The skins and the manager wake as the game would: the manager picks the worn one at start.
    SkinsManager& Build() {
        GameObject& root = GameObject::Create("Skins");
        // An inactive root keeps the components from waking while they are added. Switched on
        // earlier, the manager would have to choose from a list without its default or all its
        // skins.
        root.SetActive(false);
        auto& manager = root.Add<SkinsManager>();
        for (SkinObject* skinObject : {&hero, &knight, &ninja}) {
            GameObject& holder = root.AddChild(skinObject == &hero     ? "Hero"
                                               : skinObject == &knight ? "Knight"
                                                                       : "Ninja");
            auto& skin = holder.Add<Skin>();
            skin.skinObject = skinObject;
            skin.skinObjects.emplace_back(&holder.AddChild("Look"));
            // The hero is available from the start, so it gets no video counter; the other two
            // each need three videos.
            if (skinObject != &hero) holder.Add<SkinOpenRV>().targetRVCount = 3;
            manager.skins.emplace_back(&skin);
        }
        manager.defaultSkin = manager.skins[0];
        root.SetActive(true);
        RunFrames();
        return manager;
    }

    SkinObject hero, knight, ninja;
    Object listener;
    std::optional<GameMessages::RequestRv> video;
};

TEST_F(SkinsTest, ANewPlayerWearsTheDefaultAndTheRecordIsWrittenAsItStands) {
    SkinsManager& manager = Build();
    EXPECT_EQ(manager.CurrentSkin()->Id(), 11);
    // Wearing the default is saved at once, but it adds no availability entry.
    EXPECT_EQ(Prefs::GetString("Skins"), R"({"currentSkinID":11,"availability":[]})");
    EXPECT_TRUE(manager.skins[0]->skinObjects[0]->IsActiveInHierarchy());
    EXPECT_FALSE(manager.skins[1]->skinObjects[0]->IsActiveInHierarchy());
}

TEST_F(SkinsTest, OlderKeysStillNameTheWornSkinAndItsUnlocks) {
    // An id of -1 names no skin, which leaves the choice to PLAYER_SKIN_ID, here 5.
    Prefs::SetString("Skins", R"({"currentSkinID":-1,"availability":[]})");
    Prefs::SetInt("PLAYER_SKIN_ID", 5);
    Prefs::SetInt("Skin_Available_7", 1);
    Prefs::SetInt("Skin_RV_7", 2);
    // The keys were written straight to Prefs, so the record in memory has to be read again before
    // the manager uses it.
    Profile::Skins().Load();
    SkinsManager& manager = Build();
    EXPECT_EQ(manager.CurrentSkin()->Id(), 5);
    // Asking about skin 7 brings its two older keys into the record. Without this call the list
    // saved below would have no entry for it.
    EXPECT_TRUE(ninja.IsAvailable());
    SaveSkinsRecord();
    EXPECT_EQ(Prefs::GetString("Skins"),
              R"({"currentSkinID":5,"availability":[{"id":7,"isAvailable":true,"rvViewed":2}]})")
        << "an entry is made only for a skin whose state was looked at";
}

TEST_F(SkinsTest, ThreeVideosUnlockASkinThatATapThenWears) {
    SkinsManager& manager = Build();
    GameObject& screenObject = GameObject::Create("SkinsScreen");
    auto& screen = screenObject.Add<SkinsScreen>();
    screen.skinsManager = &manager;
    screen.cardsParent = &screenObject;
    screen.skinCardTemplate = Template<SkinCard>{"Card", [](GameObject& root) {
                                                     auto& card = root.Add<SkinCard>();
                                                     card.infoText = &root.AddChild("Info").Add<Label>();
                                                     card.rvIcon = &root.AddChild("Video");
                                                 }};
    screen.Show();
    ASSERT_EQ(screen.Cards().size(), 3u);
    SkinCard& knightCard = *screen.Cards()[1];
    for (int watched = 1; watched <= 2; ++watched) {
        knightCard.OnClicked(knightCard);
        ASSERT_TRUE(video);
        EXPECT_EQ(video->Placement, "Skin_Knight");
        // Running the callback counts as one watched video. The label has to follow at once, since
        // no frame runs before it is read.
        video->SuccessCallback();
        EXPECT_EQ(knightCard.infoText->text, fmt::format("{} / 3", watched));
        EXPECT_TRUE(knightCard.rvIcon->IsActiveInHierarchy());
    }
    EXPECT_EQ(manager.CurrentSkin()->Id(), 11) << "tapping a locked card wears nothing";
    video->ClosedCallback();
    knightCard.OnClicked(knightCard);
    // The third success reaches the target of 3: two were counted in the loop, and this one
    // unlocks the skin.
    video->SuccessCallback();
    EXPECT_TRUE(knight.IsAvailable());
    RunFrames();
    // The card is fetched again after the frame, so the checks hold even if the screen has rebuilt
    // its cards since the unlock.
    SkinCard& unlocked = *screen.Cards()[1];
    EXPECT_FALSE(unlocked.rvIcon->IsActiveInHierarchy());
    unlocked.OnClicked(unlocked);
    EXPECT_EQ(manager.CurrentSkin()->Id(), 5);
    EXPECT_EQ(SkinsManager::SavedSkinId(), 5);
}

}  // namespace
