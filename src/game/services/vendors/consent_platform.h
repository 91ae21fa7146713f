// The consent platform: it knows whether the player's region asks for consent, and owns the form.
#pragma once

#include <functional>
#include <optional>

#include "game/services/vendors/vendor.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
constexpr auto EnumNames(ConsentStatus) { return std::array{"Unknown", "NotRequired", "Required", "Obtained"}; }

class IConsentPlatform : public Object {
public:
    using Completion = std::function<void(std::optional<VendorError>)>;

    virtual void RaiseEventsOnMainThread() = 0;
    virtual void UpdateConsentInfo(bool isUnderAge, Completion done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Completion done) = 0;
    virtual void ShowPrivacyOptionsForm(Completion closed) = 0;
    virtual void Reset() = 0;
    virtual std::string Version() const = 0;
};
