/*
 * Applies each unmask request to the overlay: the root's activity, the dark layer's opacity, then
 * the two holes.
 */
#include "game/ui/tutorials/unmask_request_handler.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/game_level.h"

void UnmaskRequestHandler::Wake() { GameLevel::Subscribe(this, &UnmaskRequestHandler::OnUnmaskRequestRecevied); }

void UnmaskRequestHandler::OnUnmaskRequestRecevied(const GameMessages::UnmaskRequest& request) {
    if (root) root->SetActive(request.enableFade);
    if (overlayGroup) overlayGroup->alpha = request.disableVisualBlackOverlay ? 0.0f : 1.0f;
    if (!unmask) return;

    CutoutOverlay::Hole& first = unmask->first;
    if (UiRect* target = request.fitTarget) {
        first.target = target;
        first.enabled = true;
        // Without an image the sprite is cleared, or the hole would keep the shape of the control
        // before.
        if (const Image* image = request.image) first.TakeShapeOf(*image);
        else first.sprite = {};
    }
    CutoutOverlay::Hole& second = unmask->second;
    second.enabled = false;
    if (UiRect* target = request.fitTarget2) {
        second.target = target;
        // The second hole opens only when its target comes with an image; a target alone leaves it
        // closed.
        if (const Image* image = request.image2) {
            second.TakeShapeOf(*image);
            second.enabled = true;
        } else {
            second.sprite = {};
        }
    }
}
