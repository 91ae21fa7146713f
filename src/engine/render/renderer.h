// Base of every component that shows something in the world. A camera asks each one that is enabled, active and on
// a layer it sees, once a frame.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class DrawList;

class Renderer : public Component {
public:
    int sortingOrder = 0;  // see DrawList::sortingOrder

    Renderer();
    ~Renderer() override;

    // Enabled or not. Joining on construction leaves every life-cycle hook free for subclasses.
    static const std::vector<Renderer*>& All();

    // Changes nothing in the game, and makes no GL calls.
    virtual void Draw(DrawList& list) const = 0;
};
