#include "content/core/core_services.h"

#include "content/theme/widgets.h"
#include "game/core/game_level.h"
#include "game/core/screens/no_internet_popup.h"
#include "game/core/screens/save_problem_notice.h"
#include "game/core/screens/ui_drag_event.h"
#include "game/core/sound/game_music_service.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/utilities/device_screen_tracker.h"

namespace content {
namespace {

// The component watches the network from the services, which are always active; only its root comes and goes.
void BuildNoInternetPopup(GameplayScene& gameplay) {
    auto& popup = gameplay.AddService<NoInternetPopup>("NoInternetPopup");
    Canvas& canvas = AddCanvas("NoInternetCanvas", theme::kSystemLayer, popup.object);
    popup.root = canvas.object;

    const Popup window = AddPopup(canvas, "NoInternetWindow", "NO CONNECTION", {860, 880}, theme::kRed);
    AddIcon(window.window, "icons/offline", Center({0, 160}, {240, 240}));
    AddParagraph(window.window, "The road needs the internet. Connect, and the fight goes on.",
                 Stretch(80, 250, 80, 450));

    const ButtonParts check =
        AddButton(window.window, "CheckConnectionButton", "TRY AGAIN", Bottom({0, 70}, {560, 150}));
    popup.checkConnectionButton = &check.button;
    popup.buttonContentDefault = check.label.object;
    GameObject& checking = AddNode(check.face, "Checking");
    Image& spinner = AddIcon(checking, "ui/ring", Left({50, 8}, {70, 70}));
    spinner.fill = Image::Fill::Clockwise;  // an open arc, so that the turn shows
    spinner.fillAmount = 0.7f;
    Spin(spinner, 0.8f);
    AddLabel(checking, "CHECKING", Stretch(130, 20, 30, 20), theme::kButtonText);
    popup.buttonContentChecking = &checking;
}

// Above every screen, and never in the way of a finger.
void BuildLongPressIndicator(GameplayScene& gameplay) {
    Canvas& canvas = AddCanvas("LongPressCanvas", theme::kHandLayer, &gameplay.services);
    canvas.takesTouches = false;
    Image& ring = AddImage(canvas, "ui/ring", Center({0, 0}, {150, 150}), theme::kGoldText);
    ring.object->name = "LongPressIndicator";
    ring.fill = Image::Fill::Clockwise;
    ring.takesTouches = false;
    ring.object->Add<LongPressIndicator>().indicator = &ring;
}

}  // namespace

void BuildCoreServices(GameplayScene& gameplay) {
    gameplay.AddService<GameLevel>("GameLevel");
    gameplay.AddService<DeviceScreenTracker>("DeviceScreenTracker");

    auto& music = gameplay.AddService<GameMusicService>("GameMusicService");
    music.menuClip = Sounds::GetSingle("music_menu");
    music.fightClip = Sounds::GetSingle("music_road");
    music.fadeSpeed = music.menuClip->volume;  // a second from silence to the music's own level
    gameplay.AddService<SoundPlayService>("SoundPlayService").gameMusicService = &music;
}

void BuildCoreOverlays(GameplayScene& gameplay) {
    BuildNoInternetPopup(gameplay);
    BuildLongPressIndicator(gameplay);
}

// Under the money bar, over everything but the outside services' windows, and in no finger's way.
void BuildSaveProblemNotice() {
    GameObject& holder = GameObject::Create("SaveProblemNotice");
    auto& notice = holder.Add<SaveProblemNotice>();
    Canvas& canvas = AddCanvas("SaveProblemCanvas", theme::kSystemLayer + 5, &holder);
    canvas.takesTouches = false;
    notice.root = canvas.object;
    // Under the money bar and the level's progress, so that it hides neither.
    const float top = theme::kFightProgressTop + theme::kFightProgressHeight + 20;
    Image& strip = AddRound(canvas, TopStrip(top, 150, 30), theme::kRed.bottom, 28);
    strip.takesTouches = false;
    Label& label = AddParagraph(strip, "", Stretch(30, 10, 30, 10), theme::kSmallText, kWhite);
    notice.label = &label;
    canvas.object->SetActive(false);
}

}  // namespace content
