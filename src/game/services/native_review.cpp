/*
 * Leads from a finished level to the store's prompt through messages. The first level that
 * qualifies starts a routine, which waits for the menu and publishes a REQUESTED review request.
 * An ACCEPTED one coming back is marked in the prefs and passed to the store.
 */
#include "game/services/native_review.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/core/game_level.h"
#include "game/levels/data/level_data.h"
#include "game/services/vendors/mobile_kit.h"

namespace {

constexpr const char* kReviewOfferedKey = "REVIEW_OFFERED";
constexpr int kLastLevelWithoutOffer = 1;

void LogInDevelopment(std::string_view text) {
    if (Application::IsDevelopmentBuild()) Log::Info(text);
}

}  // namespace

// A missing key reads as -1 and counts as not offered, as does 0; the 1 written on acceptance
// counts as offered.
bool NativeReview::ReviewOffered() { return Prefs::GetInt(kReviewOfferedKey, -1) > 0; }

void NativeReview::Start() {
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(this, [this] { isPlayerInMainMenu = false; });
    // The flag starts false and only this message sets it, so the offer waits for a return from a
    // level.
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, [this] { isPlayerInMainMenu = true; });
    GameLevel::Subscribe(this, &NativeReview::OnLevelProcessFinished);
    GameLevel::Subscribe(this, &NativeReview::ProcessReviewRequest);
}

void NativeReview::OnLevelProcessFinished(const GameMessages::LevelProcessingFinished& finished) {
    // The last flag covers the wait for the menu: if two levels finish before the player returns,
    // only the first starts a routine.
    if (ReviewOffered() || isReviewScreenOfferedThisSession || reviewInfoRequested) return;
    // Indexes 0 and 1 return here; 2 is the first that leads to an offer.
    if (finished.ProcessingData->levelData->LevelIndex <= kLastLevelWithoutOffer) return;
    StartRoutine(OfferReviewPopup());
    reviewInfoRequested = true;
}

Routine NativeReview::OfferReviewPopup() {
    LogInDevelopment("OfferReviewPopup started.");
    while (!isPlayerInMainMenu) co_await NextFrame();
    if (!isReviewScreenOfferedThisSession) {
        LogInDevelopment("Requesting review game screen.");
        GameLevel::Publish(
            GameMessages::ReviewRequest{.Status = GameMessages::ReviewRequest::RequestStatus::REQUESTED});
        isReviewScreenOfferedThisSession = true;
    } else {
        LogInDevelopment(
            fmt::format("OfferReviewPopup can't send review screen request. isPlayerInMainMenu: {0}, "
                        "isReviewScreenOfferedThisSession: {1}",
                        ToText(isPlayerInMainMenu), ToText(isReviewScreenOfferedThisSession)));
    }
}

void NativeReview::ProcessReviewRequest(const GameMessages::ReviewRequest& request) {
    // The REQUESTED message published by OfferReviewPopup has the same type and arrives here too,
    // so it has to be let go.
    if (request.Status != GameMessages::ReviewRequest::RequestStatus::ACCEPTED) return;
    LogInDevelopment("ACCEPTED review request received. Processing...");
    Log::Info("Asking player for review.");
    // A player who has gone to rate the game is not asked again in later runs.
    Prefs::SetInt(kReviewOfferedKey, 1);
    Vendor<IMobileKit>().RequestStoreReview();
}
