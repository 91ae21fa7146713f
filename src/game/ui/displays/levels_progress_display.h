// The menu's road ahead: the level number, a marker for each level of the location's cycle, and the
// icons of this location and the next.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

class BackgroundGenerationService;
class Image;
class Label;

class LevelsProgressDisplay : public Component {
public:
    std::vector<Ref<Image>> levelsIndicators;
    std::array<Color, 3> indicatorsColors{};  // done, current, ahead
    Ref<Label> currentLevelLabel;
    std::string currentLevelLabelFormat = "{0} LEVEL";
    Ref<Image> currentLocationIconRenderer, nextLocationIconRenderer;
    Ref<BackgroundGenerationService> backgroundChanger;

    void SetCurrentLevel(int levelIndex);

private:
    void Wake() override;
    void Start() override;
    void OnBackgroundChanged();
};

// How many of a thing the player holds, in the short form of the money counter.
class InventoryItemCountDisplay : public Component {
public:
    Ref<Label> label;
    const class InventoryItemArchetype* itemArchetype = nullptr;

private:
    void Inject(const Container& container) override;
    void Start() override;
    void Show();

    Ref<class Inventory> inventory;
};
