// The keys counter of the perks board, and the keys that fly from it to the lock that they open.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/template.h"
#include "game/core/screens/screen_base.h"

class Inventory;
class InventoryItemArchetype;
class InventoryItem;
class Label;
class MultiAudioClip;

namespace GameMessages {
struct KeyUsed;
}

class KeysDisplayScreen : public ScreenBase {
public:
    struct AnimatedKey {
        Ref<GameObject> key;
        // The lock may go before the key arrives: the perks screen can be closed mid-flight.
        Ref<GameObject> targetUI;
        float time = 0;
        std::function<void()> endCallback;
    };

    Ref<Label> keysLabel;
    const InventoryItemArchetype* keyArchetype = nullptr;
    float useKeyTime = 0.5f;  // real seconds
    // Where a flight starts; a copy is made under its parent for each.
    Ref<GameObject> keyStart;
    Template<> keyTemplate;
    Curve useKeyCurve = Curve::Linear({{0, 0}, {1, 1}});
    const MultiAudioClip* useKeySFX = nullptr;

    size_t FlyingKeys() const { return animatedKeys.size(); }

private:
    void Inject(const Container& container) override;
    void Start() override;
    void Update() override;
    void OnInventoryChanged(const std::shared_ptr<InventoryItem>& item, int count);
    void OnKeyUsed(const GameMessages::KeyUsed& message);
    void ShowCount();

    Ref<Inventory> inventory;
    std::vector<AnimatedKey> animatedKeys;
};
