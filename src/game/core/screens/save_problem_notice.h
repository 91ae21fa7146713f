// A strip over every screen while the save can't be written, so that nobody plays on believing the
// progress safe. It goes as soon as saving works again, and outlives the boot scene.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

class SaveProblemNotice : public Component {
public:
    static constexpr const char* kPrefix = "Your progress can't be saved: ";

    // Shown exactly while there is a problem; apart from this component's object, which stays active.
    Ref<GameObject> root;
    Ref<Label> label;

private:
    void Start() override;
    void Update() override;

    std::string shown;
};
