// The popups over play and the menu: revive, settings, the pause and the rating request.
#include "content/screens/screen_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/ui/displays/hints_service.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/popups/revive_popup_screen.h"
#include "game/ui/popups/settings_screen.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

// The gems that the paid revive costs. It goes to AddGemsButton, which both draws it as the price
// and stores it as the button's defaultPrice, so changing it here changes the two together.
constexpr int kReviveGems = 10;

// Builds two alternatives on one spot, 200 up from the window's foot: the free button, and the
// paid pair of a video or gems. They overlap, so just one may show at a time. The screen gets a
// reference to the free button and another to the group that holds the paid pair.
void BuildRevive(UiService& ui, const ScreenCanvases& canvases) {
    const Popup popup = AddPopup(canvases.popups, "RevivePopup", "SECOND CHANCE", {860, 1000}, theme::kRed);
    auto& screen = popup.root.Add<RevivePopupScreen>();
    ui.revivePopupScreen = &screen;
    GameObject& clock = AddNode(popup.window, "Countdown", Top({0, -170}, {340, 340}));
    Image& ring = AddImage(clock, "ui/ring", Stretch(), theme::kGoldText);
    Spin(ring, 4);
    // An inset of 40 in the 340 square leaves 260, and a radius of 130 is half of that, so this is
    // a full disc inside the spinning ring.
    AddRound(clock, Stretch(40), theme::kDeep, 130);
    screen.timerText = &AddLabel(clock, "9", Stretch(60), 150, kWhite);
    Pulse(*screen.timerText->object, 0.08f, 1);
    AddParagraph(popup.window, "Get back up and finish the fight!", Stretch(70, 360, 70, 530), theme::kBodyText);

    const ButtonParts free = AddButton(popup.window, "ReviveFreeButton", "REVIVE", Bottom({0, 200}, {600, 160}));
    screen.reviveFreeButton = &free.button;
    GameObject& paid = AddNode(popup.window, "PaidChoices", Bottom({0, 200}, {640, 160}));
    screen.normalButtonsGroup = &paid;
    // The two buttons and the gap fill the group's width exactly: 360 + 20 + 260 = 640.
    StackLayout& choices = AddRow(paid, "Choices", Stretch(), 20);
    screen.reviveButton = &AddVideoButton(choices, "ReviveButton", "REVIVE", Sized(360, 160)).button;
    screen.skipRvButton = &AddGemsButton(choices, "ReviveForGemsButton", "", Sized(260, 160), kReviveGems);
    const ButtonParts cancel =
        AddButton(popup.window, "ReviveCancelButton", "NO, THANKS", Bottom({0, 60}, {420, 110}), theme::kRed);
    cancel.label.fontSize = theme::kBodyText;
    screen.reviveCancelButton = &cancel.button;
    popup.root.SetActive(false);
}

// An icon that changes with its slider: on above 0, off at 0.
void AddVolumeRow(Node window, const char* name, float top, const char* onIcon, const char* offIcon,
                  Ref<Slider>& slider, Ref<GameObject>& on, Ref<GameObject>& off) {
    // Fills the caller's three references. Both icons take the same place at the left of the row,
    // so the row reads as one icon when just one of them is active. The slider begins at 170,
    // which leaves 50 after the 120 wide icon.
    GameObject& row = AddNode(window, name, TopStrip(top, 130, 70));
    on = AddIcon(row, onIcon, Left({0, 0}, {120, 120})).object;
    on->name = std::string(name) + "On";
    off = AddIcon(row, offIcon, Left({0, 0}, {120, 120})).object;
    off->name = std::string(name) + "Off";
    slider = &AddSlider(row, std::string(name) + "Slider", Stretch(170, 20, 56, 20));
}

SettingsScreen& BuildSettings(UiService& ui, const ScreenCanvases& canvases) {
    // Its button is on the top bar, over every screen and lesson, so it opens over all of them too.
    const Popup popup = AddPopup(canvases.system, "Settings", "SETTINGS", {860, 900});
    auto& screen = popup.root.Add<SettingsScreen>();
    ui.settingsScreen = &screen;
    AddVolumeRow(popup.window, "Sound", 190, "icons/sound_on", "icons/sound_off", screen.soundSlider,
                 screen.soundOnImage, screen.soundOffImage);
    AddVolumeRow(popup.window, "Music", 360, "icons/music_on", "icons/music_off", screen.musicSlider,
                 screen.musicOnImage, screen.musicOffImage);
    GameObject& privacy = AddNode(popup.window, "Privacy", Bottom({0, 230}, {600, 130}));
    // The screen gets the node around the button as well as the button, so the whole row can be
    // switched off in one step.
    screen.cmpRoot = &privacy;
    const ButtonParts cmp = AddButton(privacy, "PrivacySettingsButton", "PRIVACY", Stretch(), theme::kSlate);
    screen.cmpButton = &cmp.button;
    screen.closeButton = &AddButton(popup.window, "SettingsCloseButton", "OK", Bottom({0, 60}, {420, 140})).button;
    return screen;
}

