/*
 * Hands out one shared AudioClip for each name, reading the file's header on the first request to
 * learn how long the sound lasts. The samples themselves are not loaded here.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/format.h"

namespace {

// The plain header that the build writes before the samples.
struct WaveHeader {
    // The fields add up to 44 bytes without padding, so they can be read in one go; the data chunk
    // must follow the format directly.
    std::array<char, 28> preamble;
    uint32_t bytesPerSecond;
    std::array<char, 4> sampleLayout;
    std::array<char, 4> dataTag;
    uint32_t dataBytes;
};

double ReadLength(const std::string& path) {
    WaveHeader header{};
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header))
        throw std::runtime_error(fmt::format("cannot read {}", path));
    if (std::memcmp(header.dataTag.data(), "data", 4) != 0 || header.bytesPerSecond == 0 || header.dataBytes == 0)
        throw std::runtime_error(fmt::format("{} is not a plain WAV file", path));
    // At 128000 bytes a second, 192000 bytes last 1.5 seconds.
    return static_cast<double>(header.dataBytes) / header.bytesPerSecond;
}

}  // namespace

// Map entries never move, so the reference stays good, and the device can key its samples by the
// clip's address. A failed read throws before anything is stored, so the next call tries again.
const AudioClip& AudioClip::Get(std::string_view name) {
    // Clips never change, so the runs of one process share them.
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    const std::string path = AssetPath(fmt::format("sounds/{}.wav", name));
    return clips.emplace(name, AudioClip{std::string(name), path, ReadLength(path)}).first->second;
}
