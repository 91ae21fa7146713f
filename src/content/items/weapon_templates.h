// The arms of a character's rig.
#pragma once

class Animator;
class Equipper;
class GameObject;

namespace content {

// Gives the object that carries the controller and animator its Equipper, with fists at the weapon pivot.
Equipper& AddEquipper(GameObject& character, Animator& animator, GameObject& weaponPivot, GameObject& shieldPivot,
                      bool isHero);

}  // namespace content
