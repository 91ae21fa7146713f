// A multicast callback. Every handler has an owner and ends with it.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

// The part of Event that does not depend on its arguments.
class EventBase {
public:
    // Drops every handler of this owner, lambdas included.
    void RemoveAll(const Object* owner);
    void Clear() { handlers.clear(); }
    bool HasHandlers() const;

    // Handlers with a living owner, on all events together.
    static int CountSubscriptions();

protected:
    // The bytes of a member function pointer; all zero for a lambda.
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Handler();
        Handler(const Handler&) = delete;
        virtual ~Handler();

        ObjectId owner;
        MethodKey method{};
        Handler* previous = nullptr;
        Handler* next = nullptr;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    void Append(Handler* handler, const Object* owner, MethodKey method);
    void RemoveFirst(const Object* owner, MethodKey method);
    void RemoveLast(const Object* owner, MethodKey method);
    void Dispatch(bool guarded, void (*call)(Handler&, void*), void* context) const;

private:
    std::vector<std::shared_ptr<Handler>> handlers;
    static Handler* newest;
};

// Handlers run in the order they were added, from a snapshot: one added during a raise waits for
// the next, one removed during a raise still runs, one whose owner is destroyed never does.
// Adding the same handler twice calls it twice. A handler may take all the arguments or none.
//
//     door->OnOpened.Add(this, &Guard::OnDoorOpened);
//     door->OnOpened.Add(this, [this] { Wave(); });
//     OnOpened(visitor);
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            auto bound = [owner, callback](Args... args) {
                if constexpr (std::is_invocable_v<Callback, Owner*, Args&...>) (owner->*callback)(args...);
                else (owner->*callback)();
            };
            Append(new Typed(bound), owner, KeyOf(callback));
        } else if constexpr (std::is_invocable_v<Callback&, Args...>) {
            Append(new Typed(std::move(callback)), owner, {});
        } else {
            Append(new Typed([callback](Args...) mutable { callback(); }), owner, {});
        }
    }

    // Takes back the latest Add of this member function, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }

    // An exception from a handler skips the later ones and reaches the caller.
    void operator()(Args... args) const { Raise(false, args...); }

    // An exception from a handler is logged, and the later ones still run.
    void RaiseGuarded(Args... args) const { Raise(true, args...); }

private:
    struct Typed : Handler {
        explicit Typed(std::function<void(Args...)> callback) : call(std::move(callback)) {}
        std::function<void(Args...)> call;
    };

    void Raise(bool guarded, Args&... args) const {
        auto invoke = [&](Handler& handler) { static_cast<Typed&>(handler).call(args...); };
        Dispatch(
            guarded, [](Handler& handler, void* self) { (*static_cast<decltype(invoke)*>(self))(handler); }, &invoke);
    }
};
