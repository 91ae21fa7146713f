#include "content/core/core_services.h"

#include "game/core/game_level.h"
#include "game/core/sound/game_music_service.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/utilities/device_screen_tracker.h"

namespace content {

void BuildCoreServices(GameplayScene& gameplay) {
    gameplay.AddService<GameLevel>("GameLevel");
    gameplay.AddService<DeviceScreenTracker>("DeviceScreenTracker");

    auto& music = gameplay.AddService<GameMusicService>("GameMusicService");
    music.menuClip = Sounds::GetSingle("music_menu");
    music.fightClip = Sounds::GetSingle("music_road");
    music.fadeSpeed = music.menuClip->volume;  // a second from silence to the music's own level
    gameplay.AddService<SoundPlayService>("SoundPlayService").gameMusicService = &music;
}

}  // namespace content
