/*
 * Compares what the player could use now with what the profile remembers as seen, and lights a
 * tab's badge on the difference. Start finds the objects it needs, then subscribes to the events
 * that can change the answer; nearly all of them lead to SelectPriorityTab. A click on a tab
 * stores the present state as seen and puts its badge out. The second service is simpler: added
 * cards or keys light a tab of the bottom bar.
 */
#include "game/ui/menu/tab_badges.h"

#include "engine/scene/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/offline/offline_earnings.h"
#include "game/rewards/shop/shop_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/menu/main_tabs.h"

bool MainTabsControlService::IsHealthUpgradeAvailable() const {
    const CharacterCharacteristicButton* button = healthUpgradeButton;
    return button && button->CanBuy();
}

bool MainTabsControlService::IsAttackUpgradeAvailable() const {
    const CharacterCharacteristicButton* button = attackUpgradeButton;
    return button && button->CanBuy();
}

bool MainTabsControlService::HasReadyLootbox() const {
    const LootboxDataService* service = lootboxDataService;
    if (!service) return false;
    for (const auto& lootbox : service->CurrentLootboxes())
        if (lootbox && lootbox->isValid && lootbox->CanBeOpened()) return true;
    return false;
}

// True for a lootbox that can be opened or one newly arrived, or when valid ones wait and none has
// been started. Two valid lootboxes with one already opening give false, unless the new flag is
// set.
bool MainTabsControlService::NeedShowLootboxes() const {
    const LootboxDataService* service = lootboxDataService;
    bool anyValid = false, anyStarted = false;
    if (service)
        for (const auto& lootbox : service->CurrentLootboxes()) {
            if (!lootbox || !lootbox->isValid) continue;
            if (lootbox->CanBeOpened()) return true;
            anyValid = true;
            anyStarted = anyStarted || lootbox->isStartedOpening;
        }
    // Read outside the check for the service, so a new lootbox counts even without one.
    if (Profile::HasNewLootbox.Get()) return true;
    return anyValid && !anyStarted;
}

void MainTabsControlService::Start() {
    // The lootboxes and the shop build their screens after the menu's; by now every one is there.
    if (!mainTabs) mainTabs = Scenes::Find<MainTabs>(Search::IncludeInactive);
    // Relies on the order of the list: talents first, lootboxes second. Tabs already set are kept.
    if (MainTabs* tabs = mainTabs; tabs && tabs->tabs.size() >= 2) {
        if (!talentsTab) talentsTab = tabs->tabs[0];
        if (!lootboxesTab) lootboxesTab = tabs->tabs[1];
    }
    if (!shopScreen) shopScreen = Scenes::Find<ShopScreen>(Search::IncludeInactive);
    if (!lootboxDataService) lootboxDataService = Scenes::Find<LootboxDataService>(Search::IncludeInactive);
    // The upgrade buttons must be known before the first selection below, since a missing button
    // counts as an upgrade that can't be bought.
    if (MainMenuScreen* menu = mainMenuScreen) {
        if (!healthUpgradeButton) healthUpgradeButton = menu->healthUpgradeButton;
        if (!attackUpgradeButton) attackUpgradeButton = menu->attackUpgradeButton;
    }

    // Only sets the flag, which the next selection reads; a click on the lootboxes tab clears it.
    GameLevel::Subscribe<GameMessages::LootboxAdded>(this, [] { Profile::HasNewLootbox.Set(true); });
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, [this] { SelectPriorityTab(false); });
    GameLevel::Subscribe<GameMessages::PlayerCharacteristicsUpdate>(this, [this] {
        // Remembering first marks what is affordable now as seen, so the selection that follows
        // puts the talents badge out.
        RememberUpgrades();
        SelectPriorityTab(true);
    });
    const auto soft = [this] { SelectPriorityTab(true); };
    GameLevel::Subscribe<GameMessages::LootboxOpenEnd>(this, soft);
    if (MainMenuScreen* menu = mainMenuScreen) menu->OnShow.Add(this, soft);
    if (ShopScreen* shop = shopScreen) shop->OnHide.Add(this, soft);
    if (LootboxDataService* service = lootboxDataService) {
        service->OnLootboxStartOpening.Add(this, soft);
        service->OnSlotsChanged.Add(this, soft);
        // A timer that runs out changes no slot: each lootbox says when it is ready.
        service->OnSlotsChanged.Add(this, &MainTabsControlService::WatchLootboxes);
        WatchLootboxes();
    }
    OfflineEarnings::OnClaimed.Add(this, soft);
    if (MainTab* talents = talentsTab) talents->OnClicked.Add(this, [this](MainTab*) { OnTalentsClicked(); });
    if (MainTab* lootboxes = lootboxesTab) lootboxes->OnClicked.Add(this, [this](MainTab*) { OnLootboxesClicked(); });
    // Hard, and last: it may click a tab, and the click listeners above must be in place to mark
    // that tab as seen.
    SelectPriorityTab(false);
}

