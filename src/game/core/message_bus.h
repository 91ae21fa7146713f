// Typed publish and subscribe. A message's type is its topic; delivery is immediate.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/base/event.h"

// Handlers run in the order they subscribed, from a snapshot: one subscribed during a delivery waits
// for the next message, one unsubscribed during it is still called, one whose owner is destroyed
// never is. What a handler throws is logged, and the others still run.
class MessageBus {
public:
    MessageBus();
    ~MessageBus();

    // The handler takes its message by value or by const reference. Subscribing twice calls it twice.
    template <class Owner, class Class, class Message>
    void Subscribe(Owner* owner, void (Class::*handler)(Message)) {
        using Record = std::remove_cvref_t<Message>;
        Add(typeid(Record), owner, Topic::KeyOf(handler),
            [owner, handler](const void* message) { (owner->*handler)(*static_cast<const Record*>(message)); });
    }

    // With the type named, the handler may also be a lambda, or take no argument.
    template <class Message, class Owner, class Callback>
    void Subscribe(Owner* owner, Callback callback) {
        if constexpr (std::is_invocable_v<Callback, Owner*, const Message&>) {
            Subscribe(owner, callback);
        } else if constexpr (std::is_member_function_pointer_v<Callback>) {
            Add(typeid(Message), owner, Topic::KeyOf(callback), [=](const void*) { (owner->*callback)(); });
        } else if constexpr (std::is_invocable_v<Callback&, const Message&>) {
            Add(typeid(Message), owner, {},
                [callback](const void* message) mutable { callback(*static_cast<const Message*>(message)); });
        } else {
            Add(typeid(Message), owner, {}, [callback](const void*) mutable { callback(); });
        }
    }

    // Takes back the first subscription of this handler, if there is one.
    template <class Class, class Message>
    void Unsubscribe(const Object* owner, void (Class::*handler)(Message)) {
        Remove(typeid(Message), owner, Topic::KeyOf(handler));
    }
    template <class Message, class Class>
    void Unsubscribe(const Object* owner, void (Class::*handler)()) {
        Remove(typeid(Message), owner, Topic::KeyOf(handler));
    }

    // By value, so that no handler can change what the next one receives.
    template <class Message>
    void Publish(Message message) {
        Deliver(typeid(Message), &message);
    }

private:
    using Receiver = std::function<void(const void* message)>;

    struct Topic : EventBase {
        using EventBase::Append, EventBase::Dispatch, EventBase::KeyOf, EventBase::MethodKey, EventBase::RemoveFirst;

        struct Subscription : Handler {
            Receiver receive;
        };
    };

    void Add(std::type_index type, const Object* owner, Topic::MethodKey method, Receiver receiver);
    void Remove(std::type_index type, const Object* owner, Topic::MethodKey method);
    void Deliver(std::type_index type, const void* message);

    std::unordered_map<std::type_index, Topic> topics;
};
