#include "content/debug/debug_tools.h"

#include <string_view>

#include "content/gameplay_scene.h"
#include "content/services/service_layouts.h"
#include "content/theme/widgets.h"
#include "game/debug/auto_play_bot.h"
#include "game/debug/bot_button.h"
#include "game/debug/debug_options.h"
#include "game/debug/field_input_utilities.h"
#include "game/debug/use_bot_popup.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_slot.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_service.h"

namespace content {

namespace {

// What the bot presses outside a fight: an upgrade only when it can be paid for, and the back button of a tab
// left open. In a fight attack offers 1 and block 0, a charged skill 50, the finishing move 100 and the pause that
// stops them all 110. A popup outranks the screen under it, and whatever closes a level outranks what starts the
// next.
const std::vector<AutoPlayBot::KnownButton> kBotButtons = {
    {"BackButton", 5},
    {"StartButton", 10},
    {"SkillButton", 50},
    {"ContinueButton", 20},
    {"ClaimButton", 30},
    {"ReviveFreeButton", 30},
    {"ChestChoice0", 30},
    {"ChestChoice1", 30},
    {"ChestContinueButton", 30},
    {"DeclineButton", 40},
    {"ResumeButton", 110},
    {"StartOpeningButton", 45},
    {"OpenNowVideoButton", 46},
    {"LootboxPopupClose", 41},
    {"LootboxOpeningTap", 60},
    {"LootboxCollectButton", 60},
    {"ReplaceButton", 45},
    {"HealthUpgradeButton", 15, true},
    {"AttackUpgradeButton", 16, true},
    {"EarningsUpgradeButton", 14, true},
};

// A lootbox slot is worth a press, before the next level, when its lootbox is ready or can start its timer.
void OfferLootboxSlots() {
    constexpr float kSlotPriority = 12;
    for (LootboxSlot* slot : Scenes::FindAll<LootboxSlot>(Search::IncludeInactive)) {
        if (!slot->button) continue;
        GameObject& face = *slot->button->object;
        face.Add<BotInteractionCheck>().check = [slot = Ref<LootboxSlot>(slot)] {
            const std::shared_ptr<LootboxData> lootbox = slot ? slot->CurrentLootbox() : nullptr;
            if (!lootbox || slot->BlockInput) return false;
            return lootbox->CanBeOpened() ||
                   (!lootbox->isStartedOpening && slot->service && slot->service->CanStartOpening());
        };
        auto& offer = face.Add<BotButton>();
        offer.button = slot->button;
        offer.DefaultPriority = kSlotPriority;
    }
}

}  // namespace

// Over the privacy window, which it may accept for the player.
void BuildBootDebugTools() {
    DebugOptions::Register();

    GameObject& root = GameObject::Create("BotPopup");
    Canvas& canvas = AddCanvas("BotPopupCanvas", kPrivacyLayer + 5, &root);
    const Popup popup = AddPopup(canvas, "UseBotPopup", "AUTO-PLAY", {860, 620});
    AddParagraph(popup.window, "The bot plays by itself in a few seconds.", Center({0, 40}, {720, 200}));
    Button& disable =
        AddButton(popup.window, "DisableBotButton", "PLAY MYSELF", Bottom({0, 60}, {560, 150}), theme::kRed).button;

    auto& asker = root.Add<UseBotPopup>();
    asker.PopupRoot = &popup.root;
    asker.DisableBotButton = &disable;
}

void BuildDebugTools(GameplayScene& gameplay) {
    auto& utilities = gameplay.AddService<FieldInputUtilities>("FieldInputUtilities");
    for (int element = 0; element < FieldInputUtilities::kElementCount; ++element)
        utilities.elements[element] = ItemCatalog::Get().Find(FieldInputUtilities::kElementNames[element]);
    utilities.KeysArchetype = ItemsDatabase::Get().Find("Keys");

    auto& bot = gameplay.AddService<AutoPlayBot>("AutoPlayBot");
    bot.knownButtons = kBotButtons;
    bot.keyArchetype = utilities.KeysArchetype;
    bot.perksScreen = &gameplay.Find<PlayerPerksScreen>();
    for (const Ref<SkillCard>& card : gameplay.Find<AbilitiesScreen>().skillCards)
        bot.skillsButtons.emplace_back(card->button);
    if (BottomMenuScreen* bar = gameplay.Find<UiService>().bottomMenuScreen.Get()) {
        bot.closeSkillsTabButton = bar->backButton;
        for (const Ref<BottomMenuTab>& tab : bar->tabs) {
            if (tab->object->name == "SkillsTab") bot.skillsTab = tab.Get();
            if (tab->object->name == "PerksTab") bot.perksTab = tab.Get();
        }
    }
    OfferLootboxSlots();
}

}  // namespace content
