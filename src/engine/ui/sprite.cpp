#include "engine/ui/sprite.h"

#include <array>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/model_icon.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_atlas.h"

namespace {

// The build rasterises each sprite at one pixel a layout unit.
constexpr float kPixelsPerUnit = 1;
constexpr int kPageSize = 2048;
constexpr int kPageRows = 64;  // a page's height is a multiple of this
// Room around each sprite, so that smaller mip levels do not bleed into their neighbours.
constexpr int kPadding = 8;
// A page goes up at a half or a quarter of its size when the screen shows it that much smaller: as sharp, and a
// fraction of the memory. Sprites sit at multiples of this, so that they shrink to whole pixels.
constexpr int kMostShrink = 4;
constexpr size_t kReadAhead = 4;  // pictures decoded and not yet sent, at most
constexpr size_t kHelpers = 2;
// Model pictures are square, and this large in layout units.
constexpr float kModelSpriteSize = 256;
constexpr TextureOptions kSmoothWhenSmall{.mipmaps = false};

using PlacePiece = std::function<void(const Bitmap&, IVec2)>;

IVec2 PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) || header[12] != 'I' || header[13] != 'H')
        throw std::runtime_error(fmt::format("{} is not a PNG image", path));
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

}  // namespace

struct Sprite::Record {
    std::string name;
    std::string path;  // of the picture; empty for a model's
    std::string model;
    IVec2 pixels{0};
    Vec2 size{0};
    Insets border;
    // In the atlas, once packed.
    int page = -1;
    IVec2 corner{0};
    // Its picture is decoded and sent only once it is drawn: most sprites are not on the first screen.
    mutable bool drawn = false;
    mutable int decodes = 0;
};

struct SpriteAtlas {
    std::map<std::string, std::unique_ptr<Sprite::Record>, std::less<>> records;
    std::map<std::string, Insets, std::less<>> borders;
    bool bordersRead = false;
    bool packed = false;
    // For each page, the height that it uses.
    std::vector<int> pageHeights;
    std::vector<std::unique_ptr<Texture>> textures;
    // For each page, what has been drawn since the page went up, and is still to be sent.
    std::vector<std::vector<const Sprite::Record*>> unsent;
    int shrink = 1;  // of the pages on the GPU
    std::map<std::pair<std::string, SpriteLook>, std::unique_ptr<Texture>> changed;

    static const Sprite::Record* RecordOf(const Sprite& sprite) { return sprite.record; }

    static SpriteAtlas& Get() {
        static SpriteAtlas atlas;
        return atlas;
    }

    const Sprite::Record& Find(std::string_view name);
    void ReadBorders();
    void Pack();
    void PaintPage(int page, const PlacePiece& place);
    void PaintUnsent(int page, const PlacePiece& place);
    void Paint(const std::vector<const Sprite::Record*>& sprites, const PlacePiece& place);
    Texture& PageTexture(int page);
    void Draw(const Sprite::Record& record);
    static Bitmap Changed(const Sprite::Record& record, SpriteLook look);
    TextureRegion Region(const Sprite::Record& record, SpriteLook look);

    // As tall as what is on it: a page sits whole in memory, and OpenGL ES 3 takes any height.
    IVec2 PageSize(int page) const { return {kPageSize, (pageHeights[page] + kPageRows - 1) / kPageRows * kPageRows}; }

    // How many times smaller than its pictures the screen draws a sprite of its own size, in powers of two.
    static int ShrinkForScreen() {
        const Vec2 size(Screen::Size());
        const float pixelsPerUnit = std::min(size.x / Canvas::kDesignWidth, size.y / Canvas::kDesignHeight);
        int shrink = 1;
        while (shrink < kMostShrink && pixelsPerUnit * static_cast<float>(shrink * 2) <= 1.001f) shrink *= 2;
        return shrink;
    }
};

