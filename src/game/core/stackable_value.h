// A total made of shares. Each contributor adds its own under its identity and later takes exactly
// that back, in any order and without knowing the others.
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/base/event.h"

template <class T>
class StackableValue {
public:
    // Replaces the owner's earlier share. A share stays until it is removed, even past its owner.
    void AddModifier(const Object* owner, T amount);
    void RemoveModifier(const Object* owner);
    // For an owner that may be gone by now.
    void RemoveModifier(ObjectId owner);
    void Clear();

    T Value() const { return value; }

    // With the new total, after every operation, also one that changed nothing.
    Event<T> OnValueChanged;

    // New bounds take effect with the next operation.
    bool clampValue = false;
    T minValue = std::numeric_limits<T>::lowest();
    T maxValue = std::numeric_limits<T>::max();

private:
    void Recalculate();

    std::vector<std::pair<ObjectId, T>> modifiers;
    T value = 0;
};

using StackableFloat = StackableValue<float>;
// A total beyond int throws std::overflow_error.
using StackableInt = StackableValue<int>;
