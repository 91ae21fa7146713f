// Class-wide state that lasts for one run of the game. It survives scene loads and is thrown away
// when the engine shuts down, so one process can boot the game many times.
#pragma once

// Has the function called when this run ends; the latest added goes first.
void AtRunEnd(void (*cleanUp)());
void EndRun();

// The run's one T, made on first use. Give each use a type of its own:
//
//     struct State { bool isLoaded = false; };
//     PerRun<State>().isLoaded = true;
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}