const Sprite::Record& SpriteAtlas::Find(std::string_view name) {
    if (auto found = records.find(name); found != records.end()) return *found->second;
    auto record = std::make_unique<Sprite::Record>();
    record->name = name;
    if (name.starts_with("model:")) {
        record->model = name.substr(6);
        record->size = Vec2(kModelSpriteSize);
    } else {
        record->path = AssetPath(fmt::format("sprites/{}.png", name));
        if (!std::filesystem::exists(record->path))
            throw std::runtime_error(fmt::format("No sprite named \"{}\"", name));
        record->pixels = PngSize(record->path);
        record->size = Vec2(record->pixels) / kPixelsPerUnit;
        ReadBorders();
        if (auto border = borders.find(name); border != borders.end()) record->border = border->second;
        // A sprite that appears after packing gets a page of its own.
        if (packed) packed = false;
    }
    return *records.emplace(record->name, std::move(record)).first->second;
}

void SpriteAtlas::ReadBorders() {
    if (bordersRead) return;
    bordersRead = true;
    const std::string path = AssetPath("sprites/borders.json");
    if (!std::filesystem::exists(path)) return;
    ReadData("sprites/borders.json", [&](const DataNode& root) {
        for (const auto& [name, node] : root.Members()) {
            Insets& border = borders[name];
            node.Require("left", border.left);
            node.Require("bottom", border.bottom);
            node.Require("right", border.right);
            node.Require("top", border.top);
        }
    });
}

void SpriteAtlas::Pack() {
    // Every picture that the build made is packed at once, tallest first, in shelves.
    for (const std::string& asset : ListAssets("sprites", ".png")) {
        const std::string name = asset.substr(8, asset.size() - 12);
        if (!records.contains(name)) Find(name);
    }
    std::vector<Sprite::Record*> waiting;
    for (auto& [name, record] : records)
        if (record->model.empty() && record->page < 0) waiting.push_back(record.get());
    std::ranges::stable_sort(waiting, std::greater{}, [](const Sprite::Record* record) { return record->pixels.y; });

    int page = -1, shelf = 0;
    IVec2 cursor{0, 0};
    auto startPage = [&] {
        page = static_cast<int>(pageHeights.size());
        pageHeights.push_back(0);
        textures.emplace_back();
        unsent.emplace_back();
        cursor = {0, 0};
        shelf = 0;
    };
    for (Sprite::Record* record : waiting) {
        const IVec2 room = (record->pixels + 2 * kPadding + kMostShrink - 1) / kMostShrink * kMostShrink;
        if (page < 0) startPage();
        if (cursor.x + room.x > kPageSize) cursor = {0, cursor.y + shelf}, shelf = 0;
        if (cursor.y + room.y > kPageSize) startPage();
        record->page = page;
        record->corner = cursor + kPadding;
        cursor.x += room.x;
        shelf = std::max(shelf, room.y);
        pageHeights[page] = std::max(pageHeights[page], cursor.y + shelf);
    }
    packed = true;
}

void SpriteAtlas::PaintPage(int page, const PlacePiece& place) {
    unsent[page].clear();
    std::vector<const Sprite::Record*> onPage;
    for (const auto& [name, record] : records)
        if (record->page == page && record->drawn) onPage.push_back(record.get());
    Paint(onPage, place);
}

void SpriteAtlas::PaintUnsent(int page, const PlacePiece& place) { Paint(std::exchange(unsent[page], {}), place); }

void SpriteAtlas::Paint(const std::vector<const Sprite::Record*>& sprites, const PlacePiece& place) {
    for (const Sprite::Record* sprite : sprites) ++sprite->decodes;
    // Decoding the pictures is most of the work, and each stands alone: two helpers decode a few ahead, while this
    // thread sends them in order. Only those few are in memory at once.
    struct Decoded {
        std::optional<Bitmap> picture;
        std::exception_ptr failure;
    };
    std::vector<Decoded> decodedPictures(sprites.size());
    std::mutex mutex;
    std::condition_variable changed;
    size_t claimed = 0, sent = 0;
    const auto help = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return claimed == sprites.size() || claimed < sent + kReadAhead; });
            if (claimed == sprites.size()) return;
            const size_t index = claimed++;
            lock.unlock();
            Decoded result;
            try {
                Bitmap picture = Bitmap::Load(sprites[index]->path);
                result.picture = shrink > 1 ? picture.Shrunk(shrink) : std::move(picture);
            } catch (const std::exception&) {
                result.failure = std::current_exception();
            }
            lock.lock();
            decodedPictures[index] = std::move(result);
            changed.notify_all();
        }
    };
    // One picture, as most frames that show something new have, is decoded here.
    std::array<std::jthread, kHelpers> helpers;
    if (sprites.size() > 1)
        for (std::jthread& helper : helpers) helper = std::jthread(help);
    else help();
    for (; sent < sprites.size(); changed.notify_all()) {
        Decoded next;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return decodedPictures[sent].picture || decodedPictures[sent].failure; });
            next = std::move(decodedPictures[sent]);
        }
        try {
            if (next.failure) std::rethrow_exception(next.failure);
            place(*next.picture, sprites[sent]->corner / shrink);
        } catch (const std::exception& error) {
            Log::Exception(error, "sprite atlas");
        }
        const std::lock_guard lock(mutex);
        ++sent;
    }
}

