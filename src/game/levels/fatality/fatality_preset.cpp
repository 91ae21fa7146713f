/*
 * Copies a prop's local pose and scale between its object and its fields, overwriting whichever
 * side receives them.
 */
#include "game/levels/fatality/fatality_preset.h"

void FatalitySpawnItem::SaveTransforms() {
    localPosition = object->LocalPosition();
    localRotation = object->LocalRotation();
    localScale = object->LocalScale();
}

void FatalitySpawnItem::LoadTransforms() {
    object->SetLocalPose(localPosition, localRotation);
    object->SetLocalScale(localScale);
}
