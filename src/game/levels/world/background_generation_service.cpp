/*
 * Chooses the preset that fits the current level and pushes its look into the scenery strip, the
 * traffic, the atmosphere and the lights. Level messages drive it: a level's end records whether
 * it counted as a win, the return to the menu reads that record to move the location on, and a
 * level's start switches to or from the bonus look. These switches run ChangeBackgrounds, which
 * covers the screen, waits, and has UpdateBackgrounds empty the strip, put the hero back at z 0
 * and apply the new preset.
 */
#include "game/levels/world/background_generation_service.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/lighting.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/settings/global_settings.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/world/background_block.h"
#include "game/levels/world/background_vehicles.h"

namespace {

// A second of game time for the whole switch, the cover opaque in the middle of it.
constexpr float kSwitchTime = 1;

}  // namespace

// A setting of zero or less means no limit. With 5 presets, a setting of 3 gives 3 and a setting
// of 9 gives 5.
int BackgroundGenerationService::PresetsLength() const {
    const int count = static_cast<int>(presets.size());
    const int used = GlobalSettings::UsedBackgroundPresets.Get();
    return used > 0 ? std::min(count, used) : count;
}

void BackgroundGenerationService::Wake() {
    const int length = PresetsLength();
    // Level index 13 with a change every 6 levels is block 2, which wraps to preset 0 when there
    // are two presets. Zero for changeEveryLevel keeps block 0 and avoids the division.
    const int block =
        changeEveryLevel == 0 ? 0 : std::max(0, GameplayControlService::CurrentLevelIndex()) / changeEveryLevel;
    currentPresetIndex = length > 0 ? block % length : 0;
    if (!presets.empty()) ApplyPreset(*presets[currentPresetIndex]);
    GameLevel::Subscribe(this, &BackgroundGenerationService::OnLevelEnd);
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, &BackgroundGenerationService::OnMoveToMenu);
    GameLevel::Subscribe(this, &BackgroundGenerationService::OnLevelStart);
}

void BackgroundGenerationService::Start() {
    started = true;
    OnBackgroundChanged();
}

void BackgroundGenerationService::ApplyPreset(const BackgroundPreset& preset) {
    shown = &preset;
    if (BackgroundBlock* block = spawnBlock) block->possiblePrefabs = preset.items;
    if (BackgroundVehicles* traffic = backgroundVehicles) {
        traffic->SetEnabled(preset.carsEnabled);
        traffic->isLightsEnabled = preset.moonLight;
    }
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.skyColor = preset.cameraBackgroundColor;
    atmosphere.fogColor = preset.fogColor;
    atmosphere.shade = preset.shade;
    if (Light* sun = mainLight) {
        sun->object->SetLocalEuler(preset.mainLightRotation);
        sun->intensity = preset.mainLightIntensity;
        sun->color = preset.mainLightColor;
        sun->SetEnabled(!preset.moonLight);
    }
    for (Light* moon : moonLights)
        if (moon) moon->SetEnabled(preset.moonLight);
    if (started) GameLevel::Publish(GameMessages::BackgroundStateChanged{.isReady = true});
}

void BackgroundGenerationService::OnLevelEnd(const GameMessages::LevelProcessingFinished& message) {
    const LevelProcessingData& data = *message.ProcessingData;
    // A bonus level carries the main index it was played at: were it to count as a win, the location
    // would advance once for it and once more for the main level of the same index.
    const bool mainLevel = data.levelData->LevelType == LevelData::LevelTypes::DEFAULT;
    isWin = data.IsCompletedSuccessfully && mainLevel;
    if (isWin) nextLevel = data.levelData->LevelIndex + 1;
}

void BackgroundGenerationService::OnMoveToMenu() {
    const int length = PresetsLength();
    if (length == 0) return;
    // Winning index 5 makes nextLevel 6, which moves the location on when it changes every 6
    // levels; winning index 4 does not. The other branch only takes the bonus look off again.
    if (nextLevel > 0 && IsMultipleOf(nextLevel, changeEveryLevel) && isWin) {
        currentPresetIndex = (currentPresetIndex + 1) % length;
        StartRoutine(ChangeBackgrounds(presets[currentPresetIndex]));
        isLastLevelBonus = false;
    } else if (isLastLevelBonus) {
        StartRoutine(ChangeBackgrounds(presets[currentPresetIndex]));
        isLastLevelBonus = false;
    }
}

void BackgroundGenerationService::OnLevelStart(const GameMessages::LevelStartedNotification& message) {
    const LevelData::LevelTypes type = message.Data->LevelType;
    // Every bonus level switches: two in a row would otherwise play the second in the road's look.
    if (type == LevelData::LevelTypes::BONUS && bonusLevelPreset) {
        StartRoutine(ChangeBackgrounds(bonusLevelPreset));
        isLastLevelBonus = true;
    } else if (type != levelType && PresetsLength() > 0) {
        // The count is read afresh from the settings, so an index picked under a larger one is
        // wrapped first: index 4 under a count of 3 becomes 1.
        currentPresetIndex %= PresetsLength();
        StartRoutine(ChangeBackgrounds(presets[currentPresetIndex]));
        isLastLevelBonus = false;
    }
    levelType = type;
}

Routine BackgroundGenerationService::ChangeBackgrounds(const BackgroundPreset* nextPreset) {
    GameLevel::Publish(GameMessages::BackgroundStateChanged{.isReady = false});
    if (Graphic* cover = fade) {
        cover->object->SetActive(true);
        cover->FadeTint(Color{1, 1, 1, 1}, fadeTime);
    }
    // With a fadeTime of 0.35 the cover is opaque at 0.35, the swap happens at 0.65 and the cover
    // is clear at 1. Above half of kSwitchTime the fade-out would begin before the fade-in had
    // ended.
    co_await Seconds(kSwitchTime - fadeTime);
    if (Graphic* cover = fade) cover->FadeTint(Color{1, 1, 1, 0}, fadeTime);
    UpdateBackgrounds(*nextPreset);
}

void BackgroundGenerationService::UpdateBackgrounds(const BackgroundPreset& nextPreset) {
    if (BackgroundBlock* block = spawnBlock) block->Clear();
    if (GameObject* hero = player) {
        const Vec3 before = hero->Position();
        hero->SetPosition({before.x, before.y, 0});
        // A hero at z 240 gives a delta of -240 along z, which the cameras get so that they jump
        // with it instead of travelling back.
        const Vec3 delta = hero->Position() - before;
        for (auto carrier = moveWithPlayer.rbegin(); carrier != moveWithPlayer.rend(); ++carrier) {
            if (!*carrier) continue;
            if (auto* camera = (*carrier)->Get<VirtualCamera>()) camera->OnTargetWarped(hero, delta);
        }
    }
    // Vehicles are destroyed only by Clear and by the traffic's own Update, so they go before
    // ApplyPreset turns the traffic off.
    if (!nextPreset.carsEnabled)
        if (BackgroundVehicles* traffic = backgroundVehicles) traffic->Clear();
    OnBackgroundChanged();
    ApplyPreset(nextPreset);
}
