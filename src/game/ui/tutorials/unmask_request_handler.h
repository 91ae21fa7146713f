// The tutorials' shared overlay: it darkens the screen and blocks touches but for up to two holes,
// each fitted to a control that the player should press.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages/presentation_messages.h"

class AlphaGroup;
class CutoutOverlay;

class UnmaskRequestHandler : public Component {
public:
    // The latest request wins. A hole with no new target keeps its old one; the second closes.
    void OnUnmaskRequestRecevied(const GameMessages::UnmaskRequest& request);

    Ref<GameObject> root;
    Ref<AlphaGroup> overlayGroup;  // the dark layer
    Ref<CutoutOverlay> unmask;     // both holes are its own

private:
    void Wake() override;
};
