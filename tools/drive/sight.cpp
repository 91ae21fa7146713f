/*
 * Gathers what is on the screen at the moment of the call and answers questions about it. Texts,
 * Buttons, Rects, Fighters and Tiles query the live interface or scene afresh and keep nothing
 * between calls, so an answer can go stale once the game moves on. ShowsText, ShowsButton and
 * Locate search those results, and Describe turns them into JSON. Positions stay in screen pixels
 * throughout, and change to or from window pixels only where JSON is written or a typed point is
 * read.
 */
#include "drive/sight.h"

#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/field_tile.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/ui/hud/health_bar.h"

namespace Sight {

namespace {

// Whole window pixels, from the top left, for `look` and for a script to copy.
void SetWindowPoint(Json& entry, Vec2 screenPoint) {
    const Vec2 window = glm::round(Screen::ToWindow(screenPoint));
    entry.Set("x", static_cast<int>(window.x));
    entry.Set("y", static_cast<int>(window.y));
}

// Left, top, width and height in whole window pixels.
void SetWindowRect(Json& entry, const Rect& rect) {
    // Screen y grows upwards and window y downwards, so the top left corner pairs min.x with
    // max.y.
    const Vec2 topLeft = glm::round(Screen::ToWindow({rect.min.x, rect.max.y}));
    const Vec2 bottomRight = glm::round(Screen::ToWindow({rect.max.x, rect.min.y}));
    entry.Set("x", static_cast<int>(topLeft.x));
    entry.Set("y", static_cast<int>(topLeft.y));
    // Taken from the rounded corners, so that x plus w meets the rounded right edge: window edges
    // at 10.4 and 20.6 give x 10 and w 11.
    entry.Set("w", static_cast<int>(bottomRight.x - topLeft.x));
    entry.Set("h", static_cast<int>(bottomRight.y - topLeft.y));
}

Json Described(const std::vector<Area>& areas) {
    Json list = Json::Array{};
    for (const Area& area : areas) {
        Json entry = Json::MakeObject({{"name", area.name}, {"text", area.text}});
        SetWindowRect(entry, area.rect);
        list.Push(std::move(entry));
    }
    return list;
}

// A health bar counts while it is drawn at all: one that is fading out still takes its room.
bool IsShown(const HealthBar& bar) {
    if (!bar.IsActiveAndEnabled() || !bar.rect) return false;
    // One enabled group with alpha below 0.05, on the bar's own object or an ancestor, is enough
    // to hide it. Each group is tested alone; the alphas are not multiplied.
    for (const GameObject* node = bar.rect->object; node; node = node->Parent())
        for (const AlphaGroup* group : node->GetAll<AlphaGroup>())
            if (group->IsEnabled() && group->alpha < 0.05f) return false;
    return true;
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

std::vector<Area> Rects() {
    std::vector<Area> areas;
    for (const Ui::VisibleRect& seen : Ui::VisibleRects())
        areas.push_back({seen.object ? seen.object->name : "", seen.text, seen.area});
    for (const Ui::ReachableControl& control : Ui::ReachableControls())
        if (control.object && IsOnScreen(control.position))
            if (const UiRect* rect = control.object->Get<UiRect>())
                areas.push_back({control.object->name, control.text, rect->WorldRect()});
    for (const HealthBar* bar : Scenes::FindAll<HealthBar>()) {
        const Rect rect = bar->rect ? bar->rect->WorldRect() : Rect{};
        // IsShown also turns away a bar without a rect, and has to come first: the name below is
        // read through that pointer.
        if (!IsShown(*bar) || !rect.Overlaps({{0, 0}, Vec2(Screen::Size())})) continue;
        const std::string text = bar->text ? bar->text->PlainText() : "";
        areas.push_back({bar->rect->object->name, text, rect});
    }
    return areas;
}

std::vector<Area> Fighters() {
    std::vector<Area> fighters;
    const Camera* camera = Ui::MainCamera();
    if (!camera) return fighters;
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    for (const PlayerController* fighter : Scenes::FindAll<PlayerController>()) {
        // Stays empty until a point is seen, so a fighter with no active body, or wholly behind
        // the camera, is left out rather than given a box at the origin.
        std::optional<Rect> bounds;
        for (const SkinnedRenderer* body : fighter->object->GetAllInChildren<SkinnedRenderer>()) {
            if (!body->IsActiveAndEnabled()) continue;
            for (const Vec3 point : body->PosedPoints()) {
                const Vec3 seen = camera->WorldToScreen(point);
                // A point level with the camera or behind it has no true place on the screen and
                // would spoil the bounds.
                if (seen.z <= 0) continue;
                const Vec2 flat(seen);
                // The first point makes a box of no size and later ones stretch it: (10, 20) and
                // then (30, 5) give (10, 5) to (30, 20).
                bounds = bounds ? Rect{glm::min(bounds->min, flat), glm::max(bounds->max, flat)} : Rect{flat, flat};
            }
        }
        // A fighter partly out of view keeps its whole box, uncut by the screen's edges.
        if (bounds && bounds->Overlaps(screen)) fighters.push_back({fighter->object->name, "", *bounds});
    }
    return fighters;
}

std::vector<Tile> Tiles() {
    std::vector<Tile> tiles;
    for (FieldTile* tile : Scenes::FindAll<FieldTile>()) {
        const Vec2 position = Ui::ScreenPositionOf(*tile->object);
        if (!tile->object->name.starts_with("Tile") || !IsOnScreen(position)) continue;
        Tile& seen = tiles.emplace_back(Tile{tile->object->name, {}, 0, position});
        if (const ItemCraft* item = tile->PlacedItem(); item && item->itemObject) {
            seen.item = item->itemObject->name;
            // The stored level counts from 0, so a stored 2 is reported as 3. An empty tile keeps
            // the 0 it was made with.
            seen.level = item->level + 1;
            seen.offer = tile->CurrentItemType == FieldTile::ItemType::RV;
        }
    }
    // Sorts by number, since as text "Tile10" would come before "Tile2". The filter above
    // guarantees the four letters that substr skips; a name with no number after them counts as -1
    // and goes first.
    const auto number = [](const Tile& tile) { return ParseInt(std::string_view(tile.name).substr(4)).value_or(-1); };
    std::ranges::sort(tiles, {}, number);
    return tiles;
}

bool ShowsText(std::string_view part) {
    // Part of a label is enough here, while ShowsButton and Locate want the whole text.
    return std::ranges::any_of(Texts(), [&](const Thing& label) { return label.text.find(part) != std::string::npos; });
}

bool ShowsButton(std::string_view nameOrText) {
    return std::ranges::any_of(Buttons(), [&](const Thing& button) {
        // A button without a caption must not match an empty search through its text.
        return button.name == nameOrText || (!button.text.empty() && button.text == nameOrText);
    });
}

std::optional<Vec2> Locate(std::string_view target) {
    // Two numbers round a comma are taken as a point before any name is tried, and this is the one
    // answer not checked against the screen's edges.
    if (const auto point = ParsePoint(target)) return point;
    // What can be tapped comes before what can only be read, so that a button's own caption taps the button.
    for (const Thing& button : Buttons())
        if (button.name == target || button.text == target) return button.position;
    for (const Thing& label : Texts())
        if (label.text == target) return label.position;
    // The last resort, for objects that are neither button nor label. One that lies off the screen
    // gives no answer, as if it had not been found.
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
        // An empty tile still gets both keys, with an empty Json in each, whereas "offer" is
        // written only when true.
        entry.Set("item", tile.item ? Json(*tile.item) : Json());
        entry.Set("level", tile.item ? Json(tile.level) : Json());
        if (tile.offer) entry.Set("offer", Json(true));
        SetWindowPoint(entry, tile.position);
        tiles.Push(std::move(entry));
    }
    return Json::MakeObject({{"texts", std::move(texts)},
                             {"buttons", std::move(buttons)},
                             {"tiles", std::move(tiles)},
                             {"rects", Described(Rects())},
                             {"fighters", Described(Fighters())}});
}

}  // namespace Sight
