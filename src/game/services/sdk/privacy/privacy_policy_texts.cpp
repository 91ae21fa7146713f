/*
 * Supplies the privacy window's words. SetPrivacyPolicyTexts binds the game's own set in the
 * service locator, and Current returns a copy of it or, with none bound, builds the English
 * default. The window copies the texts into its labels when it wakes, so a set bound after that
 * does not change a window already open.
 */
#include "game/services/sdk/privacy/privacy_policy_texts.h"

#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

PrivacyPolicyTexts PrivacyPolicyTexts::Current() {
    // The game's set is taken whole; a blank field in it is not filled from the defaults.
    if (const auto* bound = Quorvale::ServiceLocator().Resolve<PrivacyPolicyTexts>()) return *bound;

    // The pieces are joined into three descriptions, so their ends matter. This one closes with an
    // empty line to start a new paragraph; the next begins in lower case because it always follows
    // a comma.
    const std::string documents =
        "our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
        "information of yours we process, how we process your information, the privacy rights available to you, and "
        "instructions on exercising such privacy rights.\n\n";
    const std::string confirmation = "you confirm that you acknowledge and accept our Terms of Use and Privacy Policy.";
    const std::string choices =
        "Tap the “Continue” button to select your privacy choices before you start the game. You can change your "
        "selection later in the Privacy Settings section in the game settings menu.\n\n"
        "By tapping the “Continue” button and setting up your privacy choices, ";
    // Designated initializers must keep the order in which the struct declares its fields. The
    // descriptions name the “Continue” button, so AcceptButton has to change together with them.
    return {
        .Header = "Thanks for choosing this game",
        .DefaultDescription = "Please read " + documents + "By tapping the “Continue” button, " + confirmation,
        .TcfDescription = "Please read " + documents + choices + confirmation,
        .PrivacyPolicyLinkText = "Privacy Policy",
        .TermsOfUseLinkText = "Terms of Use",
        .AcceptButton = "Continue",
        .DefaultToTcfDescription =
            "To be consistent with data protection laws in the EU, we are asking you to take a moment to review " +
            documents + choices + confirmation,
    };
}

void SetPrivacyPolicyTexts(PrivacyPolicyTexts texts) {
    const auto require = [](const std::string& text, const std::string& name) {
        if (IsBlank(text)) Quorvale::Logger().LogError("Invalid text! Argument: " + name);
    };
    // Each blank field logs its own error. DefaultToTcfDescription is not among them, because it
    // has a fallback.
    require(texts.Header, "header");
    require(texts.DefaultDescription, "defaultDescription");
    require(texts.TcfDescription, "tcfDescription");
    require(texts.PrivacyPolicyLinkText, "privacyPolicyLinkText");
    require(texts.TermsOfUseLinkText, "termsOfUseLinkText");
    require(texts.AcceptButton, "acceptButton");
    // If TcfDescription is blank too, this stays blank.
    if (IsBlank(texts.DefaultToTcfDescription)) texts.DefaultToTcfDescription = texts.TcfDescription;
    Quorvale::ServiceLocator().Bind<PrivacyPolicyTexts>().FromInstance(
        std::make_shared<PrivacyPolicyTexts>(std::move(texts)));
}

}  // namespace QuorvaleSDK
