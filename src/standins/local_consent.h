// The consent platform's stand-in: a form that can be answered, and an answer that is kept.
#pragma once

#include "game/services/vendors/consent_platform.h"
#include "standins/standin_context.h"

class LocalConsentPlatform : public StandIn<IConsentPlatform> {
public:
    explicit LocalConsentPlatform(StandInContext& shared) : StandIn(shared, "Consent") {}

    void RaiseEventsOnMainThread() override {}
    void UpdateConsentInfo(bool isUnderAge, Completion done) override;
    ConsentStatus Status() const override;
    bool IsFormAvailable() const override { return Status() >= ConsentStatus::Required; }
    void LoadForm(Completion done) override;
    void ShowPrivacyOptionsForm(Completion closed) override;
    void Reset() override;
    std::string Version() const override { return "local"; }

private:
    void OpenForm(const Completion& closed);

    std::optional<bool> isRequiredHere;  // unknown until an update succeeds
};
