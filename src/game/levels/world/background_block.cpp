/*
 * Keeps a strip of background pieces around the hero along z, growing it at either end within
 * buildRadius and trimming it beyond destroyRadius. The list runs from the back piece to the front
 * one, and Spawn keeps that order. Update adds at most one piece to each end, so a long gap fills
 * over several frames.
 */
#include "game/levels/world/background_block.h"

#include "engine/base/random.h"
#include "game/fights/character/player_controller.h"

void BackgroundBlock::Wake() {
    currentPosition = 0;
    if (!clearChildOnAwake) return;
    // Loops over a copy, because destroying a child may change the list being walked.
    for (GameObject* child : std::vector<GameObject*>(object->Children()))
        if (child->Get<BackgroundItem>()) Destroy(child);
}

float BackgroundBlock::HeroZ() const {
    PlayerController* hero = PlayerController::player;
    return hero ? hero->object->Position().z : 0;
}

void BackgroundBlock::Update() {
    // Destroyed pieces leave the strip first.
    std::erase_if(builded, [](const Ref<BackgroundItem>& piece) { return !piece; });
    if (possiblePrefabs.empty()) return;
    const float a = HeroZ();
    if (builded.empty()) {
        Spawn(0);
        return;
    }
    BackgroundItem& first = *builded.front();
    BackgroundItem& last = *builded.back();
    const float firstZ = first.object->Position().z;
    const float lastZ = last.object->Position().z;
    // A piece of size 10 at scale 2 reaches 10 to each side of its centre.
    const float firstHalf = first.size * 0.5f * first.object->WorldScale().z;
    const float lastHalf = last.size * 0.5f * last.object->WorldScale().z;
    const float firstBack = firstZ - firstHalf, firstFront = firstZ + firstHalf;
    const float lastBack = lastZ - lastHalf, lastFront = lastZ + lastHalf;
    if (firstBack > a - buildRadius) Spawn(-1);
    // With the hero at 100 and a buildRadius of 50, a piece is added while the front edge lies
    // below 150.
    if (lastFront < a + buildRadius) Spawn(+1);
    // Testing the near edge means the whole piece is out of range. The last piece stays, as Spawn
    // needs a neighbour to build on.
    if (firstFront < a - destroyRadius && builded.size() > 1) {
        Destroy(builded.front()->object);
        builded.erase(builded.begin());
    }
    if (lastBack > a + destroyRadius && builded.size() > 1) {
        Destroy(builded.back()->object);
        builded.pop_back();
    }
}

void BackgroundBlock::Spawn(int sign) {
    if (possiblePrefabs.empty()) return;
    const int count = static_cast<int>(possiblePrefabs.size());
    int k = Random::Range(0, count);
    // With one piece there is nothing else to draw.
    if (antiRandom && count > 1)
        while (k == prevIndex) k = Random::Range(0, count);
    // Shared by both ends, so antiRandom avoids the piece spawned last, which need not be the new
    // neighbour.
    prevIndex = k;
    BackgroundItem& piece = possiblePrefabs[k].Instantiate(object);
    const float half = piece.size * 0.5f * piece.object->LocalScale().z;
    float z = half;  // an empty strip starts with the back edge at 0
    if (sign != 0 && !builded.empty()) {
        const BackgroundItem& neighbour = sign > 0 ? *builded.back() : *builded.front();
        const float neighbourHalf = neighbour.size * 0.5f * neighbour.object->LocalScale().z;
        // The edges touch: beside a neighbour at 10 with half 5, a piece with half 3 goes to 18 in
        // front or 2 behind.
        z = neighbour.object->LocalPosition().z + (neighbourHalf + half) * static_cast<float>(sign);
    }
    currentPosition = z;
    piece.object->SetLocalPosition({piece.depthOffset, 0, z});
    if (sign > 0) builded.push_back(&piece);
    else builded.insert(builded.begin(), &piece);
}

void BackgroundBlock::Clear() {
    for (const auto& piece : builded)
        if (piece) Destroy(piece->object);
    // With the list empty, the next Update starts the strip at 0 again, wherever the hero is.
    builded.clear();
    currentPosition = 0;
}
