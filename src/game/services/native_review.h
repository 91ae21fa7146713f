// Has the rating screen offered once, in the menu after the third level or a later one, and opens the
// store's own prompt if the player accepts.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages.h"

class NativeReview : public Component {
private:
    void Start() override;

    void OnLevelProcessFinished(const GameMessages::LevelProcessingFinished& finished);
    void ProcessReviewRequest(const GameMessages::ReviewRequest& request);
    Routine OfferReviewPopup();

    bool reviewInfoRequested = false;
    bool isPlayerInMainMenu = false;
};
