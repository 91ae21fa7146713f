// Identity for everything that can be destroyed while others still refer to it, and the handle
// that notices. Store a Ref<T>; pass and return plain pointers and references.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

// Names one Object for the whole process: unlike an address, it is never given out again.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 names nothing

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static uint32_t* generations;
};

// Base of whatever a Ref points at or a subscription, tween or routine belongs to.
// A copy is a new object with an identity of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    ObjectId Id() const { return identity; }

protected:
    // Empties every Ref to this object ahead of its deletion.
    void Expire();

private:
    ObjectId identity;
};

// Thrown when an empty Ref is dereferenced.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);

// A weak handle that reads as null once its target is destroyed. T may be const, an interface of
// some Object, or only forward-declared (it must be complete where a Ref is made from a pointer).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : target(pointer) {
        if (!pointer) return;
        if constexpr (std::is_base_of_v<Object, U>) id = static_cast<const Object*>(pointer)->Id();
        else id = dynamic_cast<const Object&>(*pointer).Id();
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), id(other.Id()) {}

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!id.IsAlive()) ThrowMissingObject(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    // Stays the same after the target is gone.
    ObjectId Id() const { return id; }

private:
    T* target = nullptr;
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;
