// Gives the gameplay scene its message bus, and everyone a way to reach it.
//
//     GameLevel::Subscribe(this, &HealingAura::OnFightChanged);  // ends with this component
//     GameLevel::Subscribe<PlayerDeath>(this, [this] { Fade(); });
//     GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = true});
#pragma once

#include "engine/scene/component.h"
#include "game/core/message_bus.h"

class GameLevel : public Component {
public:
    // The one that woke last; null once it is destroyed.
    static GameLevel* Instance();
    // Each GameLevel starts an empty bus as it wakes. The bus outlives its scene, so that teardown
    // may still use it, and there is one even before the first GameLevel.
    static MessageBus& MessagesBus();

    template <class Owner, class Handler>
    static void Subscribe(Owner* owner, Handler handler) {
        MessagesBus().Subscribe(owner, handler);
    }
    template <class Message, class Owner, class Callback>
    static void Subscribe(Owner* owner, Callback callback) {
        MessagesBus().Subscribe<Message>(owner, callback);
    }

    template <class Class, class Message>
    static void Unsubscribe(const Object* owner, void (Class::*handler)(Message)) {
        MessagesBus().Unsubscribe(owner, handler);
    }
    template <class Message, class Class>
    static void Unsubscribe(const Object* owner, void (Class::*handler)()) {
        MessagesBus().Unsubscribe<Message>(owner, handler);
    }

    template <class Message>
    static void Publish(Message message) {
        MessagesBus().Publish(std::move(message));
    }

private:
    void Wake() override;
};
