/*
 * Tests the big lock tiles that money opens and the fitter that narrows page content on a tall
 * screen. Both fixtures build their objects inactive, wire the references and only then activate
 * them, so the components are enabled fully set up. A purchase travels as messages: a click leads
 * to a spend request, the fixture's handler takes the amount off Profile::Money and publishes the
 * result, and the field opens the clicked tile.
 */
#include "game/perks_skills/perks/ui/perks_locked_field.h"
#include "engine/ui/button.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/perks_skills/perks/ui/perks_field_size_fitter.h"
#include "support/engine_test.h"

namespace {

class PerksLockedFieldTest : public EngineTest {
protected:
    PerksLockedFieldTest() {
        GameObject& root = GameObject::Create("LockedField");
        // Stays inactive until Start, so the balance and all four tiles are in place before the
        // field is enabled.
        root.SetActive(false);
        field = &root.Add<PerksLockedField>();
        for (int i = 0; i < 4; ++i) {
            GameObject& tile = root.AddChild("Lock" + std::to_string(i));
            auto& lock = tile.Add<PerkLockTile>();
            lock.unlockButton = &tile.AddChild("Button").Add<Button>();
            field->lockTiles.emplace_back(&lock);
        }
        // The money receiver's part: it answers at once.
        GameLevel::Subscribe<GameMessages::SpendMoneyRequest>(
            &bank, [](const GameMessages::SpendMoneyRequest& request) {
                const bool enough = Profile::Money.Get() >= request.amount;
                // The balance drops before the result goes out, so whoever handles the result
                // reads the new amount; a refusal leaves it untouched.
                if (enough) Profile::Money.Set(Profile::Money.Get() - request.amount);
                GameLevel::Publish(GameMessages::SpendMoneyResult{.isValid = enough});
            });
    }
    void Start(int money) {
        Profile::Money.Set(money);
        field->object->SetActive(true);
        RunFrames();
    }
    int Interactable() {
        int count = 0;
        // An opened tile's reference tests false, so it is skipped before its button is reached.
        for (const auto& tile : field->lockTiles) count += tile && tile->unlockButton->IsInteractable();
        return count;
    }

    Object bank;
    PerksLockedField* field = nullptr;
};

TEST_F(PerksLockedFieldTest, BigTilesCostTheSameAndOnlyTheirOwnPurchaseOpensThem) {
    EXPECT_EQ(field->UnlockCost(), 100);
    // Big tile 3 is the second column of the second row, two small tiles a side, hence x and y
    // from 2 to 3.
    EXPECT_EQ(field->GetSmallTiles(3), (std::vector<IVec2>{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
    // One short of the price of 100.
    Start(99);
    EXPECT_EQ(Interactable(), 0);
    GameLevel::Publish(GameMessages::MoneyReceivedNotification{.amount = 201});
    Profile::Money.Set(300);
    GameLevel::Publish(GameMessages::MoneyReceivedNotification{.amount = 201});
    EXPECT_EQ(Interactable(), 4);

    // Someone else's spend opens nothing.
    GameLevel::Publish(GameMessages::SpendMoneyRequest{.amount = 50});
    RunFrames();
    // The result carries only isValid, not who asked, so the field has to tell its own purchase
    // apart.
    EXPECT_TRUE(field->lockTiles[1]);

    field->lockTiles[1]->unlockButton->Click();
    RunFrames();
    EXPECT_FALSE(field->lockTiles[1]);
    // 300 - 50 for the other spend - 100 for the tile; the 150 left still covers another, so the
    // remaining three stay clickable.
    EXPECT_EQ(Profile::Money.Get(), 150);
    EXPECT_EQ(field->UnlockCost(), 100) << "the price is never raised";
    EXPECT_EQ(Interactable(), 3);
}

}  // namespace

namespace {

class PerksFieldSizeFitterTest : public EngineTest {
protected:
    // Content that spans its reference but for a margin at the sides; fitted as it is enabled.
    PerksFieldSizeFitter& Fitted(Vec2 screen) {
        GameObject& area = GameObject::Create("Area");
        area.SetActive(false);
        UiRect::Of(area).SetSize(screen);
        UiRect& content = UiRect::Of(area.AddChild("Content"));
        content.SetAnchors({0.1f, 0}, {0.9f, 1});
        auto& fitter = area.Add<PerksFieldSizeFitter>();
        fitter.referenceRect = &UiRect::Of(area);
        fitter.fieldsContentRect = &content;
        area.SetActive(true);
        return fitter;
    }
};

TEST_F(PerksFieldSizeFitterTest, ATallerThanWideScreenNarrowsThePagesFromAboveAndBelowAndNeverLess) {
    PerksFieldSizeFitter& wide = Fitted({1200, 1000});
    EXPECT_EQ(wide.fieldsContentRect->AnchorMin(), Vec2(0.1f, 0));
    EXPECT_EQ(wide.fieldsContentRect->AnchorMax(), Vec2(0.9f, 1));

    PerksFieldSizeFitter& tall = Fitted({1000, 1200});
    UiRect& content = *tall.fieldsContentRect;
    // Anchors 0.1 to 0.9 leave 960 of the 1200 height, beside a width of 800.
    EXPECT_FLOAT_EQ(content.AnchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(content.AnchorMax().y, 0.9f);
    EXPECT_FLOAT_EQ(content.AnchorMin().x, 0.1f) << "the width is the fitter's to keep";
    EXPECT_EQ(content.OffsetMin(), Vec2(0));

    // A smaller screen later keeps the fit of the larger.
    tall.referenceRect->SetSize({1000, 1000});
    tall.Fit();
    // The height measured earlier, 1200, outlasts the drop to 1000.
    EXPECT_EQ(tall.Measured(), Vec2(1000, 1200));
    EXPECT_FLOAT_EQ(content.AnchorMin().y, 0.1f);
}

}  // namespace
