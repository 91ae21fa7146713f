// Picks the location from the level index (a new one every few levels), switches to the bonus look for
// bonus levels, and does every switch behind a one-second fade, while it reports the world not ready.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/levels/data/level_data.h"
#include "game/levels/world/background_preset.h"

class BackgroundBlock;
class BackgroundVehicles;
class CameraDirector;
class Graphic;
class Light;

namespace GameMessages {
struct LevelProcessingFinished;
struct LevelStartedNotification;
}  // namespace GameMessages

class BackgroundGenerationService : public Component {
public:
    Ref<BackgroundBlock> spawnBlock;
    int changeEveryLevel = 6;
    std::vector<const BackgroundPreset*> presets;
    const BackgroundPreset* bonusLevelPreset = nullptr;
    Ref<GameObject> player;
    std::vector<Ref<GameObject>> moveWithPlayer;  // carriers of the cameras that follow the hero
    Ref<BackgroundVehicles> backgroundVehicles;
    Ref<Light> mainLight;
    std::vector<Ref<Light>> moonLights;
    Ref<Graphic> fade;       // a full-screen cover, clear when the world is ready
    float fadeTime = 0.35f;  // of the cover, each way; the whole switch takes a second

    Event<> OnBackgroundChanged;

    int PresetsLength() const;
    const BackgroundPreset& CurrentPreset() const { return *presets.at(currentPresetIndex); }
    const BackgroundPreset& NextPreset() const { return *presets.at((currentPresetIndex + 1) % PresetsLength()); }
    int CurrentPresetIndex() const { return currentPresetIndex; }
    bool IsShowingBonus() const { return isLastLevelBonus; }
    const BackgroundPreset* ShownPreset() const { return shown; }

    void ApplyPreset(const BackgroundPreset& preset);

private:
    void Wake() override;
    void Start() override;

    void OnLevelEnd(const GameMessages::LevelProcessingFinished& message);
    void OnMoveToMenu();
    void OnLevelStart(const GameMessages::LevelStartedNotification& message);
    Routine ChangeBackgrounds(const BackgroundPreset* nextPreset);
    void UpdateBackgrounds(const BackgroundPreset& nextPreset);

    int currentPresetIndex = 0;
    int nextLevel = 0;
    bool isWin = false;
    bool isLastLevelBonus = false;
    bool started = false;
    LevelData::LevelTypes levelType = LevelData::LevelTypes::DEFAULT;
    const BackgroundPreset* shown = nullptr;
};
