/*
 * Checks how lootbox settings travel between the designer's templates, a remote JSON list and the
 * objects that use them. The fixture makes one template and keeps a snapshot of its settings as
 * the default. Applying a valid remote text restores the templates from that snapshot and fills
 * the current list, which lookups by id consult before falling back to a template. Setup goes the
 * other way and writes a config into a lootbox object. The last test covers the two JSON spellings
 * on their own.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "game/rewards/lootboxes/lootbox_object.h"
#include "support/engine_test.h"

namespace {

class LootboxRemoteTest : public EngineTest {
protected:
    LootboxRemoteTest() {
        LootboxObject type;
        type.id = 7;
        type.openTime = 3600;
        type.dropChance = 0.5f;
        type.lootboxGraphicColor = Color{0.1f, 0.2f, 0.3f, 1};
        auto keys = std::make_unique<LootboxKeyGenerator>();
        type.itemsGenerator.generators.push_back(std::move(keys));
        type.itemsGenerator.generators.push_back(std::make_unique<LootboxPerkGenerator>());
        types.push_back(std::move(type));
        setupper.lootboxes = &types;
        // The snapshot has to follow the filling of the type, since a later remote apply restores
        // the template from it.
        setupper.defaultConfigs.push_back(std::make_shared<LootboxConfig>(LootboxConfigSetupper::GetConfig(types[0])));
    }

    std::vector<LootboxObject> types;
    LootboxConfigSetupper setupper;
};

TEST_F(LootboxRemoteTest, ARemoteListServesNewDropsAndTheTemplatesKeepTheDesignersValues) {
    const auto a = setupper.GetConfig(7), b = setupper.GetConfig(7);
    EXPECT_NE(a, b) << "built afresh from the template each time";
    EXPECT_EQ(a->ToJson(LootboxConfig::Form::Remote), b->ToJson(LootboxConfig::Form::Remote));

    setupper.ApplyRemoteText(R"({"Configs":)");  // 10 characters: read, and not JSON
    EXPECT_EQ(TakeErrors("remote lootboxes"), 1);
    EXPECT_FALSE(setupper.currentConfigs);
    setupper.ApplyRemoteText(R"({"a":[1]})");  // 9: ignored
    EXPECT_FALSE(setupper.currentConfigs);

    // Moves the template away from its snapshot, so that the return to 0.5 below can only come
    // from the apply.
    types[0].dropChance = 0.9f;
    setupper.ApplyRemoteText(
        R"({"Configs":[{"lootboxID":9,"lootboxName":"Far","openTime":60,"itemsCount":[{"count":2,"chance":1}]}]})");
    ASSERT_TRUE(setupper.currentConfigs);
    EXPECT_FLOAT_EQ(types[0].dropChance, 0.5f) << "back to the designer's";
    const auto remote = setupper.GetConfig(9);
    // A config from the remote list is shared between callers, unlike one built from a template,
    // so a change made through one pointer shows in the others.
    EXPECT_EQ(remote, setupper.GetConfig(9)) << "the same object";
    EXPECT_EQ(remote->itemsCount->at(0).count, 2);
    EXPECT_FALSE(remote->moneyConfig) << "an absent block stays absent";
    EXPECT_NE(setupper.GetConfig(7), nullptr) << "a kind missing from the list comes from its template";
    // Id 8 is in neither the list nor the templates: the lookup returns null and logs one error,
    // so callers must check the result.
    EXPECT_EQ(setupper.GetConfig(8), nullptr);
    EXPECT_EQ(TakeErrors("Lootbox with ID 8 is not found"), 1);
}

TEST_F(LootboxRemoteTest, ASoftApplyLeavesTheTimingAndABadColourLeavesTheTypesOwn) {
    LootboxConfig config = LootboxConfig::FromJson(
        Json::Parse(R"({"openTime":10,"lootboxColor":[1,0],"perksConfig":{},"keysConfig":{"min":5,"max":6}})"),
        LootboxConfig::Form::Remote);
    LootboxObject copy = types[0];
    // The last argument makes the apply soft: openTime stays 3600 though the config says 10, while
    // the key range is still taken over. The same call with false sets the 10.
    LootboxConfigSetupper::Setup(copy, config, true);
    EXPECT_EQ(copy.openTime, 3600);
    EXPECT_EQ(copy.lootboxGraphicColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    // The cast is unchecked and relies on the fixture's order, with keys at index 0 and perks at
    // index 1.
    const auto* keys = static_cast<const LootboxKeyGenerator*>(copy.itemsGenerator.generators[0].get());
    EXPECT_EQ(keys->countMin, 5);
    // A perk block without its table deals no perks rather than failing.
    const auto* perks = static_cast<const LootboxPerkGenerator*>(copy.itemsGenerator.generators[1].get());
    EXPECT_TRUE(perks->countChances.empty());
    LootboxConfigSetupper::Setup(copy, config, false);
    EXPECT_EQ(copy.openTime, 10);
    EXPECT_EQ(static_cast<const LootboxKeyGenerator*>(types[0].itemsGenerator.generators[0].get())->countMin, 1)
        << "the template itself is untouched by its copy";
}

TEST(LootboxConfigForms, TheSaveAndTheRemoteBlockSpellCountEntriesTheirOwnWay) {
    LootboxConfig config;
    config.itemsCount = CountTable{{2, 0.5f}};
    // The dumped text is compared exactly, so the order of the keys counts as well as their case:
    // the save puts the chance first, the remote block the count.
    EXPECT_EQ(config.ToJson(LootboxConfig::Form::Saved)["itemsCount"].Dump(), R"([{"Chance":0.5,"Count":2}])");
    EXPECT_EQ(config.ToJson(LootboxConfig::Form::Remote)["itemsCount"].Dump(), R"([{"count":2,"chance":0.5}])");
    for (auto form : {LootboxConfig::Form::Saved, LootboxConfig::Form::Remote}) {
        // A text must be read in the form it was written in. The comparison goes through JSON, so
        // the blocks left unset are covered too.
        const LootboxConfig back = LootboxConfig::FromJson(config.ToJson(form), form);
        EXPECT_EQ(back.ToJson(form), config.ToJson(form));
    }
}

}  // namespace
