// What a skill does when it goes off. One instance lives under the hero while its skill is selected;
// the skill service fires and resets it.
#pragma once

#include "engine/scene/component.h"

class MultiAudioClip;
class PlayerController;

class PlayerSkillBehaviour : public Component {
public:
    Event<> OnSkillStarted;
    Event<> OnSkillEnded;

    bool resetOnEnemyDeath = true;
    const MultiAudioClip* castSFX = nullptr;
    int castID = 0;  // which of the hero's cast clips plays
    // From 0: the skill's level less one. Set after AddSkillBehaviour, so that must not read settings.
    int Level = 0;

    virtual void AddSkillBehaviour(PlayerController& hero) = 0;
    virtual void RemoveSkillBehaviour() = 0;
    virtual void UseSkill() = 0;
    // Ends a running skill early.
    virtual void ResetSkill() = 0;

protected:
    void SkillStarted() { OnSkillStarted(); }
    void SkillEnded() { OnSkillEnded(); }
};

// A skill with one T for each level.
template <class T>
class LeveledSkill : public PlayerSkillBehaviour {
public:
    std::vector<T> leveledSettings;

protected:
    const T& CurrentSettings() const { return leveledSettings.at(static_cast<size_t>(Level)); }
};
