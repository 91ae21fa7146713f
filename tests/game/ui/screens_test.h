// The game's real screens on a bare scene, with the bus, the time scale and nothing of the road.
#pragma once

#include <vector>

#include "engine/scene/container.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/data/level_data.h"
#include "support/engine_test.h"

class TimescaleService;
class UiService;

class ScreensTest : public EngineTest {
protected:
    ScreensTest();

    template <class T>
    static T& Find() {
        // Inactive objects are searched too, since a screen that is not shown is switched off.
        return *Ref(Scenes::Find<T>(Search::IncludeInactive));
    }
    // Asks about the whole chain of parents: a screen that is on under a parent that is off does
    // not count as shown.
    static bool Shown(const Component& screen) { return screen.object->IsActiveInHierarchy(); }
    static std::shared_ptr<LevelProcessingData> Result(int levelIndex, bool success,
                                                       LevelData::LevelTypes type = LevelData::LevelTypes::DEFAULT);

    template <class Message>
    void Hear(std::vector<Message>& heard) {
        // The vector is held by reference and must live as long as messages are published.
        // Messages the test publishes itself land in it too, in order.
        GameLevel::Subscribe<Message>(&listener, [&heard](const Message& message) { heard.push_back(message); });
    }

    Container container;
    Inventory inventory{ItemsDatabase::Get()};
    UiService* ui = nullptr;
    TimescaleService* timescale = nullptr;
    Object listener;
};
