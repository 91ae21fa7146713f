/*
 * Builds the SDK's debug window and the button for it. AddSdkDebugWidget puts the button on a
 * canvas of its own and gives its widget the window as a template, with the canvas as the parent
 * for it. The window has three tabs over three pages: ad status and actions, the SDK's settings,
 * and a log. The settings page is given a list of panel templates from SdkPanels, and each of
 * those binds a panel's fields to rows made by the small row helpers here. Tabs, pages and the
 * index passed to OpenView follow one order, which has to stay the same in all three.
 */
#include "content/services/service_layouts.h"
#include "engine/platform/application.h"
#include "game/services/sdk/debug/debug_widgets.h"
#include "game/services/sdk/debug/quorvale_debug.h"
#include "game/services/sdk/debug/quorvale_debug_panel.h"
#include "game/services/sdk/debug/settings_panels.h"
#include "game/services/sdk/quorvale.h"

namespace content {

using namespace QuorvaleSDK;

namespace {

constexpr float kWindowWidth = 1000;
// The width that the rows and most places in this window are worked out from. The card's padding,
// the split between caption and value, and the grid of buttons all add up to it, so check them
// when changing it.
constexpr float kRowWidth = 900;
constexpr float kRowHeight = 64;
constexpr float kRowText = 36;
constexpr Color kYes = Color::Hex(0x8cf55c);
constexpr Color kNo = Color::Hex(0xff7a70);

// A card of rows under a title, as tall as its rows.
StackLayout& AddCard(GameObject& root, const std::string& title) {
    // The extra 40 is the padding of 20 at both sides, so a row of kRowWidth fits exactly. The
    // height starts at 0 because the stack below sets it from the rows.
    Put(root, Sized(kRowWidth + 40, 0));
    Image& back = AddRound(root, Stretch(), theme::kDeep);
    // The background is a child of the object that carries the stack. Without this the stack would
    // place it as the first row, instead of letting it stretch behind all of them.
    back.object->Add<LayoutItem>().ignoreLayout = true;
    StackLayout& rows = root.Add<StackLayout>();
    rows.vertical = true;
    rows.fitHeight = true;
    rows.spacing = 6;
    rows.padding = Insets::All(20);
    AddLabel(root, title, Sized(kRowWidth, 70), theme::kBodyText, theme::kGoldText, TextAlign::Left);
    return rows;
}

// The caption also names the row's object. It takes 55% of the width, 495, and AddTextRow gives
// the value the other 405.
GameObject& AddRowObject(Node card, const std::string& caption) {
    GameObject& row = AddNode(card, caption, Sized(kRowWidth, kRowHeight));
    AddLabel(row, caption, Left({0, 0}, {kRowWidth * 0.55f, kRowHeight}), kRowText, theme::kSoftText, TextAlign::Left);
    return row;
}

// Returns the value's label and not the row. A caller that needs the whole row, caption included,
// takes the parent of the label's object.
Label& AddTextRow(Node card, const std::string& caption) {
    GameObject& row = AddRowObject(card, caption);
    return AddLabel(row, "", Right({0, 0}, {kRowWidth * 0.45f, kRowHeight}), kRowText, kWhite, TextAlign::Right);
}

// YES and NO stand in the same place, so one at most may be active. BoolData holds both objects
// and switches between them, and it starts from no until a panel gives it the real answer.
BoolData& AddYesNoRow(Node card, const std::string& caption) {
    GameObject& row = AddRowObject(card, caption);
    auto& data = row.Add<BoolData>();
    data.activeElement =
        AddLabel(row, "YES", Right({0, 0}, {160, kRowHeight}), kRowText, kYes, TextAlign::Right).object;
    data.inActiveElement =
        AddLabel(row, "NO", Right({0, 0}, {160, kRowHeight}), kRowText, kNo, TextAlign::Right).object;
    data.Initialize(false);
    return data;
}

// Makes the template of one settings panel: it adds the Panel to the root, builds a card there and
// passes both to fill, which adds the rows. The title heads the card and names the template, so
// "Privacy" gives "PrivacyPanel". Panel must be written out at each call, since it can't be
// deduced from a lambda passed as a std::function; it also settles what auto& means in those
// lambdas.
template <class Panel>
Template<AbstractDebugSettingsPanel> PanelTemplate(std::string title, std::function<void(Panel&, StackLayout&)> fill) {
    // title and fill are captured by value, because the template keeps this lambda after the
    // function has returned and its parameters are gone.
    return {title + "Panel", [title, fill](GameObject& root) {
                Panel& panel = root.Add<Panel>();
                fill(panel, AddCard(root, title));
            }};
}

Template<AppLovinModuleSettingsDebug> AdUnitRowTemplate() {
    return {"AdUnitRow", [](GameObject& root) {
                // The root is one row high, enough for the title alone. The platform's line hangs
                // below that, outside this height, and the component gets the root's rect as
                // moduleRect to deal with it.
                Put(root, Sized(kRowWidth, kRowHeight));
                auto& row = root.Add<AppLovinModuleSettingsDebug>();
                row.moduleRect = &UiRect::Of(root);
                row.titleText =
                    &AddLabel(root, "", TopLeft({0, 0}, {kRowWidth, kRowHeight}), kRowText, kWhite, TextAlign::Left);
                // Adds a hidden line with the platform's name and its id, and binds both to the
                // row through the two references. The name ends at 230 and the id begins at 240,
                // so a wider id would run into it.
                const auto addPlatform = [&](const char* name, float top, Ref<GameObject>& line, Ref<Label>& id) {
                    GameObject& text = AddNode(root, name, TopLeft({0, top}, {kRowWidth, kRowHeight}));
                    text.SetActive(false);
                    AddLabel(text, name, Left({30, 0}, {200, kRowHeight}), kRowText, theme::kSoftText, TextAlign::Left);
                    id = &AddLabel(text, "", Right({0, 0}, {660, kRowHeight}), kRowText, kWhite, TextAlign::Right);
                    line = &text;
                };
                // Both platforms use the same line, 64 below the title. They start hidden, and
                // showing both at once would print one over the other.
                addPlatform("iOS", -kRowHeight, row.iosModuleTextRoot, row.iosModuleIdText);
                addPlatform("Android", -kRowHeight, row.androidModuleTextRoot, row.androidModuleIdText);
            }};
}

Template<AppLovinAdapterDataPanel> AdapterRowTemplate() {
    return {
        "AdapterRow", [](GameObject& root) {
            Put(root, Sized(kRowWidth, kRowHeight));
            auto& row = root.Add<AppLovinAdapterDataPanel>();
            // The name runs from 30 to 530 and the version from 540 to 900, so the two columns
            // line up from row to row without touching.
            row.adapterName = &AddLabel(root, "", Left({30, 0}, {500, kRowHeight}), kRowText, kWhite, TextAlign::Left);
            row.adapterVersion =
                &AddLabel(root, "", Right({0, 0}, {360, kRowHeight}), kRowText, theme::kSoftText, TextAlign::Right);
        }};
}

// Lists the templates of the settings panels; no panel is built here. Inside a panel the rows
// stand in the order in which its lambda adds them. To show a new value, add a row and bind it to
// a field of that panel in the same lambda.
std::vector<Template<AbstractDebugSettingsPanel>> SdkPanels() {
    return {
        PanelTemplate<PrivacyPolicyDebugPanel>(
            "Privacy",
            [](auto& panel, StackLayout& rows) {
                panel.availabilityData = &AddYesNoRow(rows, "Privacy window");
                // Built from AddRowObject and a label of its own, because a link needs more room
                // than AddTextRow gives: 560 instead of 405, in a smaller text. It reaches over
                // the end of the caption's box and so depends on this caption staying short.
                panel.androidPanel = &AddRowObject(rows, "Android link");
                panel.androidPrivacyLinkText =
                    &AddLabel(*panel.androidPanel, "", Right({0, 0}, {560, kRowHeight}), 30, kWhite, TextAlign::Right);
                panel.useAdMobConsentLabel = &AddYesNoRow(rows, "Consent form");
                // The height is three rows of 64 and two gaps of 6, 204 in all. The stack inside
                // does not fit its own height, so adding or removing a row here means changing
                // this sum too.
                GameObject& consent = AddNode(rows, "Consent", Sized(kRowWidth, 3 * kRowHeight + 12));
                auto& consentPanel = consent.Add<ConsentManagerDebugPanel>();
                StackLayout& consentRows = consent.Add<StackLayout>();
                consentRows.vertical = true;
                consentRows.spacing = 6;
                consentPanel.consentMutable = &AddYesNoRow(consent, "Consent can change");
                consentPanel.formAvailable = &AddYesNoRow(consent, "Form available");
                consentPanel.pluginVersion = &AddTextRow(consent, "Consent platform");
                // The consent rows have a panel component of their own on the nested object, and
                // the privacy panel reaches them through this reference.
                panel.consentManagerDebugPanel = &consentPanel;
            }),
        PanelTemplate<AdvertisingSettingsDebugPanel>(
            "Advertising",
            [](auto& panel, StackLayout& rows) {
                panel.applovinAdsAvailabilityData = &AddYesNoRow(rows, "Mediation");
                panel.ironSourceAdsAvailabilityData = &AddYesNoRow(rows, "Second mediation");
                panel.editorAdsAvailabilityData = &AddYesNoRow(rows, "Editor ads");
                // The heading is kept by its object and not as a label, since its text is fixed
                // and the object is enough to show or hide it.
                panel.modulesHeader = AddLabel(rows, "Ad types", Sized(kRowWidth, kRowHeight), kRowText,
                                               theme::kGoldText, TextAlign::Left)
                                          .object;
                panel.rewardedVideoAdsAvailabilityData = &AddYesNoRow(rows, "Rewarded video");
                panel.interstitialAdsAvailabilityData = &AddYesNoRow(rows, "Interstitial");
                panel.bannerAdsAvailabilityData = &AddYesNoRow(rows, "Banner");
            }),
        PanelTemplate<AppLovinSettingsDebugPanel>(
            "Mediation",
            [](auto& panel, StackLayout& rows) {
                panel.sdkKeyText = &AddTextRow(rows, "SDK key");
                // The list of ad units starts with no height and, unlike the adapters below, its
                // stack does not fit itself to its rows. The panel therefore gets the list's rect,
                // together with the template for a row.
                GameObject& modules = AddNode(rows, "AdUnits", Sized(kRowWidth, 0));
                StackLayout& moduleRows = modules.Add<StackLayout>();
                moduleRows.vertical = true;
                panel.modulesRootRect = &UiRect::Of(modules);
                panel.modulePrefab = AdUnitRowTemplate();
                panel.iosAdMobAppIDText = &AddTextRow(rows, "iOS app id");
                // The label's parent is the row made by AddTextRow, so this reference covers the
                // caption as well as the value.
                panel.iosAdMobAppIDPanel = panel.iosAdMobAppIDText->object->Parent();
                panel.androidAdMobAppIDText = &AddTextRow(rows, "Android app id");
                panel.androidAdMobAppIDPanel = panel.androidAdMobAppIDText->object->Parent();
                AddLabel(rows, "Adapters", Sized(kRowWidth, kRowHeight), kRowText, theme::kGoldText, TextAlign::Left);
                GameObject& adapters = AddNode(rows, "Adapters", Sized(kRowWidth, 0));
                StackLayout& adapterRows = adapters.Add<StackLayout>();
                // The adapter rows are added later from the template below, and the stack grows
                // from 0 as they come, pushing the card's height with it.
                adapterRows.vertical = adapterRows.fitHeight = true;
                panel.adaptersContent = &adapters;
                panel.adapterDataPanel = AdapterRowTemplate();
            }),
        PanelTemplate<LoggingSettingsDebugPanel>(
            "Logging", [](auto& panel, StackLayout& rows) { panel.logLevelText = &AddTextRow(rows, "Log level"); }),
        PanelTemplate<AnalyticsSettingsDebugPanel>(
            "Analytics",
            [](auto& panel, StackLayout& rows) {
                panel.useLegacyEventSystem = &AddYesNoRow(rows, "Legacy events");
                panel.appMetricaAvailabilityData = &AddYesNoRow(rows, "AppMetrica");
                panel.appsFlyerAvailabilityData = &AddYesNoRow(rows, "AppsFlyer");
                panel.mivrelAnalyticsAvailabilityData = &AddYesNoRow(rows, "Mivrel");
                panel.firebaseAvailabilityData = &AddYesNoRow(rows, "Firebase");
                panel.facebookAvailabilityData = &AddYesNoRow(rows, "Facebook");
                panel.gameAnalyticsAvailabilityData = &AddYesNoRow(rows, "GameAnalytics");
            }),
        PanelTemplate<AppMetricaSettingsDebugPanel>(
            "AppMetrica", [](auto& panel, StackLayout& rows) { panel.apiKeyText = &AddTextRow(rows, "API key"); }),
        PanelTemplate<AppsFlyerSettingsDebugPanel>("AppsFlyer",
                                                   [](auto& panel, StackLayout& rows) {
                                                       panel.androidDevKeyText = &AddTextRow(rows, "Android dev key");
                                                       panel.androidPart = panel.androidDevKeyText->object->Parent();
                                                       panel.iosPart = AddTextRow(rows, "iOS dev key").object->Parent();
                                                       panel.iosAppIdRow =
                                                           AddTextRow(rows, "iOS app id").object->Parent();
                                                   }),
        PanelTemplate<FacebookSettingsDebugPanel>("Facebook",
                                                  [](auto& panel, StackLayout& rows) {
                                                      panel.appIdText = &AddTextRow(rows, "App id");
                                                      panel.clientTokenText = &AddTextRow(rows, "Client token");
                                                  }),
        PanelTemplate<FirebaseSettingsDebugPanel>("Firebase",
                                                  [](auto& panel, StackLayout& rows) {
                                                      panel.crashlyticsAvalability =
                                                          &AddYesNoRow(rows, "Crash reports");
                                                      panel.remoteConfigAvalability =
                                                          &AddYesNoRow(rows, "Remote config");
                                                  }),
        PanelTemplate<GameAnalyticsSettingsDebugPanel>(
            "GameAnalytics",
            [](auto& panel, StackLayout& rows) {
                panel.iosGameKeyRow = AddTextRow(rows, "iOS game key").object->Parent();
                panel.iosSecretKeyRow = AddTextRow(rows, "iOS secret key").object->Parent();
                panel.androidGameKeyText = &AddTextRow(rows, "Android game key");
                panel.androidSecretKeyText = &AddTextRow(rows, "Android secret key");
            }),
        PanelTemplate<MivrelAnalyticsSettingsDebugPanel>("Mivrel",
                                                         [](auto& panel, StackLayout& rows) {
                                                             panel.apiKeyText = &AddTextRow(rows, "API key");
                                                             panel.serverNameText = &AddTextRow(rows, "Server");
                                                         }),
    };
}

// A button in the size of the cells on the ads page. ButtonParts holds references, so changing the
// font size here changes the real label, and the returned copy still leads to the same button.
ButtonParts AddSmallButton(Node parent, std::string name, std::string text, UiGradient colors = theme::kBlue) {
    ButtonParts parts = AddButton(parent, std::move(name), std::move(text), Sized(440, 110), colors);
    parts.label.fontSize = 40;
    return parts;
}

// Fills one column from the top: a status row for each ad type, the switch for checking again, the
// grid of actions and the versions. The column keeps its content at the upper edge, so spare room
// collects at the foot.
void AddAdsPage(GameObject& page, QuorvaleDebugPanel& panel) {
    StackLayout& column = AddColumn(page, "Column", Stretch(30, 20, 30, 20), 14);
    column.alignment = {0.5f, 1};
    // std::pair deduces const char* for the captions, whatever their lengths. The three pairs are
    // then of one type, as a braced list in a range for requires.
    for (const auto& [type, caption] :
         {std::pair{AdType::RewardedVideo, "Rewarded video"}, std::pair{AdType::Interstitial, "Interstitial"},
          std::pair{AdType::Banner, "Banner"}}) {
        GameObject& row = AddRowObject(column, caption);
        auto& label = row.Add<AvailabilityLabel>();
        // A dot of 24 with a radius of 12, a full circle. The text takes the 300 at the right, so
        // at 330 the dot stands 30 clear of it.
        label.availabilityImage = &AddRound(row, Right({-330, 0}, {24, 24}), kWhite, 12);
        label.availabilityText =
            &AddLabel(row, "unknown", Right({0, 0}, {300, kRowHeight}), kRowText, kWhite, TextAlign::Right);
        // The label is stored with its ad type, so the panel can find the row by type and does not
        // depend on the order of the rows.
        panel.availabilityLabelsByType.push_back({type, &label});
    }
    GameObject& toggleRow = AddRowObject(column, "Keep checking");
    ButtonParts toggle = AddButton(toggleRow, "AutoUpdateToggle", "", Right({0, 0}, {140, 60}), {kWhite, kWhite});
    auto& toggleButton = toggle.object.Add<ToggleButton>();
    toggleButton.button = &toggle.button;
    toggleButton.label = &toggle.label;
    // A button this low leaves the usual caption no room.
    Put(toggle.label, Stretch(14, 14, 14, 6));
    toggle.label.fontSize = 32;
    panel.adsStatusAutoUpdateToggle = &toggleButton;

    // Two cells of 440 and a gap of 20 fill the row's 900. The seven buttons take four lines, 4 x
    // 110 + 3 x 16 = 488 of the 500, so there is room for an eighth, but a ninth needs a taller
    // grid.
    GridLayout& buttons = AddGrid(column, "Buttons", Sized(kRowWidth, 500), {440, 110}, {20, 16});
    const auto addAction = [&](const char* name, const char* text, void (QuorvaleDebugPanel::*action)(),
                               UiGradient colors = theme::kBlue) {
        // The method pointer is captured by value, as it is a parameter that ends with this call.
        // The panel is captured by reference: it sits on the window's root, above these buttons,
        // and has to live as long as they do.
        AddSmallButton(buttons, name, text, colors).button.OnClicked.Add(&panel, [&panel, action] {
            (panel.*action)();
        });
    };
    addAction("DebugRewardedButton", "Rewarded", &QuorvaleDebugPanel::ShowRewarded, theme::kGreen);
    addAction("DebugInterstitialButton", "Interstitial", &QuorvaleDebugPanel::ShowInterstitial, theme::kGreen);
    addAction("DebugShowBannerButton", "Show banner", &QuorvaleDebugPanel::DisplayBanner);
    addAction("DebugHideBannerButton", "Hide banner", &QuorvaleDebugPanel::HiddeBanner);
    addAction("DebugMediationButton", "Mediation", &QuorvaleDebugPanel::IronSourceValidation);
    addAction("DebugResetButton", "Reset saves", &QuorvaleDebugPanel::ResetSaves, theme::kRed);
    AddSmallButton(buttons, "DebugCrashButton", "Crash", theme::kRed).button.OnClicked.Add(&panel, [&panel] {
        panel.ForceException();
    });

    AddLabel(column, fmt::format("Version\n{}", Application::Version()), Sized(kRowWidth, 90), kRowText);
    AddLabel(column, fmt::format("Quorvale SDK\n{}", Quorvale::SDK_VERSION), Sized(kRowWidth, 90), kRowText);
    AddLabel(column, fmt::format("Engine Version\n{}", Application::Version()), Sized(kRowWidth, 90), kRowText);
    // The counter sits on this column, but its label goes on the page's parent, the window, where
    // it stands in the upper left corner beside the title.
    auto& fps = column.object->Add<FpsCounter>();
    fps.text =
        &AddLabel(*page.Parent(), "", TopLeft({30, -40}, {160, 60}), kRowText, theme::kGreenText, TextAlign::Left);
}

void AddSettingsPage(GameObject& page) {
    ScrollView& scroll = AddScrollView(page, "Scroll", Stretch(20));
    // The stack goes on the scroll view's content and fits its height, so the length to scroll
    // follows the panels that are put there.
    StackLayout& column = scroll.content->object->Add<StackLayout>();
    column.vertical = column.fitHeight = true;
    column.spacing = 20;
    column.alignment = {0.5f, 1};
    auto& settings = page.Add<SettingsDebugInfo>();
    // The component gets the place for the panels and the templates to copy there. Their order in
    // SdkPanels is the order of this list.
    settings.spawnTransform = scroll.content->object;
    settings.debugSettingsPanels = SdkPanels();
}

void AddConsolePage(GameObject& page) {
    auto& console = page.Add<QuorvaleConsole>();
    // The 150 left free at the foot is for the clear button, which reaches from 25 to 135.
    Image& paper = AddRound(page, Stretch(20, 150, 20, 20), Color::Hex(0x0b1030));
    // Cuts the log at the paper's edge, as a long one would otherwise run down over the button and
    // out of the window.
    paper.object->Add<ClipMask>();
    // Newest first: the top is what matters, and the rest runs off the bottom.
    Label& log = AddParagraph(paper, "", Stretch(20), 28, kWhite);
    log.align = TextAlign::Left;
    log.verticalAlign = TextVerticalAlign::Top;
    // With a fitted size the text would get smaller as the log grew; at a fixed size it stays
    // readable and overflows.
    log.autoSize = false;
    console.console = &log;
    ButtonParts clear = AddButton(page, "DebugClearLogButton", "Clear", Bottom({0, 25}, {440, 110}), theme::kSlate);
    clear.button.OnClicked.Add(&console, [&console] { console.CleanConsole(); });
}

Template<> DebugWindowTemplate() {
    return {
        "QuorvaleDebugPanel", [](GameObject& root) {
            Put(root, Stretch());
            AddDimmer(root);
            // Added after the dimmer, so that the window stands in front of it. The title, the
            // tabs and the pages are its children, while the panel component is on the root.
            Image& window = AddPanel(root, Stretch(30, 60, 30, 90));
            auto& panel = root.Add<QuorvaleDebugPanel>();
            AddLabel(window, "SDK debug", Top({0, -20}, {600, 90}), theme::kTitleText, theme::kGoldText);
            AddCloseButton(window, "CloseDebugButton").button.OnClicked.Add(&panel, [&panel] { panel.ClosePanel(); });

            StackLayout& tabs = AddRow(window, "Tabs", TopStrip(130, 110, 30), 16);
            auto& tabLook = tabs.object->Add<ButtonsComponent>();
            tabLook.normal = theme::kSlate;
            tabLook.selected = theme::kBlue;
            // Each name serves three times: as the tab's caption, as the page's object name and
            // inside the tab's own name, so "Ads" gives "DebugAdsTab". The position in this array
            // is the index that OpenView gets.
            const char* names[] = {"Ads", "Settings", "Console"};
            for (int i = 0; i < 3; ++i) {
                ButtonParts tab = AddSmallButton(tabs, fmt::format("Debug{}Tab", names[i]), names[i]);
                // Three tabs at the small button's 440 would need 1352 with their gaps; at 290
                // they need 902.
                UiRect::Of(tab.object).SetSize({290, 100});
                // i must be captured by value: a reference would point to a loop variable that no
                // longer exists when the tab is pressed.
                tab.button.OnClicked.Add(&panel, [&panel, i] { panel.OpenView(i); });
                tabLook.buttons.push_back(&tab.button);
                // The tabs end at 240 below the window's top, so the pages begin 20 under them.
                // All three fill the same area, and just the first starts active.
                GameObject& page = AddNode(window, names[i], Stretch(0, 0, 0, 260));
                page.SetActive(i == 0);
                panel.panels.push_back(&page);
            }
            // The pages are filled by index after the loop has made them all. These three lines
            // must follow the order of the names above, or a tab would open another tab's content.
            AddAdsPage(*panel.panels[0], panel);
            AddSettingsPage(*panel.panels[1]);
            AddConsolePage(*panel.panels[2]);
        }};
}

}  // namespace

void AddSdkDebugWidget(GameObject& sdkRoot) {
    // The canvas, the button and the window that opens later all hang below this one node, so what
    // happens to it takes the whole debug UI along.
    GameObject& development = AddNode(sdkRoot, "DevelopmentBuild");
    development.Add<DevelopmentBuild>();
    Canvas& canvas = AddCanvas("SdkDebugCanvas", kSdkDebugLayer, &development);
    ButtonParts button = AddButton(canvas, "SdkDebugButton", "SDK", TopLeft({0, 0}, {150, 150}), theme::kSlate);
    auto& widget = button.object.Add<DebugWidget>();
    // Just the template is stored, so the window and its pages are not built together with the
    // button.
    widget.debugPanel = DebugWindowTemplate();
    widget.windowParent = canvas.object;
    widget.defaultPosition = Vec2(100, -380);
}

}  // namespace content
