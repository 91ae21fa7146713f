// Controls for test scenes: a board filler, a template previewer and a switch for the debug console.
#pragma once

#include <vector>

#include "engine/scene/template.h"

class ItemObject;
class MergeField;

// Puts a random one of its items on a random free tile; a full board shakes and keeps nothing.
class ItemsTestFiller : public Component {
public:
    void Fill();

    Ref<MergeField> fieldInput;
    std::vector<const ItemObject*> items;
};

// Steps through its templates, wrapping at both ends; the one shown before is taken away.
class PrefabReplace : public Component {
public:
    void Next();
    void Prev();
    int CurrentIndex() const { return currentIndex; }

    std::vector<Template<>> prefabs;
    Ref<GameObject> current;

private:
    void SpawnCurrent();

    int currentIndex = 0;
};

class CheatsEnabler : public Component {
public:
    // Starts the debug console, as a development build does by itself.
    void EnableCheats();
};
