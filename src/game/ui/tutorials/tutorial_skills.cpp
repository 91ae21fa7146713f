/*
 * Drives the skills lesson as a chain of steps, where a handler moves the chain on only from the
 * steps it belongs to. RunTutorial picks the entry: a skill that is already selected leads
 * straight to the fight, otherwise the menu part begins and ShowStep redraws the mask, caption and
 * hand from step and skillIndex. ToFight links the two parts. During the fight the step swaps
 * between Fight and Prompt, while enemyDead and promptWaiting carry a charge over the gap between
 * enemies. Ranges of Step are compared, so the order of its values matters.
 */
#include "game/ui/tutorials/tutorial_skills.h"

#include <algorithm>

#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/bot_switch.h"
#include "game/core/game_level.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/fight_messages.h"
#include "game/core/messages/level_messages.h"
#include "game/core/messages/presentation_messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/screen_base.h"
#include "game/core/timescale_service.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/tutorials/menu_lesson.h"
#include "game/ui/tutorials/tutorial_hand.h"

namespace {
constexpr float kPromptDelayAfterSpawn = 0.5f;  // real seconds
}

bool TutorialSkills::IsTutorialFinished() { return Profile::SkillsTutorialFinished.Get(); }
void TutorialSkills::SetTutorialFinished(bool finished) { Profile::SkillsTutorialFinished.Set(finished); }

void TutorialSkills::Inject(const Container& container) { container.Fill(timescaleService); }

void TutorialSkills::Wake() {
    if (tutorialRoot) tutorialRoot->Hide(-1, -1);
    if (fightPrompt) fightPrompt->Hide(-1, -1);
    if (hand) hand->object->SetActive(false);
    // A finished lesson leaves before it subscribes to anything, so no message can wake it again.
    if (IsTutorialFinished()) {
        step = Step::Done;
        SetEnabled(false);
        return;
    }
    GameLevel::Subscribe<GameMessages::SkillCardsAdded>(this, [this] {
        if (step == Step::Pending) step = Step::Armed;
    });
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, [this] {
        if (step == Step::Armed) RunTutorial();
    });
    // The fight phase listens on every path, so that no way in leaves a prompt or slow motion behind.
    GameLevel::Subscribe<GameMessages::EnemySpawned>(this, [this] { OnEnemySpawned(); });
    GameLevel::Subscribe<EnemyDeath>(this, [this] { OnEnemyDeath(); });
    // A fallen hero's fight is over too: no slow motion through the second chance and the loss.
    GameLevel::Subscribe<PlayerDeath>(this, [this] { OnEnemyDeath(); });
    // The level's end closes the fight part even if the skill was never charged. The comparison
    // covers Fight and Prompt because they stand right before Done in Step.
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this, [this] {
        if (step >= Step::Fight && step != Step::Done) End();
    });
    if (AbilitiesScreen* screen = abilitiesScreen) {
        screen->OnOpen.Add(this, [this] { OnOpen(); });
        screen->OnClose.Add(this, [this] { OnClose(); });
        screen->OnSkillUpgraded.Add(this, [this] { OnUpgraded(); });
        screen->OnSkillSelected.Add(this, [this] { OnSelected(); });
    }
    if (PlayerSkillService* service = playerSkillService) {
        service->OnSkillCharged.Add(this, [this] { OnCharged(); });
        // Firing the skill ends the lesson from Fight too, before a prompt has come up: the player
        // has already done what it would ask for.
        service->OnSkillUsed.Add(this, [this] {
            if (step == Step::Fight || step == Step::Prompt) End();
        });
    }
}

void TutorialSkills::Start() {
    if (step != Step::Pending || !playerSkillService) return;
    // A player who already has something to do on the skills tab is taught at once.
    if (playerSkillService->AnySkillSelected() || FirstUsableSkill() >= 0 || AnyCardCanUpgrade()) {
        // Armed comes first because RunTutorial may turn back without changing the step. The next
        // ReturnToMenuIntention then tries again, which it does only from Armed.
        step = Step::Armed;
        RunTutorial();
    }
}

void TutorialSkills::Update() {
    if (!OwnsTheMenu()) return;
    // A popup over the menu gets the finger; the lesson comes back when it is gone.
    const bool up = std::ranges::any_of(
        interruptions, [](const Ref<ScreenBase>& screen) { return screen && screen->object->IsActive(); });
    // Acts only when a popup comes or goes, so the mask and the hand are not set again on each
    // frame.
    if (up == interrupted) return;
    interrupted = up;
    if (!up) return ShowStep();
    HideLesson(true);
}

// The panel and the hand go, and with `unmask` the mask over the menu too.
void TutorialSkills::HideLesson(bool unmask) {
    if (unmask) GameLevel::Publish(GameMessages::UnmaskRequest{});
    if (tutorialRoot) tutorialRoot->Hide(-1, -1);
    if (hand) {
        hand->followTarget = nullptr;
        hand->object->SetActive(false);
    }
}