// Takes no UiService, unlike the other popup screens: the component added to the root at the end
// holds the only reference to this screen that is set here.
void BuildLightPause(const ScreenCanvases& canvases) {
    const Popup popup = AddPopup(canvases.system, "LightPause", "PAUSED", {800, 640});
    auto& screen = popup.root.Add<LightPauseScreen>();
    AddIcon(popup.window, "icons/pause", Center({0, 60}, {200, 200}));
    screen.continueButton = &AddButton(popup.window, "ResumeButton", "CONTINUE", Bottom({0, 60}, {520, 150})).button;
    popup.root.SetActive(false);
    // It watches the fight from the always active root, and shows the pause on losing focus.
    canvases.root.Add<ShowScreenOnPause>().screen = &screen;
}

void BuildRateUs(UiService& ui, const ScreenCanvases& canvases) {
    const Popup popup = AddPopup(canvases.system, "RateUs", "ENJOYING THE ROAD?", {860, 860}, theme::kViolet);
    auto& screen = popup.root.Add<RateUsScreen>();
    ui.rateUsScreen = &screen;
    screen.screenAnimation = &popup.animation;
    StackLayout& stars = AddRow(popup.window, "Stars", TopStrip(170, 130, 100), 14);
    // The stars pop one after another, at 0.1, 0.17, 0.24, 0.31 and 0.38. Five of 120 with four
    // gaps of 14 take 656 of the strip's 660, so a sixth or a larger star would not fit.
    for (int i = 0; i < 5; ++i) PopWhenShown(AddIcon(stars, "icons/star", Sized(120, 120)), 0.1f + i * 0.07f);
    screen.description = &AddParagraph(popup.window, "", Stretch(70, 250, 70, 330));
    // Both wordings are stored on the screen, next to the label that is to show one of them, so
    // the choice of platform is not made here.
    screen.androidLabel = "Give us five stars on the store. It helps the road go on!";
    screen.iosLabel = "Rate the game on the store. It helps the road go on!";
    // This button runs from -30 to 290 about the middle and the next one from -350 to -50, which
    // leaves 20 between them.
    screen.rateButton = &AddButton(popup.window, "RateButton", "RATE", Bottom({130, 60}, {320, 140})).button;
    screen.declineButton =
        &AddButton(popup.window, "DeclineButton", "LATER", Bottom({-200, 60}, {300, 140}), theme::kRed).button;
    popup.root.SetActive(false);
}

// A few labels that rise where something was refused; more at once than that are dropped.
constexpr int kHints = 4;

void BuildHints(const ScreenCanvases& canvases) {
    auto& hints = canvases.root.Add<HintsService>();
    // One layer above the canvas of the pause and settings, so a hint can still be read over those
    // windows.
    Canvas& canvas = AddCanvas("HintsCanvas", theme::kSystemLayer, &canvases.root);
    // The canvas lies over the whole screen, so it must let touches through to the buttons below
    // it.
    canvas.takesTouches = false;
    hints.parentCanvas = &UiRect::Of(*canvas.object);
    for (int i = 0; i < kHints; ++i) {
        GameObject& hint = AddNode(canvas, "Hint", Center({0, 0}, {760, 110}));
        AddRound(hint, Stretch(), theme::kDim, 55);
        Label& text = AddLabel(hint, "", Stretch(30, 10, 30, 10), theme::kButtonText, theme::kRedText);
        // Each entry keeps the hint's rect, its alpha group and its text, in the order that the
        // pool's entries are declared, so the service can move, fade and word a hint without
        // building one.
        hints.labelsPool.push_back({&UiRect::Of(hint), &AlphaGroup::Of(hint), &text});
    }
}

}  // namespace

void BuildPopups(UiService& ui, const ScreenCanvases& canvases) {
    BuildRevive(ui, canvases);
    // BuildRevive has to come first: it sets revivePopupScreen, which this line follows to link
    // the settings to the revive popup.
    ui.revivePopupScreen->settingsScreen = &BuildSettings(ui, canvases);
    BuildLightPause(canvases);
    BuildRateUs(ui, canvases);
    BuildHints(canvases);
}

}  // namespace content