Texture& SpriteAtlas::PageTexture(int page) {
    std::unique_ptr<Texture>& texture = textures[page];
    if (!texture) {
        texture = std::make_unique<Texture>(
            PageSize(page) / shrink, [this, page](const auto& place) { PaintPage(page, place); }, kSmoothWhenSmall);
    }
    return *texture;
}

// A page that is on the GPU takes a sprite drawn for the first time at its next bind; one that is not yet, or no
// longer, current lays every drawn sprite when it goes up.
void SpriteAtlas::Draw(const Sprite::Record& record) {
    if (std::exchange(record.drawn, true)) return;
    Texture& texture = PageTexture(record.page);
    if (!texture.IsCurrent()) return;
    std::vector<const Sprite::Record*>& waiting = unsent[record.page];
    if (waiting.empty()) texture.AddPieces([this, page = record.page](const auto& place) { PaintUnsent(page, place); });
    waiting.push_back(&record);
}

Bitmap SpriteAtlas::Changed(const Sprite::Record& record, SpriteLook look) {
    Bitmap bitmap = Bitmap::Load(record.path);
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        uint8_t* pixel = &bitmap.pixels[i];
        if (look == SpriteLook::Grey) {
            const float grey = 0.3f * pixel[0] + 0.59f * pixel[1] + 0.11f * pixel[2];
            pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(std::min(255.0f, 40 + grey * 0.8f));
        } else {
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<uint8_t>(255 - pixel[3]);
        }
    }
    return bitmap;
}

TextureRegion SpriteAtlas::Region(const Sprite::Record& record, SpriteLook look) {
    if (!record.model.empty()) {
        if (look == SpriteLook::Hole) return {};
        return {&ModelIcon(record.model, look == SpriteLook::Grey ? IconStyle::Grey : IconStyle::Color)};
    }
    if (look != SpriteLook::Normal) {
        // Few sprites are ever greyed or cut out, so each such look is a small texture of its own.
        std::unique_ptr<Texture>& texture = changed[{record.name, look}];
        if (!texture)
            texture = std::make_unique<Texture>([&record, look] { return Changed(record, look); }, kSmoothWhenSmall);
        return {texture.get()};
    }
    if (!packed || record.page < 0) Pack();
    if (const int wanted = ShrinkForScreen(); wanted != shrink) {
        shrink = wanted;
        for (size_t page = 0; page < textures.size(); ++page)
            if (textures[page]) textures[page]->Resize(PageSize(static_cast<int>(page)) / shrink);
    }
    Draw(record);
    const Vec2 page(PageSize(record.page));
    return {&PageTexture(record.page), Vec2(record.corner) / page, Vec2(record.corner + record.pixels) / page};
}

TextureRegion SpriteRegion(const Sprite& sprite, SpriteLook look) {
    return sprite ? SpriteAtlas::Get().Region(*SpriteAtlas::RecordOf(sprite), look) : TextureRegion{};
}

int DecodedTimes(const Sprite& sprite) { return sprite ? SpriteAtlas::RecordOf(sprite)->decodes : 0; }

Sprite::Sprite(std::string_view name) {
    if (!name.empty()) record = &SpriteAtlas::Get().Find(name);
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return record ? record->name : none;
}

Vec2 Sprite::Size() const { return record ? record->size : Vec2(0); }

Insets Sprite::Border() const { return record ? record->border : Insets{}; }

std::string_view Sprite::Model() const { return record ? std::string_view(record->model) : std::string_view(); }

void ReadValue(const DataNode& node, Sprite& sprite) {
    std::string name;
    ReadValue(node, name);
    try {
        sprite = Sprite(name);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}
