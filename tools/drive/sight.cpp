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

// Board tiles are named Tile0, Tile1, ... in the order in which the board lays them out.
std::vector<FieldTile*> Tiles() {
    std::vector<FieldTile*> tiles;
    for (FieldTile* tile : Scenes::FindAll<FieldTile>())
        if (tile->object->name.starts_with("Tile")) tiles.push_back(tile);
    return tiles;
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
    for (const FieldTile* tile : Tiles()) {
        const ItemCraft* item = tile->PlacedItem();
        Json entry = Json::MakeObject({{"name", tile->object->name}});
        entry.Set("item", item && item->itemObject ? Json(item->itemObject->name) : Json());
        entry.Set("level", item ? Json(item->level + 1) : Json());
        SetWindowPoint(entry, Ui::ScreenPositionOf(*tile->object));
        tiles.Push(std::move(entry));
    }
    return Json::MakeObject(
        {{"texts", std::move(texts)}, {"buttons", std::move(buttons)}, {"tiles", std::move(tiles)}});
}

}  // namespace Sight
