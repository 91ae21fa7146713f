// What the game's settings screen calls. Each does nothing when its service is switched off.
#pragma once

namespace QuorvaleSDK::QuorvalePrivacyPolicy {

bool IsConsentFormAvailable();
void ShowUpdateConsentForm();
void ResetConsentFormStatus();
void ShowPrivacyPolicy();
void ShowTermsOfUse();

}  // namespace QuorvaleSDK::QuorvalePrivacyPolicy
