/*
 * Keeps one share per owner id and works the total out anew from the whole list after every
 * change, so a removed share leaves no rounding residue behind. Each change ends in Recalculate,
 * which sets the value first and then tells the listeners.
 */
#include "game/core/stackable_value.h"

#include <algorithm>
#include <stdexcept>

namespace {

ObjectId IdOf(const Object* owner) {
    if (!owner) throw std::invalid_argument("A modifier needs an owner");
    return owner->Id();
}

}  // namespace

template <class T>
void StackableValue<T>::AddModifier(const Object* owner, T amount) {
    const ObjectId id = IdOf(owner);
    const auto share = std::ranges::find(modifiers, id, &std::pair<ObjectId, T>::first);
    if (share == modifiers.end()) modifiers.emplace_back(id, amount);
    else share->second = amount;
    Recalculate();
}

template <class T>
void StackableValue<T>::RemoveModifier(const Object* owner) {
    RemoveModifier(IdOf(owner));
}

template <class T>
void StackableValue<T>::RemoveModifier(ObjectId owner) {
    std::erase_if(modifiers, [owner](const auto& share) { return share.first == owner; });
    Recalculate();
}

template <class T>
void StackableValue<T>::Clear() {
    modifiers.clear();
    Recalculate();
}

template <class T>
void StackableValue<T>::Recalculate() {
    double sum = 0;
    for (const auto& [owner, amount] : modifiers) sum += amount;
    if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(static_cast<int64_t>(sum)))
            throw std::overflow_error("The stack's total is out of range");
    }
    value = static_cast<T>(sum);
    // Only the total is clamped, not the shares: with bounds 0 to 10, shares of 8 and 6 give 10,
    // and taking the 6 away gives 8.
    if (clampValue) value = value < minValue ? minValue : std::min(value, maxValue);
    OnValueChanged(value);
}

// The method bodies are in a .cpp, so another T needs its own line here.
template class StackableValue<float>;
template class StackableValue<int>;