bool TutorialSkills::AnyCardCanUpgrade() const {
    if (!abilitiesScreen) return false;
    abilitiesScreen->UpdateDisplays();
    for (const Ref<SkillCard>& card : abilitiesScreen->skillCards)
        if (card && card->CanUpgrade()) return true;
    return false;
}

// Gives the index of the first skill that can be used, or -1 when there is none. It reads
// playerSkillService unchecked, so callers must have made sure that the service is there.
int TutorialSkills::FirstUsableSkill() const {
    const auto& skills = playerSkillService->skills;
    for (size_t i = 0; i < skills.size(); ++i)
        if (skills[i] && skills[i]->CanBeUsed()) return static_cast<int>(i);
    return -1;
}

// Starts the lesson if there is something to teach, and otherwise returns with the step untouched.
// With nothing selected and skill 2 the first usable one, skillIndex becomes 2 and the step
// SelectOpen. With none usable but a card ready to upgrade, the step is Open and the card is
// chosen later, in OnOpen.
void TutorialSkills::RunTutorial() {
    if (!playerSkillService) return;
    const bool selected = playerSkillService->AnySkillSelected();
    const int usable = FirstUsableSkill();
    // Nothing to unlock on a tab that can't be opened yet: wait for another visit.
    if (!selected && (!skillsTab || skillsTab->IsLocked())) return;
    if (!selected && usable < 0 && !AnyCardCanUpgrade()) return;
    // The claim is the last check, so the menu isn't held by a lesson that then finds nothing to
    // show. A selected skill needs no menu steps and claims nothing. End, ToFight and OnDestroy
    // give the claim back.
    if (!selected && !MenuLesson::Claim(*this)) return;
    SetTutorialFinished(true);
    if (BotSwitch::IsOn()) return End();
    if (selected) {
        skillIndex = playerSkillService->CurrentPlayerSkillIndex();
        return ToFight();
    }
    if (usable >= 0) {
        skillIndex = usable;
        step = Step::SelectOpen;
    } else {
        step = Step::Open;
    }
    ShowStep();
}

// Choices are made afresh when the tab opens from Open: a usable skill goes before an upgrade, and
// with neither the lesson ends. From SelectOpen the skill is already known, and only the need for
// a tap on it is checked.
void TutorialSkills::OnOpen() {
    if (step == Step::SelectOpen) {
        step = SelectStep();
    } else if (step == Step::Open) {
        const int usable = FirstUsableSkill();
        if (usable >= 0) {
            skillIndex = usable;
            step = SelectStep();
        } else {
            skillIndex = -1;
            for (size_t i = 0; i < abilitiesScreen->skillCards.size(); ++i)
                if (abilitiesScreen->skillCards[i]->CanUpgrade()) {
                    skillIndex = static_cast<int>(i);
                    break;
                }
            if (skillIndex < 0) return End();
            step = Step::Upgrade;
        }
    } else {
        return;
    }
    ShowStep();
}

// Closing the tab moves the lesson on only from Close. From Upgrade, the way back is SelectOpen if
// a skill has become usable meanwhile, else Open, where OnOpen looks for a card again.
void TutorialSkills::OnClose() {
    // Closed early: back to the step that opens the tab again.
    if (step == Step::Upgrade) step = FirstUsableSkill() >= 0 ? Step::SelectOpen : Step::Open;
    else if (step == Step::Select) step = Step::SelectOpen;
    else if (step == Step::Close) return ToFight();
    else return;
    if (step == Step::SelectOpen && FirstUsableSkill() >= 0 && skillIndex < 0) skillIndex = FirstUsableSkill();
    ShowStep();
}

void TutorialSkills::OnUpgraded() {
    if (step != Step::Upgrade) return;
    step = SelectStep();
    ShowStep();
}

// An unlocked skill that was the saved choice is selected already, and a tap on it changes nothing.
TutorialSkills::Step TutorialSkills::SelectStep() const {
    const bool chosen =
        playerSkillService->AnySkillSelected() && playerSkillService->CurrentPlayerSkillIndex() == skillIndex;
    return chosen ? Step::Close : Step::Select;
}

void TutorialSkills::OnSelected() {
    if (step != Step::Select) return;
    // The player may pick another skill than the one pointed at, so the index follows the actual
    // choice.
    skillIndex = playerSkillService->CurrentPlayerSkillIndex();
    step = Step::Close;
    ShowStep();
}

