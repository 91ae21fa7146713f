// The first module of the SDK: it holds start-up until the player has accepted the privacy window
// and, where the consent platform asks for it, answered the consent form.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

class AdMobConsentManager;
struct PrivacyPolicySettings;

namespace PrivacyPolicyConstants {

inline constexpr const char* GdprKey = "QuorvaleGDPR";
inline constexpr const char* TcfGdprKey = "QuorvaleTcfGDPR";

}  // namespace PrivacyPolicyConstants

class PrivacyPolicyService : public IResolvable {
public:
    bool IsGdprAccepted() const;
    bool IsTcfGdprAccepted() const;
    // The window has not yet been accepted with the consent form in the picture, and now it is.
    bool IsTcfGdprNeeded() const;
    void AcceptPrivacyPolicy();
    void AcceptTcfPrivacyPolicy();

    void OpenPrivacyPolicyLink() const;
    void OpenTermsOfUseLink() const;

    Routine InitializeGDPR();

private:
    void ResolveDependencies(ServiceLocator& locator) override;
    Routine ShowGdpr();

    const PrivacyPolicySettings* privacyPolicySettings = nullptr;
    AdMobConsentManager* consentManager = nullptr;  // null unless the settings ask for the form
};

// Adds the module's installer and, if the settings ask for the form, binds the consent manager.
void ConfigurePrivacyPolicy(ServiceLocator& locator);

}  // namespace QuorvaleSDK
