/*
 * Builds the privacy window as a template: a controller on the root, a canvas with the scenery,
 * and a safe area that holds a portrait and a landscape variant. AddVariant makes both from the
 * same parts, and a PrivacyLayout carries all that differs between them. The variants start hidden
 * and the controller gets a reference to each view. The scenery hangs on the canvas itself, so it
 * also covers the margins outside the safe area.
 */
#include "content/services/service_layouts.h"
#include "game/services/sdk/privacy/privacy_policy_controller.h"

namespace content {

using QuorvaleSDK::PrivacyPolicyController;
using QuorvaleSDK::PrivacyWindowView;

namespace {

// Two units meet here. maxSize is in points, while the places are on the page, in thirds of a
// point: a maxSize width of 324 gives a page 972 wide, where a header inset by 50 at both sides is
// 872 wide.
struct PrivacyLayout {
    const char* name;
    Vec2 sizeRelativeToScreen, maxSize;
    Place icon, header, paper, links, accept;
};

// The window is measured in points and the theme in thirds of one, so its page is three times the
// size, drawn at a third.
GameObject& AddThemePage(Node parent) {
    // The anchors reach one parent's size past each side, which makes the page three times as
    // large, and the scale of a third brings it back over the parent exactly. A popup of 324 by
    // 520 thus holds a page of 972 by 1560.
    GameObject& page = AddNode(parent, "Page", {.anchorMin = Vec2(-1), .anchorMax = Vec2(2)});
    page.SetLocalScale(1.0f / 3);
    return page;
}

void AddScenery(Node root) {
    AddBackdrop(root, {Color::Hex(0x3d9bf5), Color::Hex(0xbdeaff)});
    GameObject& page = AddThemePage(root);
    AddRays(page, Top({0, 560}, {1700, 1700}), kWhite.WithAlpha(0.45f));
    AddImage(page, "services/road", BottomStrip(0, 620));
}

PrivacyWindowView& AddVariant(Node safeArea, const PrivacyLayout& layout) {
    GameObject& variant = AddNode(safeArea, layout.name);
    variant.SetActive(false);
    auto& view = variant.Add<PrivacyWindowView>();
    view.sizeRelativeToScreen = layout.sizeRelativeToScreen;
    view.maxSize = layout.maxSize;
    // The popup is built at its largest size. The view holds this rect along with the share of the
    // screen and the limit, which is what it needs to fit the popup.
    GameObject& popup = AddNode(variant, "Popup", Center({0, -6}, layout.maxSize));
    view.popupRect = &UiRect::Of(popup);

    GameObject& page = AddThemePage(popup);
    // The panel starts 150 below the page's top, so that the icon stands across its upper edge:
    // the portrait icon is 300 high, half of it above the panel.
    AddPanel(page, Stretch(0, 0, 0, 150));
    view.iconSource = &AddIcon(page, "services/app_icon", layout.icon);
    view.headerText = &AddLabel(page, "", layout.header, theme::kButtonText, theme::kGoldText);
    Image& paper = AddRound(page, layout.paper, Color::Hex(0xf3f6ff));
    view.descriptionText = &Printed(AddParagraph(paper, "", Stretch(36, 28, 36, 28), 42));
    view.descriptionText->align = TextAlign::Left;

    StackLayout& links = AddRow(page, "Links", layout.links, 24);
    // Two buttons of 400 with the gap need 824, but the landscape row is just 760 wide, so the row
    // has to set their widths itself.
    links.shareLength = links.stretchAcross = true;
    // Takes the view's fields by reference, so one lambda binds the button and the label of both
    // links.
    const auto addLink = [&](const char* name, Ref<Button>& button, Ref<Label>& label) {
        const ButtonParts link = AddButton(links, name, "", Sized(400, 110), theme::kSlate);
        link.label.fontSize = theme::kBodyText;
        button = &link.button;
        label = &link.label;
    };
    addLink("TermsOfUseButton", view.termsLinkButton, view.termsLinkText);
    addLink("PrivacyPolicyButton", view.privacyLinkButton, view.privacyLinkText);

    const ButtonParts accept = AddButton(page, "AcceptButton", "", layout.accept);
    accept.label.fontSize = theme::kTitleText;
    view.acceptButton = &accept.button;
    view.acceptButtonText = &accept.label;
    return view;
}

}  // namespace

Template<> PrivacyWindowTemplate() {
    return {"PrivacyWindow", [](GameObject& root) {
                auto& controller = root.Add<PrivacyPolicyController>();
                controller.canvas = &AddCanvas("Canvas", kPrivacyLayer, &root);
                controller.defaultIcon = Sprite("services/app_icon");
                AddScenery(*controller.canvas);
                GameObject& safeArea = AddNode(*controller.canvas, "SafeArea");
                controller.safeAreaRect = &UiRect::Of(safeArea);
                // From the page's top the header ends at 405 and the paper begins at 425. From its
                // foot the accept button ends at 234, the links run from 260 to 370 and the paper
                // begins at 400. Moving one of these means moving its neighbours.
                controller.portraitWindow = &AddVariant(safeArea, {.name = "Portrait",
                                                                   .sizeRelativeToScreen = {0.9f, 0.94f},
                                                                   .maxSize = {324, 520},
                                                                   .icon = Top({0, 0}, {300, 300}),
                                                                   .header = TopStrip(315, 90, 50),
                                                                   .paper = Stretch(50, 400, 50, 425),
                                                                   .links = BottomStrip(260, 110, 50),
                                                                   .accept = BottomStrip(64, 170, 50)});
                // The page is 1860 by 1020 here, wide enough to put the links, from 50 to 810,
                // beside the accept button, from 1350 to 1810. The header's inset of 360 clears
                // the icon, which ends at 340.
                controller.landscapeWindow = &AddVariant(safeArea, {.name = "Landscape",
                                                                    .sizeRelativeToScreen = {0.94f, 0.94f},
                                                                    .maxSize = {620, 340},
                                                                    .icon = TopLeft({60, 0}, {280, 280}),
                                                                    .header = TopStrip(185, 90, 360),
                                                                    .paper = Stretch(50, 220, 50, 295),
                                                                    .links = BottomLeft({50, 80}, {760, 110}),
                                                                    .accept = BottomRight({-50, 64}, {460, 140})});
            }};
}

}  // namespace content
