// Which of the main menu's two tabs opens, and the badges that say something new waits in a tab: an
// upgrade that became affordable, a lootbox that arrived or became ready, cards for a skill, perks or keys.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class BottomMenuTab;
class CharacterCharacteristicButton;
class Inventory;
struct LootboxData;
class LootboxDataService;
class MainMenuScreen;
class MainTab;
class MainTabs;
class PlayerSkillAsset;
class ShopScreen;

class MainTabsControlService : public Component {
public:
    Ref<MainTabs> mainTabs;
    Ref<MainTab> talentsTab, lootboxesTab;
    Ref<CharacterCharacteristicButton> healthUpgradeButton, attackUpgradeButton;
    Ref<MainMenuScreen> mainMenuScreen;
    Ref<ShopScreen> shopScreen;
    Ref<LootboxDataService> lootboxDataService;
    // Off while the lootboxes lesson waits to be given.
    bool AutoControl = true;

    bool IsHealthUpgradeAvailable() const;
    bool IsAttackUpgradeAvailable() const;
    bool HasReadyLootbox() const;
    bool NeedShowLootboxes() const;
    // A hard selection may switch the tab; a soft one only lights the badges.
    void SelectPriorityTab(bool soft);

private:
    void Start() override;
    void OnTalentsClicked();
    void OnLootboxesClicked();
    void RememberUpgrades();
    void WatchLootboxes();

    std::vector<std::weak_ptr<LootboxData>> watchedLootboxes;
};

class MenuTabsNotificationsService : public Component {
public:
    Ref<BottomMenuTab> skillsTab, perksTab;
    std::vector<const PlayerSkillAsset*> skillAssets;

private:
    void Inject(const Container& container) override;
    void Start() override;
    void OnSkillCardsAdded();

    Ref<Inventory> inventory;
};
