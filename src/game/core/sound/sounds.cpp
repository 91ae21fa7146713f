/*
 * Loads the named sound sets and slots from one JSON file and answers lookups with pointers into
 * them. Each lookup goes through PerRun<SoundLibrary>, whose constructor reads the sets first,
 * then the slots, then the shared sounds, which point at sets already read. The entries live in
 * maps, whose nodes don't move as others are added, so a pointer stays good as long as its library
 * does.
 */
#include "game/core/sound/sounds.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"

namespace {

constexpr const char* kFile = "data/sounds.json";

// std::less<> lets find take a string_view without building a std::string first.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// The node is the name of one of the entries.
template <class T>
T* Named(ByName<T>& entries, const DataNode& node) {
    const auto entry = entries.find(node.As<std::string>());
    // Fail must not return, since the next line dereferences the entry.
    if (entry == entries.end()) node.Fail(fmt::format("{} has no \"{}\"", kFile, node.As<std::string>()));
    return &entry->second;
}

template <class T>
T* Named(ByName<T>& entries, std::string_view name) {
    const auto entry = entries.find(name);
    if (entry == entries.end()) throw DataError(fmt::format("{} has no \"{}\"", kFile, name));
    return &entry->second;
}

MultiAudioClip ReadSet(const DataNode& node) {
    MultiAudioClip set;
    for (const DataNode& clip : node["clips"].Items()) {
        const auto name = clip.As<std::string>();
        // A runtime_error from the clip lookup is passed on through the clip's own node, which
        // ties the failure to the entry that named it.
        try {
            set.clips.push_back(&AudioClip::Get(name));
        } catch (const std::runtime_error& error) {
            clip.Fail(error.what());
        }
    }
    node.Read("playTogether", set.playTogether);
    node.Read("volume", set.volume);
    node.Check(!set.clips.empty(), "a set needs at least one clip");
    // Written as what must hold, so a NaN volume fails too.
    node.Check(set.volume >= 0 && set.volume <= 1, "volume must be from 0 to 1");
    return set;
}

struct SoundLibrary {
    SoundLibrary() {
        ReadData(kFile, [this](const DataNode& root) {
            for (const auto& [name, node] : root["sets"].Members()) sets[name] = ReadSet(node);
            // Indexing creates the slot, which then keeps its address for the pointers that Slot
            // hands out.
            for (const auto& [name, node] : root["slots"].Members()) node.Read("isPooling", slots[name].isPooling);
            root["slots"].Check(!slots.empty(), "the weapons need at least one slot for their swing");
            ReadCommon(root["common"]);
        });
    }

    void ReadCommon(const DataNode& node) {
        common = {
            .cashPay = Named(sets, node["cashPay"]),
            .moneyPickup = Named(sets, node["moneyPickup"]),
            .upgrade = Named(sets, node["upgrade"]),
            .buttonClick = Named(sets, node["buttonClick"]),
            .dragBegin = Named(sets, node["dragBegin"]),
            .dragEnd = Named(sets, node["dragEnd"]),
            .fullInventory = Named(sets, node["fullInventory"]),
            .clockTick = Named(sets, node["clockTick"]),
            .winSFX = Named(sets, node["winSFX"]),
            .loseSFX = Named(sets, node["loseSFX"]),
            .death = Named(sets, node["death"]),
            .pain = Named(sets, node["pain"]),
            .mergePerk = Named(sets, node["mergePerk"]),
        };
        node.Read("painChance", common.painChance);
        node.Check(common.painChance >= 0 && common.painChance <= 1, "painChance must be from 0 to 1");
    }

    ByName<MultiAudioClip> sets;
    ByName<MultiAudioClipProxy> slots;
    CommonGameSounds common;
};

}  // namespace

void CommonGameSounds::PlayPain() const {
    // The strict comparison keeps a painChance of 0 silent.
    if (Random::Value() < painChance) pain->Play();
}

namespace Sounds {

const MultiAudioClip* Get(std::string_view name) { return Named(PerRun<SoundLibrary>().sets, name); }

const MultiAudioClip* GetSingle(std::string_view name) {
    const MultiAudioClip* set = Get(name);
    // Refused at lookup, so an unsuitable set shows up when it is asked for, not when it is due to
    // sound.
    if (set->playTogether) throw DataError(fmt::format("{}: \"{}\" must not have playTogether", kFile, name));
    return set;
}

MultiAudioClipProxy* Slot(std::string_view name) { return Named(PerRun<SoundLibrary>().slots, name); }

const CommonGameSounds& Common() { return PerRun<SoundLibrary>().common; }

}  // namespace Sounds

void ReadValue(const DataNode& node, const MultiAudioClip*& set) { set = Named(PerRun<SoundLibrary>().sets, node); }

void ReadValue(const DataNode& node, MultiAudioClipProxy*& slot) { slot = Named(PerRun<SoundLibrary>().slots, node); }