void TutorialSkills::ShowStep() {
    // Clearing the flag lets Update notice a popup that is still up: it then differs from the flag
    // and the lesson is hidden again.
    interrupted = false;
    if (tutorialRoot) tutorialRoot->Show(-1, -1);
    if (UiRect* band = caption) {
        const bool onMenu = step == Step::Open || step == Step::SelectOpen;
        const Vec2 anchor = onMenu ? captionAnchorOnMenu : captionAnchorInTab;
        band->SetAnchors(anchor, anchor);
        band->SetAnchoredPosition(onMenu ? captionAtOnMenu : captionAtInTab);
    }
    // The same index serves the service's skills and the screen's cards, so both lists must keep
    // the same order. An index out of range gives no card, and the steps that need one then end
    // the lesson.
    SkillCard* card =
        abilitiesScreen && skillIndex >= 0 && skillIndex < static_cast<int>(abilitiesScreen->skillCards.size())
            ? abilitiesScreen->skillCards[skillIndex].Get()
            : nullptr;
    switch (step) {
        case Step::Open:
        case Step::SelectOpen: {
            // Only the Open step gets a second hole, for the tab's notification badge while it is
            // showing. skillsTab is used unchecked here because RunTutorial enters the menu steps
            // only when it is set.
            Image* badge = nullptr;
            if (step == Step::Open && skillsTab->notificationObject && skillsTab->notificationObject->IsActive())
                badge = skillsTab->notificationObject->Get<Image>();
            return PointAt(skillsTab->buttonImage, skillsTab->object, badge);
        }
        case Step::Upgrade:
            if (!card) return End();
            return PointAt(card->cardImage,
                           card->upgradeGraphics.empty() ? card->object : card->upgradeGraphics.front().Get());
        case Step::Select:
            if (!card) return End();
            return PointAt(card->cardImage, card->object);
        case Step::Close:
            if (!skillsCloseButton) return ToFight();
            return PointAt(skillsCloseButton->image, skillsCloseButton->object);
        default: return;
    }
}

// Sends the mask and the hand to the same control. A null second image closes the second hole, and
// a null target hides the hand. The hand is also placed at once, besides being given its target to
// follow.
void TutorialSkills::PointAt(Image* image, GameObject* target, Image* second) {
    GameLevel::Publish(GameMessages::UnmaskRequest{
        .enableFade = true,
        .fitTarget = image ? &UiRect::Of(*image->object) : nullptr,
        .image = image,
        .fitTarget2 = second ? &UiRect::Of(*second->object) : nullptr,
        .image2 = second,
    });
    TutorialHand* pointer = hand;
    if (!pointer) return;
    pointer->object->SetActive(target != nullptr);
    pointer->followTarget = target;
    if (target) pointer->object->SetPosition(target->Position());
}

void TutorialSkills::ToFight() {
    // Read before the step changes, since OwnsTheMenu depends on it. Coming straight from Armed it
    // is false, and the shared mask is left as it is.
    const bool ownedTheMenu = OwnsTheMenu();
    step = Step::Fight;
    HideLesson(ownedTheMenu);
    MenuLesson::Release(*this);
    // A charge that came during an earlier step was ignored by OnCharged, so it is taken up here.
    if (playerSkillService && playerSkillService->IsCharged()) OnCharged();
}

void TutorialSkills::OnCharged() {
    if (step != Step::Fight) return;
    // Charged between two enemies: the prompt waits for the next one.
    if (enemyDead) promptWaiting = true;
    else ShowPrompt();
}

void TutorialSkills::OnEnemySpawned() {
    enemyDead = false;
    if (step != Step::Fight || !promptWaiting) return;
    promptWaiting = false;
    // A call still pending from an earlier spawn is dropped, so two quick spawns leave one prompt
    // to come.
    runUseSkillTween.Kill();
    runUseSkillTween = Tweens::DelayedCall(this, kPromptDelayAfterSpawn, [this] {
        if (step == Step::Fight && !enemyDead) ShowPrompt();
    });
}

// An enemy's death and the hero's both take the prompt and the slow motion away. The lesson isn't
// over: it returns to Fight with promptWaiting set, and the next spawn brings the prompt back.
void TutorialSkills::OnEnemyDeath() {
    enemyDead = true;
    if (step != Step::Prompt) return;
    HidePrompt();
    step = Step::Fight;
    promptWaiting = true;
}

void TutorialSkills::ShowPrompt() {
    step = Step::Prompt;
    if (fightPrompt) fightPrompt->Show(-1, -1);
    // With slowdownScale at 0.05 the modifier is 0.05 - 1 = -0.95. It is registered under this
    // component, and HidePrompt and OnDestroy remove it by the same key.
    if (timescaleService) timescaleService->Modifiers.AddModifier(this, TimescaleModificator());
}

void TutorialSkills::HidePrompt() {
    if (fightPrompt) fightPrompt->Hide(-1, -1);
    if (timescaleService) timescaleService->Modifiers.RemoveModifier(this);
}

// Ends the lesson from any step, so it clears both the fight's prompt and the menu's panel. As in
// ToFight, the ownership of the menu is read before the step becomes Done.
void TutorialSkills::End() {
    const bool ownedTheMenu = OwnsTheMenu();
    runUseSkillTween.Kill();
    HidePrompt();
    HideLesson(ownedTheMenu);
    MenuLesson::Release(*this);
    SetTutorialFinished(true);
    step = Step::Done;
    SetEnabled(false);
}

// The delayed call uses this component, and the modifier lives in a service outside it, so neither
// may outlast it.
void TutorialSkills::OnDestroy() {
    runUseSkillTween.Kill();
    if (timescaleService) timescaleService->Modifiers.RemoveModifier(this);
    MenuLesson::Release(*this);
}
