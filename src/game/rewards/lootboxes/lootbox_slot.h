// One slot of the lootboxes row in the menu: empty, a closed lootbox, its timer, or ready to open. A tap
// goes to the data service. A lootbox that took the slot during a level flies in on the way back.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

class Button;
class Image;
class Label;
class LootboxDataService;
struct LootboxData;

// "2 h. 5 m.", "5 m. 30 s.", "30 s.", "26 h. 59 m."; hours are counted in full, past a day, and a whole hour
// or minute keeps a blank.
std::string TimespanToString(double seconds);

class LootboxSlot : public Component {
public:
    int index = 0;
    Ref<LootboxDataService> service;
    Ref<Button> button;
    Ref<GameObject> emptyRoot;
    Ref<GameObject> infoRoot;
    Ref<Image> infoImage;  // the bar under the lootbox
    UiGradient infoOpenColor, infoTimerColor, infoReadyColor;
    Ref<Label> infoText;
    Ref<Image> lootboxIcon;
    Ref<GameObject> backgroundImage;  // shown only for a ready lootbox
    Ref<GameObject> blink;
    Ref<GameObject> selection;  // the replace mark
    bool BlockInput = false;

    bool IsEmpty() const { return !lootbox; }
    const std::shared_ptr<LootboxData>& CurrentLootbox() const { return lootbox; }
    void Display(std::shared_ptr<LootboxData> shown);

private:
    void Wake() override;
    void Update() override;
    void Refresh();
    void OnSelected(int selected);

    std::shared_ptr<LootboxData> lootbox;
};
