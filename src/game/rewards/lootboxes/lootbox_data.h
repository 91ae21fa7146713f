// One owned lootbox: its type, the configuration it dropped with, and its opening timer, which runs on
// the UTC wall clock and so goes on while the game is closed. The slot array of all of them is saved
// as "Lootboxes_Json", one element per slot, null for an empty one.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "game/core/profile/json_date_time.h"
#include "game/rewards/lootboxes/lootbox_config.h"

struct LootboxData {
    Event<> OnCanBeOpened;
    Event<> OnStartOpening;

    int id = 0;
    LootboxConfigPtr config;  // may be none only until the data service has looked it up
    bool isValid = false;     // in a slot
    bool isStartedOpening = false;
    JsonDateTime startOpenTime;  // file time 0 until the timer starts
    JsonDateTime endOpenTime;
    int overrideOpenTime = 0;  // seconds; above 0 it replaces the configured time
    bool isOpened = false;     // this run only

    bool CanBeOpened() const { return canBeOpened; }
    // Raises OnCanBeOpened when set to true.
    void SetCanBeOpened(bool value);

    // Seconds: the override, else the configured time, else 0.
    int OpenTime() const;
    // Development builds cut it to the debug opening time; GetDurationTime is never cut.
    void StartOpening();
    // Negative once the end has passed, and hugely so for a timer that never started.
    double GetRemainingSeconds() const;
    double GetDurationSeconds() const { return OpenTime(); }

    // The debug opening time of development builds.
    static int DebugOpenTime();

    static std::shared_ptr<LootboxData> FromJson(const Json& json);
    Json ToJson() const;

private:
    bool canBeOpened = false;
};

struct LootboxArray {
    std::vector<std::shared_ptr<LootboxData>> lootboxDatas;  // none marks an empty slot

    // Throws JsonError when "lootboxDatas" or a lootbox's "id" is missing, or a value is of the wrong kind.
    static LootboxArray FromJson(const Json& json);
    Json ToJson() const;
};
