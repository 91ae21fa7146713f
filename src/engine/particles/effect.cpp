/*
 * Reads effects from JSON and keeps each one for the run, so that everything naming an effect
 * shares a single copy. Get loads on first use, and LoadAll does so for every effect up front.
 * Reading an Effect goes through its emitters one by one in three passes, for emission, motion and
 * look, checking values as it goes; reading an Effect pointer takes a name and resolves it through
 * Get.
 */
#include "engine/particles/effect.h"

#include <filesystem>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/base/per_run.h"

namespace {

struct LoadedEffects {
    // The transparent comparison allows lookup by string_view without building a string. Map nodes
    // do not move, so references handed out by Get stay valid while more effects load.
    std::map<std::string, Effect, std::less<>> byName;
};

std::string PathOf(std::string_view name) { return fmt::format("effects/{}.json", name); }

// A missing key leaves the spread as it was. A pair of 2 and 5 becomes min 2 and max 5, while 5
// and 2 fails the check.
void ReadSpread(const DataNode& parent, std::string_view key, Spread& spread) {
    const auto node = parent.Find(key);
    if (!node) return;
    const Vec2 bounds = node->As<Vec2>();
    node->Check(bounds.x <= bounds.y, "the least must come first");
    spread = {bounds.x, bounds.y};
}

void ReadEmission(const DataNode& node, Emitter& emitter) {
    node.Read("burst", emitter.burst);
    node.Read("rate", emitter.rate);
    node.Read("perMetre", emitter.perMetre);
    node.Read("delay", emitter.delay);
    ReadSpread(node, "life", emitter.life);
    // Checked after reading, so an emitter that leaves life out has its default checked too. The
    // least value is the one that matters, as the spread is ordered.
    node.Check(emitter.life.min > 0, "life must be above 0");
    node.Check(emitter.burst >= 0 && emitter.rate >= 0 && emitter.perMetre >= 0, "counts must not be negative");

    node.Read("shape", emitter.shape);
    node.Read("offset", emitter.offset);
    node.Read("box", emitter.box);
    node.Read("radius", emitter.radius);
    node.Read("direction", emitter.direction);
    node.Read("angle", emitter.angle);
}

void ReadMotion(const DataNode& node, Emitter& emitter) {
    ReadSpread(node, "speed", emitter.speed);
    node.Read("drag", emitter.drag);
    node.Read("gravity", emitter.gravity);
    node.Read("drift", emitter.drift);
    node.Read("orbit", emitter.orbit);
    node.Read("local", emitter.local);
    node.Read("floor", emitter.floor);
    node.Read("collides", emitter.collides);
}

void ReadLook(const DataNode& node, Emitter& emitter) {
    // The sprite is the one field an emitter must name; the others keep their defaults when left
    // out.
    node.Require("sprite", emitter.sprite);
    node.Read("glow", emitter.glow);
    node.Read("facing", emitter.facing);
    ReadSpread(node, "size", emitter.size);
    node.Read("aspect", emitter.aspect);
    node.Read("stretch", emitter.stretch);
    ReadSpread(node, "rotation", emitter.rotation);
    ReadSpread(node, "spin", emitter.spin);
    node.Read("flutter", emitter.flutter);
    node.Read("sizes", emitter.sizes);
    node.Read("colors", emitter.colors);
    node.Read("tints", emitter.tints);
    // Only the upper bound is checked, so a size may range from 0 upwards.
    node.Check(emitter.size.max > 0, "size must be above 0");
    node.Check(!emitter.sizes.empty() && !emitter.colors.empty() && !emitter.tints.empty(),
               "sizes, colors and tints must not be empty");
}

}  // namespace

const Effect& Effect::Get(std::string_view name) {
    auto& loaded = PerRun<LoadedEffects>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    // The effect is loaded before anything is inserted, so a load that throws leaves no half-read
    // entry behind.
    return loaded.emplace(name, LoadData<Effect>(PathOf(name))).first->second;
}

void Effect::LoadAll() {
    // Effects are known by file name without folder or extension, so fire.json is loaded as fire.
    for (const std::string& path : ListAssets("effects", ".json")) Get(std::filesystem::path(path).stem().string());
}

void ReadValue(const DataNode& node, Effect& effect) {
    node.Read("duration", effect.duration);
    node.Read("loop", effect.loop);
    for (const DataNode& item : node["emitters"].Items()) {
        Emitter& emitter = effect.emitters.emplace_back();
        ReadEmission(item, emitter);
        ReadMotion(item, emitter);
        ReadLook(item, emitter);
        // With a duration of 2, a delay of 1.5 passes and one of 2 does not, unless the effect
        // loops. The duration must therefore be read before the emitters.
        item.Check(effect.loop || emitter.delay < effect.duration, "delay must be less than the duration");
    }
    node.Check(effect.duration > 0, "duration must be above 0");
    node.Check(!effect.emitters.empty(), "an effect needs an emitter");
}

void ReadValue(const DataNode& node, const Effect*& effect) {
    const auto name = node.As<std::string>();
    // Looking for the file first ties a misspelt name to the node that holds it, before any load
    // is tried.
    node.Check(std::filesystem::exists(AssetPath(PathOf(name))), fmt::format("there is no effect \"{}\"", name));
    effect = &Effect::Get(name);
}
