// The words of the privacy window.
#pragma once

#include <string>

namespace QuorvaleSDK {

struct PrivacyPolicyTexts {
    std::string Header;
    std::string DefaultDescription;
    // When the consent form follows the window.
    std::string TcfDescription;
    std::string PrivacyPolicyLinkText;
    std::string TermsOfUseLinkText;
    std::string AcceptButton;
    // When the form is new to a player who has accepted before. Blank: TcfDescription.
    std::string DefaultToTcfDescription;

    // Those that the game has set, or our own.
    static PrivacyPolicyTexts Current();
};

// Before the window opens. A blank text is an error, but is used.
void SetPrivacyPolicyTexts(PrivacyPolicyTexts texts);

}  // namespace QuorvaleSDK
