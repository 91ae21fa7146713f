// Scene references that the content left empty are taken from the scene's bindings, if there are any.
#pragma once

#include "engine/scene/container.h"

template <class T>
void FillMissing(const Container& container, Ref<T>& field) {
    if (!field) field = container.Find<T>();
}
