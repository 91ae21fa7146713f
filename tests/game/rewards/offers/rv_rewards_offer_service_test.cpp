/*
 * Plays RVRewardsOfferService against scripted offers and checks which offer a draw puts in a
 * slot, how its order moves afterwards and when the slot is free again. An offer enters a slot
 * through its own Offer() or through DefaultOffering, which takes the random draw as a function,
 * so tests can fix its result. UseReward then publishes a RequestRv message; the fixture keeps it,
 * and the test stands in for the video by calling its callbacks. Orders and the global cooldown
 * are static, so they outlive a service and tests set them by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/settings/global_settings.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/rewards/offers/rv_rewards_offer_service.h"
#include "support/engine_test.h"

namespace {

// An offer whose answers are plain fields, so a test can change them between two draws, and which
// counts how often it was accepted or canceled.
class TestOffer : public RVRewardsOffer {
public:
    // Needs rvArchetype set before Offer() is called; MakeOffer does that.
    std::shared_ptr<InventoryItem> GetNextRewardItem() override {
        return std::make_shared<InventoryItem>(rvArchetype, 1);
    }
    float Chance() const override { return chance; }
    bool IsOrderContext() const override { return context; }
    bool IsOncePerLevel() const override { return oncePerLevel; }
    // Low orders win among plain offers, yet a context offer with this -100 must still beat a
    // plain one at -1000, as the rotation test checks, so the two kinds are not ranked on one
    // scale.
    int GetContextOrder() const override { return -100; }
    void OnOfferAccepted(const std::shared_ptr<InventoryItem>&) override { ++accepted; }
    void OnOfferCanceled() override { ++canceled; }

    float chance = 1;
    bool context = false;
    bool oncePerLevel = false;
    int accepted = 0, canceled = 0;
};

class RVOffersTest : public EngineTest {
protected:
    RVOffersTest() {
        // Orders left by an earlier test would change who wins the first draw.
        RVRewardsOffer::orders.clear();
        GlobalSettings::IsRVOffersEnabled.Set(true);
        // Level 3 is above the minimum of 2, so the level does not hold back offers in the other
        // tests.
        GameplayControlService::SetLevel(3);
        token.name = "Token";
        // Expiry tests run 10.2 and 11 seconds to get past these 10.
        token.AddBehaviour<RVRewardItemBehaviour>().displayTime = 10;
        service = &GameObject::Create("Offers").Add<RVRewardsOfferService>();
        RunFrames();
        GameLevel::Subscribe<GameMessages::RequestRv>(&listener,
                                                      [this](const GameMessages::RequestRv& m) { video = m; });
    }

    // The key doubles as the object's name; it is also the index into RVRewardsOffer::orders and
    // the text in brackets in the video's placement.
    TestOffer& MakeOffer(const std::string& key) {
        auto& offer = GameObject::Create(key).Add<TestOffer>();
        offer.key = key;
        offer.rvArchetype = &token;
        offer.rvRewardsOfferService = service;
        return offer;
    }

    int Shown() const {
        int count = 0;
        for (const auto& slot : service->Slots()) count += slot.HasOffer();
        return count;
    }

    InventoryItemArchetype token;
    RVRewardsOfferService* service = nullptr;
    Object listener;
    // Empty until the first request, so tests assert it before calling a callback; a later request
    // replaces it.
    std::optional<GameMessages::RequestRv> video;
};

TEST_F(RVOffersTest, NothingIsShownWhenSwitchedOffOrBeforeTheMinimumLevel) {
    TestOffer& offer = MakeOffer("A");
    GlobalSettings::IsRVOffersEnabled.Set(false);
    offer.Offer();
    EXPECT_EQ(Shown(), 0);
    GlobalSettings::IsRVOffersEnabled.Set(true);
    GameplayControlService::SetLevel(1);
    offer.Offer();
    EXPECT_EQ(Shown(), 0);
    // Level 1 was refused and level 2 is accepted, which pins the minimum from both sides.
    GameplayControlService::SetLevel(2);
    offer.Offer();
    EXPECT_EQ(Shown(), 1);
}

TEST_F(RVOffersTest, OrdersRotateAndContextOffersWin) {
    TestOffer& a = MakeOffer("A");
    TestOffer& b = MakeOffer("B");
    std::vector<RVRewardsOffer*> offers{&a, &b};
    service->RegisterOffers(offers);
    auto first = [] { return 0.f; };
    // Both orders start level at 0, so the draw of 0 takes A, which moves to max(0 + 10, 0) = 10.
    // B is then alone at the lowest order and wins the next draw.
    RVRewardsOfferService::DefaultOffering(*service, offers, first);
    EXPECT_EQ(a.GetOfferOrder(), 10);
    EXPECT_EQ(b.GetOfferOrder(), 0);
    RVRewardsOfferService::RVSlot* slotA = &service->Slots()[0];
    EXPECT_EQ(slotA->Offer.Get(), &a);
    RVRewardsOfferService::DefaultOffering(*service, offers, first);
    EXPECT_EQ(service->Slots()[1].Offer.Get(), &b);
    EXPECT_EQ(b.GetOfferOrder(), 10);  // max(0 + 10, 10)
    // Accepting B brings it back to 0, ahead of A.
    service->UseReward(service->Slots()[1]);
    ASSERT_TRUE(video);
    video->SuccessCallback();
    EXPECT_EQ(b.GetOfferOrder(), 0);
    EXPECT_EQ(b.accepted, 1);
    // An offer among orders of 40 lands on 40.
    RVRewardsOffer::orders["A"] = 40;
    // B's own step would give 0 + 10 = 10, but the highest order is 40, so max(10, 40) puts it
    // level with A instead of ahead.
    b.Offer();
    EXPECT_EQ(b.GetOfferOrder(), 40);
    // A context kind beats any plain order.
    RVRewardsOffer::orders.clear();
    a.context = true;
    RVRewardsOffer::orders["B"] = -1000;
    service->RemoveAllRewards();
    // Set after RemoveAllRewards so that slot 0 can be filled at once. In the once-a-level test,
    // where the 0 is set only before that call, slot 0 is still cooling down.
    RVRewardsOfferService::RvSlotCooldownGlobal = 0;
    RVRewardsOfferService::DefaultOffering(*service, offers, first);
    EXPECT_EQ(service->Slots()[0].Offer.Get(), &a);
    // Registering twice reports an error rather than throwing.
    service->RegisterOffers(offers);
    EXPECT_EQ(TakeErrors("Offers already registered"), 1);
}

TEST_F(RVOffersTest, ZeroChancesStillPickOneAndChancesWeighTheDraw) {
    TestOffer& a = MakeOffer("A");
    TestOffer& b = MakeOffer("B");
    a.chance = 0;
    b.chance = 0;
    std::vector<RVRewardsOffer*> offers{&a, &b};
    service->RegisterOffers(offers);
    // The chances add up to 0, so there is no weight to divide the draw by, and still one offer
    // has to come out.
    RVRewardsOfferService::DefaultOffering(*service, offers, [] { return 0.9f; });
    EXPECT_EQ(service->Slots()[0].Offer.Get(), &b);
    // Sorted by chance: A (0.25) then B (0.75); a draw of 0.5 of the total passes A.
    service->RemoveAllRewards();
    // The first draw left B at 10 and A at 0. Without the reset A would be alone at the lowest
    // order and win whatever the chances say.
    RVRewardsOffer::orders.clear();
    a.chance = 0.25f;
    b.chance = 0.75f;
    RVRewardsOfferService::RvSlotCooldownGlobal = 0;
    RVRewardsOfferService::DefaultOffering(*service, offers, [] { return 0.5f; });
    EXPECT_EQ(service->Slots()[0].Offer.Get(), &b);
    RVRewardsOffer::orders.clear();
    // The total is 1, so the draw lands at 0.1, inside A's share of 0 to 0.25. It goes to slot 1
    // because B still holds slot 0.
    RVRewardsOfferService::DefaultOffering(*service, offers, [] { return 0.1f; });
    EXPECT_EQ(service->Slots()[1].Offer.Get(), &a);
}

TEST_F(RVOffersTest, AKindTakenOnceALevelIsNotOfferedBesideItselfUntilItsSlotClears) {
    TestOffer& a = MakeOffer("A");
    TestOffer& b = MakeOffer("B");
    a.context = true;  // A wins every draw
    a.oncePerLevel = true;
    std::vector<RVRewardsOffer*> offers{&a, &b};
    service->RegisterOffers(offers);
    RVRewardsOfferService::RvSlotCooldownGlobal = 0;
    // The first draw shows A. The next two pick A again and offer nothing; they do not fall back
    // to B.
    for (int i = 0; i < 3; ++i) RVRewardsOfferService::DefaultOffering(*service, offers, [] { return 0.f; });
    EXPECT_EQ(service->Slots()[0].Offer.Get(), &a);
    EXPECT_EQ(Shown(), 1) << "the other slots wait rather than show A again";
    EXPECT_EQ(a.GetOfferOrder(), 10) << "a draw that offered nothing moves no order";
    // Once its slot is clear, A may come again; a kind that may be taken twice fills every free slot.
    service->RemoveAllRewards();
    a.oncePerLevel = false;
    // Two draws fill slots 1 and 2, and the third finds no free slot.
    for (int i = 0; i < 3; ++i) RVRewardsOfferService::DefaultOffering(*service, offers, [] { return 0.f; });
    EXPECT_EQ(Shown(), 2) << "the first slot still cools down";
    EXPECT_EQ(service->Slots()[1].Offer.Get(), &a);
    EXPECT_EQ(service->Slots()[2].Offer.Get(), &a);
}

TEST_F(RVOffersTest, AcceptedDeclinedAndExpiredOffersFreeTheirSlotsAfterTheirCooldowns) {
    TestOffer& a = MakeOffer("A");
    service->SetSlotCount(1);
    RVRewardsOfferService::RvSlotCooldownGlobal = 60;
    auto& slot = service->Slots()[0];
    // Puts the last offer 1000 seconds back, well beyond the 60 of cooldown, so the slot is free
    // now.
    slot.LastOfferTime = RVRewardsOfferService::RVTime() - 1000;
    a.Offer();
    ASSERT_TRUE(slot.HasOffer());
    const double offered = slot.LastOfferTime;
    // Left alone, it runs out and counts as declined; the slot waits the full cooldown.
    RunSeconds(10.2);
    EXPECT_FALSE(slot.HasOffer());
    EXPECT_EQ(a.canceled, 1);
    // The cooldown runs from the moment of offering, not from the expiry: after 10 seconds on show
    // about 50 remain.
    EXPECT_DOUBLE_EQ(slot.NextFreeTime(), offered + 60);
    // Declined by closing the video.
    slot.LastOfferTime -= 1000;
    a.Offer();
    service->UseReward(slot);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Placement, "RVRewards Offer Service [A]");
    // The global cooldown has already dropped from 60 to 30 when the video is requested, before
    // either callback runs.
    EXPECT_FLOAT_EQ(RVRewardsOfferService::RvSlotCooldownGlobal, 30);
    video->ClosedCallback();
    EXPECT_FALSE(slot.HasOffer());
    // One cancel from the expiry and one from the closed video.
    EXPECT_EQ(a.canceled, 2);
    EXPECT_EQ(a.accepted, 0);
}

TEST_F(RVOffersTest, AnOfferDoesNotRunOutUnderItsOwnVideoNorClearANewerOne) {
    TestOffer& a = MakeOffer("A");
    TestOffer& b = MakeOffer("B");
    service->SetSlotCount(1);
    auto& slot = service->Slots()[0];
    slot.LastOfferTime = -1000;
    a.Offer();
    service->UseReward(slot);
    RunSeconds(11);  // past its time, but the video plays
    ASSERT_TRUE(slot.HasOffer());
    EXPECT_EQ(a.canceled, 0);
    // A copy keeps this request's callbacks at hand for the late calls below, whatever `video`
    // holds by then.
    auto first = *video;
    first.SuccessCallback();
    EXPECT_EQ(a.accepted, 1);
    EXPECT_FALSE(slot.HasOffer());
    // A late close of that video, once a newer offer holds the slot, leaves the newer one alone.
    RVRewardsOfferService::RvSlotCooldownGlobal = 0;
    b.Offer();
    ASSERT_EQ(slot.Offer.Get(), &b);
    // Both callbacks belong to A's finished offer, so neither may touch B's slot nor move A's
    // counts again.
    first.ClosedCallback();
    first.SuccessCallback();
    EXPECT_EQ(slot.Offer.Get(), &b);
    EXPECT_EQ(a.accepted, 1);
    EXPECT_EQ(a.canceled, 0);
}

TEST_F(RVOffersTest, BadRewardsAreRefused) {
    // An item count of 0 is what makes this reward invalid.
    class Empty : public TestOffer {
        std::shared_ptr<InventoryItem> GetNextRewardItem() override {
            return std::make_shared<InventoryItem>(rvArchetype, 0);
        }
    };
    auto& empty = GameObject::Create("E").Add<Empty>();
    empty.rvArchetype = &token;
    empty.rvRewardsOfferService = service;
    EXPECT_THROW(empty.Offer(), std::invalid_argument);
    InventoryItemArchetype plain;
    plain.name = "Plain";
    TestOffer& a = MakeOffer("A");
    a.rvArchetype = &plain;
    try {
        a.Offer();
        // Reached only if Offer() did not throw; FAIL records the failure and returns, so it does
        // not end up in the catch below.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Plain offerArchetype should have RVRewardItemBehaviour");
    }
}

}  // namespace
