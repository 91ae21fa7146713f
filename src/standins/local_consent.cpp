/*
 * Plays the consent flow: an update finds out whether consent is required, a form asks the player,
 * and the answer is kept in Prefs. Status is worked out from those two facts at each call, so
 * there is no separate status to keep in step.
 */
#include "standins/local_consent.h"

#include "engine/platform/prefs.h"

namespace {

// These keys live in Prefs, where LocalNativeHelper can read them too and where the answer
// outlasts this object.
constexpr const char* kConsentStringKey = "IABTCF_TCString";
constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";
constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";

}  // namespace

void LocalConsentPlatform::UpdateConsentInfo(bool isUnderAge, Completion done) {
    Record("update", {{"underAge", isUnderAge}});
    context.AnswerOverNetwork(ServiceStep::ConsentUpdate, [this, done](auto error) {
        if (!error) {
            // After a failed update the earlier value stays, or remains unknown.
            isRequiredHere = context.settings.isConsentRequired;
            Prefs::SetInt(kGdprAppliesKey, *isRequiredHere);
        }
        done(error);
    });
}

ConsentStatus LocalConsentPlatform::Status() const {
    // An empty optional does not equal false, so an unknown requirement passes on to the next
    // line. Not required wins over a stored answer.
    if (isRequiredHere == false) return ConsentStatus::NotRequired;
    // Any stored answer counts, a refusal as well, and even before this run's first update.
    if (Prefs::HasKey(kConsentStringKey)) return ConsentStatus::Obtained;
    return isRequiredHere ? ConsentStatus::Required : ConsentStatus::Unknown;
}

void LocalConsentPlatform::LoadForm(Completion done) {
    Record("load_form");
    context.AnswerOverNetwork(ServiceStep::ConsentLoad, std::move(done));
}

void LocalConsentPlatform::ShowPrivacyOptionsForm(Completion closed) {
    Record("show_form");
    // On an error the caller hears of it and no form opens.
    context.Answer(ServiceStep::ConsentShow, [this, closed](auto error) { error ? closed(error) : OpenForm(closed); });
}

void LocalConsentPlatform::OpenForm(const Completion& closed) {
    StandInDialog& form = context.Open(context.views.dialog);
    form.SetTexts("Your privacy choices",
                  "May this game and its partners use your data to choose and measure ads?\n\n"
                  "You can play either way, and change your mind later in the settings.");
    form.SetAnswers("Consent", "Do not consent");
    // Copies the callback, because the reference may be gone by the time the player answers.
    form.OnAnswered.Add(this, [this, closed](bool consents) {
        Record("answer", {{"consent", consents}});
        // Both texts are stored before closed runs, so the caller already finds the new answer
        // there.
        Prefs::SetString(kConsentStringKey, consents ? "local-all-purposes" : "local-no-purposes");
        Prefs::SetString(kAdditionalConsentKey, consents ? "local-all-partners" : "local-no-partners");
        closed(std::nullopt);
    });
}

void LocalConsentPlatform::Reset() {
    Record("reset");
    isRequiredHere.reset();
    for (const char* key : {kConsentStringKey, kAdditionalConsentKey, kGdprAppliesKey}) Prefs::DeleteKey(key);
}
