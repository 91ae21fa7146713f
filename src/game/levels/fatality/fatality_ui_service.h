// Decides whether a dying enemy's finishing move is offered, shows the offer in the form that the
// remote configuration chooses, and answers with FatalityRun or FatalityFail. While the player has never
// run one, every weapon with a finishing move gets the offer, and the first one costs no video.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/core/bot_switch.h"
#include "game/core/messages/fatality_types.h"

class Button;
class ClipPlayer;
class EnemyStageProcessor;
class GameplayControlService;
class ScreenBase;
class UiRect;

class FatalityUIService : public Component, public IBotButton {
public:
    Ref<GameObject> uiRoot;
    Ref<GameObject> sliderRoot;
    Ref<Button> fatalityAcceptButton;  // the video-bound accept
    Ref<Button> fatalityAcceptButtonFree;
    Ref<Button> fatalitySkipButton;
    Ref<UiRect> pointer;
    Ref<UiRect> whiteZone;
    Ref<UiRect> greenZone;              // centred on the bar
    float pointerSpeed = 0;             // bar widths a second, unscaled
    Ref<GameObject> fatalityAnimation;  // pops up as the offer opens, and again after a slider tap
    float inputDelay = 0.5f;
    float disableDelay = 1;
    Ref<GameObject> successRoot;
    Ref<GameObject> failRoot;
    Ref<ScreenBase> moneyDisplayScreen;
    Ref<GameplayControlService> gameplayControlService;
    Ref<EnemyStageProcessor> enemyStageProcessor;

    static float FatalityChance();
    static bool IsFatalityFirst();
    static void SetFatalityFirst(bool first);
    // The type of the open offer; the remote one between offers.
    FatalityTypes FatalityType() const;
    bool IsOfferOpen() const { return isEnabled; }
    // Strict on both sides: the edge is a miss.
    static bool IsInZone(float zoneWidth, float position);

    void OnFatalityAccept();
    void OnFatalitySkip();

    float AutoPlayPriority() const override;
    void Click() override;

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void OnFatalityRequested();
    void Enable();
    void UpdatePointer();
    void FinishSelection();
    void RunFatality(float moneyFactor);
    void FailFatality();
    void Decide();
    void DisableUI();
    void PlayPop();

    bool isEnabled = false;
    bool isDecided = true;  // one decision per offer
    bool isWaitingVideo = false;
    std::optional<FatalityTypes> offerType;
    float pointerRelativePosition = 0;
    double enableInputTime = 0;
    double nextCheckAD = 0;
};
