// Hands the hero's own parts to the scene's container, for whatever asks for them by type: its ragdoll and
// its animator.
#pragma once

class Container;
class PlayerController;

struct PlayerCharacterInstaller {
    static void InstallBindings(Container& container, PlayerController& hero);
};
