// The card that presents one reward. It knows nothing of items: its owner fills it and then shows it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/sprite.h"
#include "game/core/card_icon_type.h"

class Image;
class Label;
class MultiAudioClip;
class UiRect;

class DropItemCard : public Component {
public:
    // The same as the cards' own data says.
    using IconType = CardIconType;

    Ref<Image> fullIcon, halfIcon, iconBackground, countBackground;
    Ref<Label> countText;
    Ref<ClipPlayer> cardAnimation;
    UiClip cardAnimationShow, cardAnimationHide;
    std::vector<Ref<GameObject>> shadows;
    const MultiAudioClip* itemCardShowSFX = nullptr;
    // The origin cell of a perk's shape; its parent is the map area.
    Ref<UiRect> mapItemTemplate;
    float mapItemSize = 25;
    float mapItemSpacing = 25;
    Ref<GameObject> newHint;

    void SetupIcon(IconType iconType, Sprite sprite);
    void SetShadowsEnabled(bool isEnabled);
    void SetBackgroundColor(Color color);
    void SetCountEnabled(bool enabled);
    // The label changes only once the card shows or counts. The format wraps the number, as in "{0}%".
    void SetCount(int count, std::string countFormat = {});
    void SetCountStart(int count) { startCount = count; }
    void SetNew(bool isNew);
    // Adds the cells of a perk's shape, centred; ClearMap takes them away.
    void SetMap(std::span<const IVec2> map);
    void ClearMap();

    int StartCount() const { return startCount; }
    int TargetCount() const { return targetCount; }

    // The delay is in real time.
    void Show(float delay = 0);
    // Counts the label up.
    void Animate(float duration = 0.5f, float delay = 0);
    void Hide();

private:
    void Wake() override;
    void PrepareMap();
    void ShowNow();
    void WriteCount(float count);
    UiRect& MapArea();

    int startCount = 0;
    int targetCount = 0;
    std::string format;
    std::vector<Ref<GameObject>> createdMap;
    Vec2 defaultMapPosition{0};
    bool isMapPrepared = false;
    Tween tweenDelay, tweenAnimate;
};
