#include "game/ui/tutorials/menu_lesson.h"

namespace {

// A lesson that is destroyed with its scene lets go of the menu by itself.
Ref<const Component>& Holder() {
    static auto* holder = new Ref<const Component>();
    return *holder;
}

}  // namespace

namespace MenuLesson {

bool IsTakenByAnother(const Component& lesson) {
    const Component* holder = Holder();
    return holder && holder != &lesson;
}

bool Claim(const Component& lesson) {
    if (IsTakenByAnother(lesson)) return false;
    Holder() = &lesson;
    return true;
}

void Release(const Component& lesson) {
    if (Holder().Get() == &lesson) Holder() = nullptr;
}

}  // namespace MenuLesson
