// Once the first skill cards are in, the next visit to the menu walks the player through the skills
// tab: open it, unlock or upgrade a skill, pick it, close the tab. In the next fight, when that skill
// is charged, its button gets a prompt and the game slows down until the player fires it. It runs
// once: the profile remembers that it started.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AbilitiesScreen;
class BottomMenuTab;
class Button;
class GameObject;
class Image;
class PlayerSkillService;
class ScreenBase;
class TimescaleService;
class TutorialHand;
class UiRect;

class TutorialSkills : public Component {
public:
    enum class Step { Pending, Armed, Open, Upgrade, SelectOpen, Select, Close, Fight, Prompt, Done };

    static bool IsTutorialFinished();
    static void SetTutorialFinished(bool finished);

    Step CurrentStep() const { return step; }
    int SkillIndex() const { return skillIndex; }
    // The share of the game speed that the prompt takes away.
    float TimescaleModificator() const { return slowdownScale - 1; }

    Ref<ScreenBase> tutorialRoot;  // the menu's prompt
    Ref<ScreenBase> fightPrompt;   // on the skill button
    Ref<TutorialHand> hand;        // follows what it points at
    // The prompt's caption stands over the menu while the hand points at the tab, and high over the road
    // once the tab is open, where it hides neither the cards nor the skill's description. Layout units
    // from the anchor to the caption's middle.
    Ref<UiRect> caption;
    Vec2 captionAnchorOnMenu{0.5f, 0}, captionAtOnMenu{0, 0};
    Vec2 captionAnchorInTab{0.5f, 1}, captionAtInTab{0, 0};
    Ref<BottomMenuTab> skillsTab;
    Ref<Button> skillsCloseButton;
    Ref<GameObject> skillUseButton;
    Ref<AbilitiesScreen> abilitiesScreen;
    float slowdownScale = 0.05f;
    Ref<PlayerSkillService> playerSkillService;
    // Popups that may come over the menu on the same visit: the lesson steps aside while one is up.
    std::vector<Ref<ScreenBase>> interruptions;

private:
    void Inject(const Container& container) override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Arm();
    void RunTutorial();
    void OnOpen();
    void OnClose();
    void OnUpgraded();
    void OnSelected();
    void ToFight();
    void OnCharged();
    void OnEnemySpawned();
    void OnEnemyDeath();
    void ShowPrompt();
    void HidePrompt();
    void End();
    void HideLesson(bool unmask);
    // From the opening of the tab until it is closed, the lesson masks the menu.
    bool OwnsTheMenu() const { return step >= Step::Open && step <= Step::Close; }

    void ShowStep();
    void PointAt(Image* image, GameObject* target, Image* second = nullptr);
    bool AnyCardCanUpgrade() const;
    int FirstUsableSkill() const;
    Step SelectStep() const;

    Step step = Step::Pending;
    int skillIndex = -1;
    bool enemyDead = false;
    bool promptWaiting = false;
    bool interrupted = false;
    Tween runUseSkillTween;
    Ref<TimescaleService> timescaleService;
};
