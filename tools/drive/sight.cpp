#include "drive/sight.h"

#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "game/items/board/field_tile.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"

namespace Sight {

namespace {

// Whole window pixels, from the top left, for `look` and for a script to copy.
void SetWindowPoint(Json& entry, Vec2 screenPoint) {
    const Vec2 window = glm::round(Screen::ToWindow(screenPoint));
    entry.Set("x", static_cast<int>(window.x));
    entry.Set("y", static_cast<int>(window.y));
}

bool IsOnScreen(Vec2 screenPoint) {
    const Vec2 size(Screen::Size());
    return screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x <= size.x && screenPoint.y <= size.y;
}

// "X,Y" in window pixels, both whole or decimal numbers.
std::optional<Vec2> ParsePoint(std::string_view target) {
    const size_t comma = target.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseDouble(target.substr(0, comma));
    const auto y = ParseDouble(target.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Screen::FromWindow(Vec2(static_cast<float>(*x), static_cast<float>(*y)));
}

}  // namespace

std::vector<Thing> Texts() {
    std::vector<Thing> texts;
    for (const Ui::VisibleText& label : Ui::VisibleTexts()) {
        if (label.text.empty() || !IsOnScreen(label.position)) continue;
        texts.push_back({label.object ? label.object->name : "", label.text, label.position});
    }
    return texts;
}

std::vector<Thing> Buttons() {
    std::vector<Thing> buttons;
    for (const Ui::ReachableControl& control : Ui::ReachableControls())
        if (control.object && IsOnScreen(control.position))
            buttons.push_back({control.object->name, control.text, control.position});
    return buttons;
}

std::vector<Tile> Tiles() {
    std::vector<Tile> tiles;
    for (FieldTile* tile : Scenes::FindAll<FieldTile>()) {
        const Vec2 position = Ui::ScreenPositionOf(*tile->object);
        if (!tile->object->name.starts_with("Tile") || !IsOnScreen(position)) continue;
        Tile& seen = tiles.emplace_back(Tile{tile->object->name, {}, 0, position});
        if (const ItemCraft* item = tile->PlacedItem(); item && item->itemObject) {
            seen.item = item->itemObject->name;
            seen.level = item->level + 1;
            seen.offer = tile->CurrentItemType == FieldTile::ItemType::RV;
        }
    }
    const auto number = [](const Tile& tile) { return ParseInt(std::string_view(tile.name).substr(4)).value_or(-1); };
    std::ranges::sort(tiles, {}, number);
    return tiles;
}

bool ShowsText(std::string_view part) {
    return std::ranges::any_of(Texts(), [&](const Thing& label) { return label.text.find(part) != std::string::npos; });
}

bool ShowsButton(std::string_view nameOrText) {
    return std::ranges::any_of(Buttons(), [&](const Thing& button) {
        return button.name == nameOrText || (!button.text.empty() && button.text == nameOrText);
    });
}

std::optional<Vec2> Locate(std::string_view target) {
    if (const auto point = ParsePoint(target)) return point;
    // What can be tapped comes before what can only be read, so that a button's own caption taps the button.
    for (const Thing& button : Buttons())
        if (button.name == target || button.text == target) return button.position;
    for (const Thing& label : Texts())
        if (label.text == target) return label.position;
    if (GameObject* object = Scenes::FindObject(target)) {
        const Vec2 position = Ui::ScreenPositionOf(*object);
        if (IsOnScreen(position)) return position;
    }
    return std::nullopt;
}

Json Describe() {
    Json texts = Json::Array{};
    for (const Thing& label : Texts()) texts.Push(label.text);

    Json buttons = Json::Array{};
    for (const Thing& button : Buttons()) {
        Json entry = Json::MakeObject({{"name", button.name}, {"text", button.text}});
        SetWindowPoint(entry, button.position);
        buttons.Push(std::move(entry));
    }

    Json tiles = Json::Array{};
    for (const Tile& tile : Tiles()) {
        Json entry = Json::MakeObject({{"name", tile.name}});
        entry.Set("item", tile.item ? Json(*tile.item) : Json());
        entry.Set("level", tile.item ? Json(tile.level) : Json());
        if (tile.offer) entry.Set("offer", Json(true));
        SetWindowPoint(entry, tile.position);
        tiles.Push(std::move(entry));
    }
    return Json::MakeObject(
        {{"texts", std::move(texts)}, {"buttons", std::move(buttons)}, {"tiles", std::move(tiles)}});
}

}  // namespace Sight
