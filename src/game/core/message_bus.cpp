/*
 * Files handlers under their message type and passes messages to them as untyped pointers. Each
 * receiver casts back to the type it was filed under, so index and record must agree.
 */
#include "game/core/message_bus.h"

MessageBus::MessageBus() = default;
MessageBus::~MessageBus() = default;

void MessageBus::Add(std::type_index type, const Object* owner, Topic::MethodKey method, Receiver receiver) {
    auto subscription = std::make_unique<Topic::Subscription>();
    subscription->receive = std::move(receiver);
    topics[type].Append(subscription.release(), owner, method);
}

void MessageBus::Remove(std::type_index type, const Object* owner, Topic::MethodKey method) {
    if (const auto topic = topics.find(type); topic != topics.end()) topic->second.RemoveFirst(owner, method);
}

void MessageBus::Deliver(std::type_index type, const void* message) {
    // Looked up with find, so publishing a type without subscribers adds no topic.
    const auto topic = topics.find(type);
    if (topic == topics.end()) return;
    const auto call = [](auto& handler, void* context) { static_cast<Topic::Subscription&>(handler).receive(context); };
    // The const is cast away only to fit the context parameter; receive takes it as const again.
    topic->second.Dispatch(true, call, const_cast<void*>(message));
}
