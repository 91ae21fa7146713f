#include "content/services/service_layouts.h"
#include "standins/standin_views.h"

namespace content {

namespace {

// None of these exists.
struct Product {
    const char* name;
    const char* slogan;
    const char* smallPrint;
    const char* picture;
    UiGradient colors;
};

// The ad builders keep references into this table, so it has to live as long as the program. The
// first entry is also the banner's.
constexpr Product kProducts[] = {
    {"ANVIL AIR",
     "Our lightest anvil yet.",
     "Balloons sold separately. Do not stand underneath.",
     "services/ad_anvil",
     {Color::Hex(0x38a9ff), Color::Hex(0x1d3fb0)}},
    {"DRAGON SAUCE",
     "Set any sword on fire. Or any sandwich.",
     "No dragons were harmed. Several cooks were.",
     "services/ad_sauce",
     {Color::Hex(0xffa52e), Color::Hex(0xc9243f)}},
    {"PET ROCK PRO",
     "Sits. Stays. Merges with wood.",
     "Nine out of ten rocks had no comment.",
     "services/ad_rock",
     {Color::Hex(0x4fd98a), Color::Hex(0x0f7a78)}},
};

void AddPitch(Node page, const Product& product) {
    AddRays(page, Center({0, 130}, {1500, 1500}), kWhite.WithAlpha(0.4f));
    Pulse(AddIcon(page, product.picture, Center({0, 130}, {680, 680})), 0.05f, 1.6f);
    PopWhenShown(AddLabel(page, product.name, Center({0, 590}, {980, 170}), 140, theme::kGoldText));
    AddLabel(page, product.slogan, Center({0, -310}, {960, 90}), 64);
    Printed(AddLabel(page, product.smallPrint, Bottom({0, 130}, {960, 60}), theme::kSmallText), kWhite.WithAlpha(0.8f));
}

// The builder captures the product by reference and runs after this function has returned. Pass an
// element of kProducts, never a local or a temporary, or the reference would dangle.
Template<TestAdView> TestAdTemplate(const Product& product) {
    return {
        "TestAd", [&product](GameObject& root) {
            root.Add<ScreenCover>();
            auto& view = root.Add<TestAdView>();
            Canvas& page = AddCanvas("Canvas", kAdLayer, &root);
            AddBackdrop(page, product.colors);
            AddPitch(page, product);
            view.storeButton = &AddButton(page, "AdStoreButton", "I WANT ONE", Center({0, -520}, {600, 160})).button;

            Image& tag = AddRound(page, TopLeft({30, -36}, {520, 110}), theme::kDim, 55);
            AddLabel(tag, "TEST AD", Left({30, 0}, {160, 70}), theme::kSmallText, theme::kGoldText);
            // The TEST AD label ends at 30 + 160 = 190, so the status starts at 200, clear of it.
            view.status = &AddLabel(tag, "", Stretch(200, 20, 30, 20), 40);
            const Place corner = TopRight({-30, -30}, {260, 124});
            // Skip and Close share one corner, so they are meant to be shown in turn, not
            // together.
            view.skipButton = &AddButton(page, "SkipAdButton", "Skip", corner, theme::kSlate).button;
            view.closeButton = &AddButton(page, "CloseAdButton", "Close", corner).button;
            view.progress = &AddBar(page, BottomStrip(50, 44, 60), theme::kGold).fill;
        }};
}

void BuildBanner(GameObject& root) {
    const Product& product = kProducts[0];
    auto& view = root.Add<TestBannerView>();
    view.background = &AddImage(AddCanvas("Canvas", kBannerLayer, &root), "", Stretch());
    view.strip = &view.background->Frame();
    // The face is a child of the background, so it follows when the strip is moved or resized. The
    // backdrop takes touches, which makes the whole strip the button.
    Image& face = AddBackdrop(*view.background, product.colors);
    face.object->name = "BannerAd";
    view.button = &face.object->Add<Button>();
    AddIcon(face, product.picture, Left({30, 0}, {130, 130}));
    AddLabel(face, product.name, Left({190, 28}, {600, 64}), theme::kButtonText, theme::kGoldText, TextAlign::Left);
    AddLabel(face, product.slogan, Left({190, -32}, {600, 50}), theme::kSmallText, kWhite, TextAlign::Left);
    AddLabel(AddRound(face, Right({-30, 0}, {200, 70}), theme::kDim, 35), "TEST AD", Stretch(12), theme::kSmallText);
}

}  // namespace

void FillTestAds(StandInViews& views) {
    // The loop variable must stay a reference: a copy would die at the end of each turn while its
    // template still pointed to it.
    for (const Product& product : kProducts) views.ads.push_back(TestAdTemplate(product));
    views.banner = {"TestBanner", BuildBanner};
}

}  // namespace content
