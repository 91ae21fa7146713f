/*
 * Chooses one move a call from the tiles on the screen: a merge first, then an item for the hero,
 * then an attack, and a short idle if none applies. Merges and hand-overs are remembered as text
 * and skipped until the board's description changes, so a refused drag gives way to the next
 * candidate.
 */
#include "drive/autoplay.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/sight.h"

namespace {

constexpr int kIdleFrames = 6;

// The position is left out, so a tile that merely moves does not count as a changed board.
std::string Describe(const Sight::Tile& tile) {
    return fmt::format("{}:{}:{}", tile.name, tile.item.value_or(""), tile.level);
}

std::string Board(const std::vector<Sight::Tile>& tiles) {
    std::string text;
    for (const Sight::Tile& tile : tiles) text += Describe(tile) + " ";
    return text;
}

}  // namespace

void Autoplay::Move() {
    const std::string now = Board(Sight::Tiles());
    if (now != board) {
        board = now;
        tried.clear();
    }
    // Idling still runs frames, which PlayUntil needs to reach its deadline.
    if (!Merge() && !Equip() && !Attack()) driver.RunFrames(kIdleFrames);
}

bool Autoplay::Merge() {
    const std::vector<Sight::Tile> tiles = Sight::Tiles();
    // Pairs run from the last tile back onto earlier ones, so each pair is tried in one direction
    // only.
    for (size_t from = tiles.size(); from-- > 0;) {
        if (!tiles[from].item || tiles[from].offer) continue;
        for (size_t onto = 0; onto < from; ++onto) {
            if (tiles[onto].offer || tiles[onto].item != tiles[from].item || tiles[onto].level != tiles[from].level)
                continue;
            const std::string move = Describe(tiles[from]) + ">" + tiles[onto].name;
            if (!IsFresh(move)) continue;
            tried.insert(move);
            driver.Drag(tiles[from].position, tiles[onto].position);
            return true;
        }
    }
    return false;
}

bool Autoplay::Equip() {
    const std::optional<Vec2> hero = Sight::Locate("Hero");
    if (!hero) return false;
    // Points into `tiles`, which must outlive it. Among equal levels the first tile wins.
    const Sight::Tile* best = nullptr;
    const std::vector<Sight::Tile> tiles = Sight::Tiles();
    for (const Sight::Tile& tile : tiles)
        if (tile.item && !tile.offer && IsFresh(Describe(tile) + ">Hero") && (!best || tile.level > best->level))
            best = &tile;
    if (!best) return false;
    tried.insert(Describe(*best) + ">Hero");
    driver.Drag(best->position, *hero);
    return true;
}

bool Autoplay::Attack() {
    if (!Sight::ShowsButton("AttackButton")) return false;
    driver.Tap(*Sight::Locate("AttackButton"));
    return true;
}
