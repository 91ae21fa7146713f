/*
 * Builds three windows that stand for the phone's own: a sheet that asks a question, a web page
 * and a toast. Each builder puts a StandInDialog on the root, adds a canvas on kPhoneLayer and
 * binds just the parts that its window has. FillPhoneDialogs hands the builders over as named
 * templates, so no window is built at that point.
 */
#include "content/services/service_layouts.h"
#include "standins/standin_views.h"

namespace content {

namespace {

// These stand for the phone's own windows, so they are paper white and not the game's navy.
constexpr Color kPaper = Color::Hex(0xf7f9ff);

void BuildDialog(GameObject& root) {
    root.Add<ScreenCover>();
    auto& dialog = root.Add<StandInDialog>();
    Canvas& page = AddCanvas("Canvas", kPhoneLayer, &root);
    AddDimmer(page);
    Image& sheet = AddRound(page, Center({0, 0}, {920, 800}), kPaper, 48);
    dialog.title = &Printed(AddLabel(sheet, "", TopStrip(50, 100, 60), 68));
    dialog.body = &Printed(AddParagraph(sheet, "", Stretch(70, 230, 70, 170)), theme::kNavy);
    StackLayout& answers = AddRow(sheet, "Answers", BottomStrip(56, 140, 50), 24);
    // Two buttons of 398 and the gap of 24 make 820, the sheet's 920 less 50 at each side.
    dialog.declineButton = &AddButton(answers, "DeclineButton", "", Sized(398, 140), theme::kSlate).button;
    dialog.acceptButton = &AddButton(answers, "ConfirmButton", "", Sized(398, 140), theme::kBlue).button;
}

// Uses the same StandInDialog as the question, but with one way out: the toolbar's button is bound
// as acceptButton and declineButton is left unset.
void BuildWebPage(GameObject& root) {
    root.Add<ScreenCover>();
    auto& dialog = root.Add<StandInDialog>();
    Canvas& page = AddCanvas("Canvas", kPhoneLayer, &root);
    AddBackdrop(page, {kPaper, Color::Hex(0xdfe7fb)});
    dialog.title = &Printed(AddLabel(page, "", TopStrip(220, 120, 80), 88, kWhite, TextAlign::Left));
    dialog.body = &Printed(AddParagraph(page, "", Stretch(80, 80, 80, 380), 48), theme::kNavy);
    dialog.body->align = TextAlign::Left;
    dialog.body->verticalAlign = TextVerticalAlign::Top;

    Image& toolbar = AddImage(page, "", TopStrip(0, 160));
    AddImage(toolbar, "", BottomStrip(0, 4), theme::kSoftText);
    AddIcon(toolbar, "services/app_icon", Left({70, 0}, {110, 110}));
    Image& done = AddImage(toolbar, "", Right({-30, 0}, {260, 130}));
    done.object->name = "CloseWebPageButton";
    Printed(AddLabel(done, "", Stretch(10), 52), kBlack);
    dialog.acceptButton = &MakeButton(done);
}

void BuildToast(GameObject& root) {
    auto& dialog = root.Add<StandInDialog>();
    Canvas& page = AddCanvas("Canvas", kPhoneLayer, &root);
    // The toast has no buttons, so touches go through it to what lies below.
    page.takesTouches = false;
    Image& sheet = AddRound(page, Top({0, -200}, {960, 210}), kPaper, 48);
    AddIcon(sheet, "icons/star", Left({36, 0}, {130, 130}));
    dialog.title =
        &Printed(AddLabel(sheet, "", Stretch(200, 110, 40, 26), theme::kButtonText, kWhite, TextAlign::Left));
    // The title takes the 74 from 26 to 100 below the sheet's top, and the body the 70 from 110 to
    // 180. Both start at 200, past the icon that ends at 166.
    dialog.body = &Printed(AddLabel(sheet, "", Stretch(200, 30, 40, 110), theme::kSmallText, kWhite, TextAlign::Left));
    PopWhenShown(sheet);
}

}  // namespace

void FillPhoneDialogs(StandInViews& views) {
    views.dialog = {"PhoneDialog", BuildDialog};
    views.webPage = {"WebPage", BuildWebPage};
    views.toast = {"PhoneToast", BuildToast};
}

}  // namespace content
