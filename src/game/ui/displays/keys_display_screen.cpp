/*
 * The counter and the flights are independent: the number is rewritten only at the start and when
 * the inventory gains or loses a key, while a KeyUsed message just launches a copy of the key
 * template. Each flight keeps its own clock, target and callback in a list that the update
 * advances. On landing it plays its sound, destroys the copy, runs the callback and leaves the
 * list.
 */
#include "game/ui/displays/keys_display_screen.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/sound_play_service.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_item.h"

void KeysDisplayScreen::Inject(const Container& container) { container.Fill(inventory); }

void KeysDisplayScreen::Start() {
    inventory->OnItemAdded.Add(this, &KeysDisplayScreen::OnInventoryChanged);
    inventory->OnItemRemoved.Add(this, &KeysDisplayScreen::OnInventoryChanged);
    GameLevel::Subscribe(this, &KeysDisplayScreen::OnKeyUsed);
    ShowCount();
}

void KeysDisplayScreen::ShowCount() { keysLabel->text = fmt::format("{}", inventory->GetItemsCount(keyArchetype)); }

void KeysDisplayScreen::OnInventoryChanged(const std::shared_ptr<InventoryItem>& item, int) {
    // Other items come and go through the same events and leave the number alone.
    if (item && item->archetype == keyArchetype) ShowCount();
}

void KeysDisplayScreen::OnKeyUsed(const GameMessages::KeyUsed& message) {
    // Made under the start marker's parent, so that the copy lives beside the marker and not
    // inside it.
    GameObject& key = keyTemplate.Instantiate(keyStart->Parent());
    key.SetPosition(keyStart->Position());
    key.SetActive(true);
    SoundPlayService::CommonGameSounds().buttonClick->Play();
    animatedKeys.push_back({.key = &key, .targetUI = message.targetUI, .endCallback = message.endCallback});
}

// Real time, so that a key arrives while play is paused.
void KeysDisplayScreen::Update() {
    for (AnimatedKey& flight : animatedKeys) {
        flight.time += Time::UnscaledDelta();
        const GameObject* target = flight.targetUI;
        if (!target) {
            Log::Error("The key's lock is gone; the key lands at once");
            // Lifting the clock to the full flight time sends this key through the landing below
            // in the same frame, so the callback still runs although there is no lock to fly to.
            flight.time = std::max(flight.time, useKeyTime);
        } else if (GameObject* key = flight.key) {
            // With the default line and 0.5 s, a key is halfway at 0.25 s. The clamp keeps a curve
            // that overshoots from carrying the key past the lock.
            const float progress = std::clamp(useKeyCurve.Evaluate(flight.time / useKeyTime), 0.0f, 1.0f);
            const Vec3 start = keyStart->Position();
            // The lock's position is read afresh in each frame, so the key follows a lock that
            // moves or scrolls.
            key->SetPosition(start + (target->Position() - start) * progress);
        }
        if (flight.time < useKeyTime) continue;
        if (useKeySFX) useKeySFX->Play();
        if (GameObject* key = flight.key) Destroy(key);
        // The stored callback is emptied before it runs, so this flight cannot call it twice.
        if (flight.endCallback) std::exchange(flight.endCallback, nullptr)();
    }
    // The same limit as the landing test above: what has landed in this pass is removed in this
    // pass.
    std::erase_if(animatedKeys, [this](const AnimatedKey& flight) { return flight.time >= useKeyTime; });
}