// Moves the listeners to the lootboxes now in the slots. Call it only with the data service set.
void MainTabsControlService::WatchLootboxes() {
    // A lootbox that stays in its slot would otherwise gain another listener at each change. The
    // weak pointers keep none alive, and those already gone are passed over.
    for (const auto& held : watchedLootboxes)
        if (const auto lootbox = held.lock()) lootbox->OnCanBeOpened.RemoveAll(this);
    watchedLootboxes.clear();
    for (const auto& lootbox : lootboxDataService->CurrentLootboxes()) {
        if (!lootbox) continue;
        lootbox->OnCanBeOpened.Add(this, [this] { SelectPriorityTab(true); });
        watchedLootboxes.push_back(lootbox);
    }
}

// Stores false as well as true: once an upgrade is remembered as too dear, becoming affordable
// again makes it news.
void MainTabsControlService::RememberUpgrades() {
    Profile::IsHealthUpgradeAvailable.Set(IsHealthUpgradeAvailable());
    Profile::IsAttackUpgradeAvailable.Set(IsAttackUpgradeAvailable());
}

void MainTabsControlService::OnTalentsClicked() {
    RememberUpgrades();
    talentsTab->SetNotificationEnabled(false);
}

void MainTabsControlService::OnLootboxesClicked() {
    // Stores the state as it is, so a click while nothing is ready lets the next ready lootbox
    // light the badge.
    Profile::HasReadyLootbox.Set(HasReadyLootbox());
    Profile::HasNewLootbox.Set(false);
    lootboxesTab->SetNotificationEnabled(false);
}

// Sets both badges, then, on a hard call with AutoControl on, opens the tab that matters more. An
// upgrade is news when it can be bought now but was not remembered so: affordable with false
// stored lights the badge, affordable with true stored does not.
void MainTabsControlService::SelectPriorityTab(bool soft) {
    const bool talentsNew = (IsHealthUpgradeAvailable() && !Profile::IsHealthUpgradeAvailable.Get()) ||
                            (IsAttackUpgradeAvailable() && !Profile::IsAttackUpgradeAvailable.Get());
    bool lootboxQuiet = true;
    // A new lootbox always speaks up. A ready one does so only until it has been seen, and with
    // neither the badge stays dark.
    if (Profile::HasNewLootbox.Get()) lootboxQuiet = false;
    else if (HasReadyLootbox()) lootboxQuiet = Profile::HasReadyLootbox.Get();
    // The tab already open gets no badge, as its content is in view.
    const MainTab* current = mainTabs ? mainTabs->CurrentTab() : nullptr;
    if (MainTab* lootboxes = lootboxesTab) lootboxes->SetNotificationEnabled(lootboxes != current && !lootboxQuiet);
    if (MainTab* talents = talentsTab) talents->SetNotificationEnabled(talentsNew && talents != current);
    if (soft || !AutoControl) return;
    MainTab* chosen = NeedShowLootboxes() ? lootboxesTab.Get() : talentsTab.Get();
    // Goes through the button like a player's tap, so the content switches and the tab's news is
    // marked as seen by the usual listeners.
    if (chosen && chosen->button) chosen->button->Click();
}

// The inventory must be filled before any skill cards are announced, as the handler uses it
// unchecked.
void MenuTabsNotificationsService::Inject(const Container& container) { container.Fill(inventory); }

void MenuTabsNotificationsService::Start() {
    GameLevel::Subscribe<GameMessages::SkillCardsAdded>(this, [this] { OnSkillCardsAdded(); });
    // The count is a fixed 1, whatever the number of cards or keys added.
    const auto lightPerks = [this] {
        if (BottomMenuTab* perks = perksTab) perks->SetNotificationState(true, 1);
    };
    GameLevel::Subscribe<GameMessages::PerksCardsAdded>(this, lightPerks);
    GameLevel::Subscribe<GameMessages::KeysAdded>(this, lightPerks);
}

// The first skill, in the list's order, that has the cards for its next level lights the badge.
void MenuTabsNotificationsService::OnSkillCardsAdded() {
    for (const PlayerSkillAsset* skill : skillAssets) {
        // Skipped before the cards are counted: a skill at its top level has no next one to pay
        // for.
        if (!skill || skill->IsMaxLevel()) continue;
        // Holding 7 cards of 10 moves on to the next skill; 10 of 10 is enough.
        if (inventory->GetItemsCount(skill->itemArchetype) < skill->CardsToUpgrade()) continue;
        if (BottomMenuTab* skills = skillsTab) skills->SetNotificationState(true, 1);
        // One ready skill is enough for the badge, so the rest need no look.
        return;
    }
}
