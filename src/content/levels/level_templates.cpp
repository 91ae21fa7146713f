#include "content/levels/level_templates.h"

#include "content/theme/widgets.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/particles/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/bindings/timeline_binding.h"
#include "game/core/layers.h"
#include "game/core/sound/sounds.h"
#include "game/items/crafting/item_catalog.h"
#include "game/levels/bonus/bonus_level_service.h"
#include "game/levels/fatality/fatality_ui_service.h"
#include "game/levels/fatality/quick_time_event_context.h"
#include "game/rewards/chest/bonus_chest.h"
#include "game/ui/layout/screen_fitting.h"

namespace content {
namespace {

constexpr int kChestLayer = theme::kHudLayer + 5;
constexpr int kFatalityLayer = theme::kResultLayer - 5;
// How fast the slider's pointer swings, in bar widths a second.
constexpr float kFatalityPointerSpeed = 0.9f;
// The close shot of a finishing move keeps the two fighters, each about this many metres round, within this
// share of the screen's width.
constexpr float kFatalityFighterRadius = 0.7f;
constexpr float kFatalityCloseFraming = 0.8f;

// A choice: a tile that shows the item's name, tapped to take it.
BonusChestButton& AddChoice(Canvas& canvas, int index, bool forVideo) {
    const float x = (static_cast<float>(index) - 1) * 300;
    const ButtonParts parts =
        forVideo ? AddVideoButton(canvas, "ChestChoice" + std::to_string(index), "TAKE", Center({x, 120}, {260, 130}))
                 : AddButton(canvas, "ChestChoice" + std::to_string(index), "TAKE", Center({x, 120}, {260, 130}));
    auto& choice = parts.object.Add<BonusChestButton>();
    choice.uiButton = &parts.button;
    choice.mainImage = &parts.face;
    GameObject& shine = AddNode(parts.face, "Blink", Stretch(-12));
    Pulse(AddImage(shine, "fx/glow", Stretch(), theme::kGoldText.WithAlpha(0.5f)), 0.08f, 0.8f);
    choice.blink = &shine;
    PopWhenShown(parts.object);
    return choice;
}

}  // namespace

Template<BonusChest> ChestTemplate() {
    return {"BonusChest", [](GameObject& root) {
                AddModel(root, "world_chest_base");
                // Hinged along the back edge, so that the lid swings away from the camera.
                GameObject& hinge = root.AddChild("Lid", {-0.45f, 0.62f, 0});
                GameObject& lid = hinge.AddChild("LidModel", {0.45f, 0, 0});
                AddModel(lid, "world_chest_lid");
                auto& chest = root.Add<BonusChest>();
                chest.lid = &hinge;
                chest.itemScale = 0.95f;  // each choice reads at a glance above its button
                for (const char* name : {"Medkit"}) chest.medkit = ItemCatalog::Get().Named(name);
                for (const char* name : {"Sword", "Bow", "MagicWand", "Pistol"})
                    chest.adItems.push_back(ItemCatalog::Get().Named(name));
                chest.openPrepareSFX = Sounds::Get("chest_shake");
                chest.openSFX = Sounds::Get("chest_open");
                // An item shows the face it turns to the board; turned to the chest's camera, a blade is
                // not seen edge on.
                for (int i = 0; i < 3; ++i) {
                    GameObject& place =
                        root.AddChild("ItemPlace" + std::to_string(i), {0, 1.5f, (static_cast<float>(i) - 1) * 1.35f});
                    place.SetLocalRotation(FromEuler({0, 90, 0}));
                    chest.itemPlace[i] = &place;
                }
                Canvas& canvas = AddCanvas("ChestChoices", kChestLayer, &root);
                for (int i = 0; i < 3; ++i) chest.buttons[i] = &AddChoice(canvas, i, i == 2);
                chest.continueButton =
                    &AddButton(canvas, "ChestContinueButton", "GO ON", Center({0, -40}, {420, 130})).button;
            }};
}

void BuildFatalityOverlay(FatalityUIService& offer) {
    Canvas& canvas = AddCanvas("FatalityCanvas", kFatalityLayer, offer.object);
    GameObject& aboveBanner = AddNode(canvas, "AboveBanner");
    canvas.object->Add<BannerOffseter>().UiContainer = &UiRect::Of(aboveBanner);
    GameObject& root = AddNode(aboveBanner, "FatalityOffer");
    offer.uiRoot = &root;
    // At the foot of the screen, where the fight buttons were and below the fighters, whom the close shot frames
    // above it on any screen: the player sees whom the move will finish.
    GameObject& card = AddNode(root, "FatalityCard", Bottom({0, 40}, {900, 520}));
    offer.fatalityAnimation = &card;
    AddRibbon(card, "FINISHING MOVE!", Top({0, 0}, {760, 130}), theme::kRed);

    GameObject& slider = AddNode(card, "FatalitySlider", Center({0, 40}, {760, 120}));
    offer.sliderRoot = &slider;
    Image& bar = AddRound(slider, Stretch(), theme::kDeep, 40);
    offer.whiteZone = bar.object->Get<UiRect>();
    Image& green = AddRound(slider, Center({0, 0}, {170, 96}), theme::kGreenText, 30);
    offer.greenZone = green.object->Get<UiRect>();
    Image& pointer = AddRound(slider, Center({0, 0}, {26, 150}), kWhite, 12);
    pointer.object->name = "FatalityPointer";
    offer.pointer = pointer.object->Get<UiRect>();
    offer.pointerSpeed = kFatalityPointerSpeed;
    AddLabel(slider, "TAP IN THE GREEN!", Bottom({0, -90}, {760, 70}), theme::kBodyText, theme::kGoldText);

    offer.fatalityAcceptButtonFree =
        &AddButton(card, "FatalityAcceptButton", "FINISH!", Center({0, 30}, {520, 150})).button;
    offer.fatalityAcceptButton =
        &AddVideoButton(card, "FatalityVideoButton", "FINISH!", Center({0, 30}, {520, 150})).button;
    offer.fatalitySkipButton =
        &AddButton(card, "FatalitySkipButton", "SKIP", Bottom({0, 10}, {320, 120}), theme::kRed).button;

    GameObject& success = AddNode(card, "FatalitySuccess", Center({0, 40}, {760, 160}));
    AddLabel(success, "PERFECT!", Stretch(), theme::kTitleText, theme::kGreenText);
    PopWhenShown(success);
    offer.successRoot = &success;
    GameObject& fail = AddNode(card, "FatalityMiss", Center({0, 40}, {760, 160}));
    AddLabel(fail, "MISSED!", Stretch(), theme::kTitleText, theme::kRedText);
    PopWhenShown(fail);
    offer.failRoot = &fail;
    root.SetActive(false);
}

namespace {

void Bind(GameObject& object, const char* token, Object* target = nullptr) {
    auto& binding = object.Add<TimelineBindObject>();
    binding.bindMessage = SignalMessage::Named(token);
    binding.bindObject = target;
}

VirtualCamera& AddShotCamera(GameObject& parent, const char* token, GameObject& follow, GameObject& lookAt) {
    GameObject& holder = parent.AddChild(token);
    auto& camera = holder.Add<VirtualCamera>();
    camera.follow = &follow;
    camera.lookAt = &lookAt;
    camera.priority = 0;
    Bind(holder, token);
    return camera;
}

}  // namespace

void BuildFatalityStage(QuickTimeEventContext& context, GameObject& hero, GameObject& levels) {
    Bind(*context.object, "fatality_context", &context);
    GameObject& mark = levels.AddChild("FatalityEnemyMark");
    Bind(mark, "fatality_enemy", &mark);
    context.enemyMark = &mark;
    GameObject& cameras = levels.AddChild("FatalityCameras");
    // The close shot frames both fighters whatever the screen's shape, from the side that its clips give.
    GameObject& pair = cameras.AddChild("FatalityPair");
    auto& group = pair.Add<TargetGroup>();
    for (GameObject* fighter : {&hero, &mark}) group.AddMember(fighter, 1, kFatalityFighterRadius);
    VirtualCamera& close = AddShotCamera(cameras, "fatality_close", hero, pair);
    close.groupFramingSize = kFatalityCloseFraming;
    close.minDistance = 2.5f;
    close.maxDistance = 9;
    for (const char* token : {"fatality_wide", "fatality_xray"}) AddShotCamera(cameras, token, hero, mark);
    auto& layers = context.object->Add<PlayerItemLayerChanger>();
    layers.quickTimeEvent = &context;
    layers.setTargetLayerMessage = SignalMessage::Named("xray_on");
    layers.setDefaultLayerMessage = SignalMessage::Named("xray_off");
    layers.targetLayer = Layers::kXRay;
    layers.defaultLayer = Layers::kDefault;
}

std::map<std::string, Template<>> FatalityGoreEffects() {
    return {{"stars", EffectTemplate("stars")},
            {"crit", EffectTemplate("hit_crit")},
            {"boom", EffectTemplate("explosion_small")}};
}

BonusLevelButton& BuildBonusLevelButton(GameObject& service) {
    // On the right of the road, clear of the hero, who stands on the left in the menu.
    Canvas& canvas = AddCanvas("BonusLevelCanvas", theme::kMenuLayer + 1, &service);
    const ButtonParts parts =
        AddButton(canvas, "BonusLevelButton", "BONUS", Right({-40, 260}, {260, 200}), theme::kViolet);
    AddIcon(parts.face, "icons/chest", Top({0, 30}, {90, 90}));
    auto& button = parts.object.Add<BonusLevelButton>();
    button.button = &parts.button;
    button.advertisementIcon = &AddIcon(parts.face, "icons/video", TopRight({-6, -6}, {70, 70}));
    Pulse(parts.object, 0.05f, 1.2f);
    parts.object.SetActive(false);
    return button;
}

}  // namespace content
