// The fight HUD's level title and a marker for each fight and chest of the running level, which
// light up as the stages pass.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

class Image;
class Label;
struct LevelData;

namespace GameMessages {
struct LevelStartedNotification;
struct LevelStageCompletedNotification;
}  // namespace GameMessages

// One marker, with a look for each state: 0 ahead, 1 current, 2 done.
class SpriteProgressItem : public Component {
public:
    int StageIndex = 0;
    Ref<Image> image;
    std::vector<Sprite> sprites;
    bool useColorStates = false;
    std::vector<Color> colorStates;
    bool useSizeStates = false;
    std::vector<Vec2> sizeStates;
    bool useMpImage = false;
    Ref<Image> mpImage;
    std::vector<UiGradient> gradients;
    // 0 the chest, 1 the boss.
    std::vector<Sprite> additionalSprites;
    Ref<Image> additionalImage;

    void SetProgressIndex(int index);
    int ProgressIndex() const { return progressIndex; }
    void SetAddtionalSprite(int index, bool enabled);

private:
    int progressIndex = 0;
};

class WorldSprite;

// A marker drawn in the world, with a colour and a size for each state; animations and scene events
// pick the state.
class SpriteRendererProgressItem : public Component {
public:
    struct State {
        Color color = kWhite;
        float scale = 1;
    };

    std::vector<State> states;
    Ref<WorldSprite> sprite;

    // An index outside the states is ignored.
    void SetStateIndex(int index);
};

class LevelProgressDisplay : public Component {
public:
    Ref<GameObject> progressRoot;
    // A marker is made from the template under the row.
    Template<SpriteProgressItem> itemTemplate;
    Ref<GameObject> itemsParent;
    Ref<Label> levelText;
    std::string levelTextFormat = "Level {0}";
    std::string bonusLevelTextLabel = "BONUS";
    int chestImageIndex = 0;
    int bossImageIndex = 1;

    // Once, from the fight screen.
    void SubscribeOnEvents();
    void Populate(const LevelData& level);
    const std::vector<Ref<SpriteProgressItem>>& Items() const { return items; }

private:
    void OnLevelStarted(const GameMessages::LevelStartedNotification& message);
    void OnStageCompleted(const GameMessages::LevelStageCompletedNotification& message);

    std::vector<Ref<SpriteProgressItem>> items;
};
