// Has the rating screen offered once a run, in the menu after a level past the second, and opens the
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
    // Nothing writes it: only a value already on the device keeps the offer away.
    static bool ReviewOffered();

    bool reviewInfoRequested = false;
    bool isPlayerInMainMenu = false;
    bool isReviewScreenOfferedThisSession = false;
};
