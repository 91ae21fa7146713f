// A setting that tells when it changes.
#pragma once

#include "engine/base/event.h"

namespace QuorvaleSDK {

template <class T>
class Observed {
public:
    Observed(T initial = {}) : value(initial) {}

    operator T() const { return value; }
    // Setting the value that it already has raises nothing.
    void Set(T newValue) {
        if (std::exchange(value, newValue) != newValue) OnChanged(newValue);
    }

    Event<T> OnChanged;

private:
    T value;
};

}  // namespace QuorvaleSDK
