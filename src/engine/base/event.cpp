#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/log.h"

constinit EventBase::Handler* EventBase::newest = nullptr;

EventBase::Handler::Handler() : next(newest) {
    if (next) next->previous = this;
    newest = this;
}

EventBase::Handler::~Handler() {
    (previous ? previous->next : newest) = next;
    if (next) next->previous = previous;
}

int EventBase::CountSubscriptions() {
    int count = 0;
    for (const Handler* handler = newest; handler; handler = handler->next) count += handler->owner.IsAlive();
    return count;
}

void EventBase::Append(Handler* handler, const Object* owner, MethodKey method) {
    std::shared_ptr<Handler> added(handler);
    if (!owner) throw MissingObjectError("A subscription needs an owner");
    added->owner = owner->Id();
    added->method = method;
    std::erase_if(handlers, [](const auto& each) { return !each->owner.IsAlive(); });
    handlers.push_back(std::move(added));
}

void EventBase::RemoveFirst(const Object* owner, MethodKey method) {
    const auto found = std::ranges::find_if(
        handlers, [&](const auto& each) { return each->owner == owner->Id() && each->method == method; });
    if (found != handlers.end()) handlers.erase(found);
}

void EventBase::RemoveLast(const Object* owner, MethodKey method) {
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& each) {
        return each->owner == owner->Id() && each->method == method;
    });
    if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

void EventBase::RemoveAll(const Object* owner) {
    std::erase_if(handlers, [&](const auto& each) { return each->owner == owner->Id(); });
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(handlers, [](const auto& each) { return each->owner.IsAlive(); });
}

void EventBase::Dispatch(bool guarded, void (*call)(Handler&, void*), void* context) const {
    // The copy also lets a handler destroy the event itself.
    const auto snapshot = handlers;
    for (const auto& handler : snapshot) {
        if (!handler->owner.IsAlive()) continue;
        if (guarded) Guarded([&] { call(*handler, context); });
        else call(*handler, context);
    }
}
