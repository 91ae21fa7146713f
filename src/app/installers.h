// The two installers, which fill the gameplay scene's container before anything is injected.
#pragma once

class Container;

// Binds the designer data, and the inventory loaded from the save.
struct PresetsInstaller {
    static void InstallBindings(Container& container);
};

// Binds the scene's services, one instance each.
struct GameLevelInstaller {
    static void InstallBindings(Container& container);
};
