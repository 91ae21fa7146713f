/*
 * Fills a reward card with its icon, colours, count and shape, then plays it in and counts its
 * label up. Setting the count only stores numbers: showing the card writes the start value, and
 * the tween then carries the label to the target. The map's authored position is taken once, by
 * whichever comes first, waking or a map call, and each shape is centred from it.
 */
#include "game/core/screens/drop_item_card.h"

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/sound/multi_audio_clip.h"

namespace {

// A cell of the shape map: the origin cell's rectangle and picture, somewhere else.
GameObject& CopyCell(const UiRect& origin, GameObject* parent) {
    GameObject& cell = GameObject::Create(origin.object->name, parent);
    // Stays inactive until SetMap has given it its offsets.
    cell.SetActive(false);
    UiRect& rect = UiRect::Of(cell);
    rect.SetAnchors(origin.AnchorMin(), origin.AnchorMax());
    rect.SetPivot(origin.Pivot());
    if (const Image* picture = origin.object->Get<Image>()) {
        Image& copy = cell.Add<Image>();
        copy.sprite = picture->sprite;
        copy.color = picture->color;
        copy.preserveAspect = picture->preserveAspect;
    }
    return cell;
}

}  // namespace

// Owners fill a card while it is still hidden, before it has ever woken; what the card learns of
// its own layout must be taken before the first setter moves anything.
void DropItemCard::Wake() { PrepareMap(); }

// A card without a shape map has nothing to prepare.
void DropItemCard::PrepareMap() {
    // Taking the position a second time would read one that SetMap has already moved, and the map
    // would drift from shape to shape.
    if (isMapPrepared || !mapItemTemplate) return;
    MapArea().object->SetActive(false);
    defaultMapPosition = MapArea().AnchoredPosition();
    isMapPrepared = true;
}

UiRect& DropItemCard::MapArea() { return UiRect::Of(*mapItemTemplate->object->Parent()); }

void DropItemCard::SetupIcon(IconType iconType, Sprite sprite) {
    fullIcon->object->SetActive(iconType == IconType::Full);
    halfIcon->object->SetActive(iconType == IconType::Half);
    if (iconType == IconType::Full) fullIcon->sprite = sprite;
    if (iconType == IconType::Half) halfIcon->sprite = sprite;
}

void DropItemCard::SetShadowsEnabled(bool isEnabled) {
    for (const Ref<GameObject>& shadow : shadows)
        if (shadow) shadow->SetActive(isEnabled);
}

void DropItemCard::SetBackgroundColor(Color color) { iconBackground->color = color; }

void DropItemCard::SetCountEnabled(bool enabled) {
    countText->SetEnabled(enabled);
    countBackground->SetEnabled(enabled);
}

void DropItemCard::SetCount(int count, std::string countFormat) {
    targetCount = count;
    format = std::move(countFormat);
}

void DropItemCard::SetNew(bool isNew) { newHint->SetActive(isNew); }

void DropItemCard::SetMap(std::span<const IVec2> map) {
    // Needs mapItemTemplate. Cells from an earlier call stay, so ClearMap belongs between two
    // shapes.
    PrepareMap();
    UiRect& area = MapArea();
    area.object->SetActive(true);
    // With the default 25 and 25 a step is 50. For the cells (0,0), (1,0) and (2,0), min + max is
    // (2,0), so the area moves 50 to the left and the middle cell takes the authored place.
    const float step = mapItemSize + mapItemSpacing;
    // Starting at 0 keeps the origin cell inside the box even if the map doesn't list it, since
    // the template occupies it.
    IVec2 min(0), max(0);
    for (const IVec2 offset : map) {
        min = glm::min(min, offset);
        max = glm::max(max, offset);
        if (offset == IVec2(0)) continue;  // the template itself is the origin cell
        GameObject& cell = CopyCell(*mapItemTemplate, area.object);
        const Vec2 at = Vec2(offset) * step;
        UiRect::Of(cell).SetOffsets(mapItemTemplate->OffsetMin() + at, mapItemTemplate->OffsetMax() + at);
        cell.SetActive(true);
        createdMap.emplace_back(&cell);
    }
    // Centres the shape's bounding box on where the area was authored.
    area.SetAnchoredPosition(defaultMapPosition - Vec2(min + max) * step * 0.5f);
}

void DropItemCard::ClearMap() {
    PrepareMap();
    for (const Ref<GameObject>& cell : createdMap) Destroy(cell);
    createdMap.clear();
    if (mapItemTemplate) MapArea().object->SetActive(false);
}

void DropItemCard::Show(float delay) {
    // Drops a Show that is still waiting, so that the card isn't played in twice.
    tweenDelay.Kill();
    if (delay <= 0) return ShowNow();
    tweenDelay = Tweens::DelayedCall(this, delay, [this] { ShowNow(); });
}

void DropItemCard::ShowNow() {
    cardAnimation->Play(cardAnimationShow);
    if (itemCardShowSFX) itemCardShowSFX->Play();
    // The count waits for the clip to end; until then the label has to show the start value.
    WriteCount(static_cast<float>(startCount));
    Animate(0.5f, cardAnimationShow.Length());
}

void DropItemCard::Animate(float duration, float delay) {
    tweenAnimate.Kill();
    // Both ends are read here, so a later SetCount needs another Animate, while the format is read
    // at every write.
    tweenAnimate = Tweens::Value(this, static_cast<float>(startCount), static_cast<float>(targetCount), duration,
                                 [this](float count) { WriteCount(count); })
                       .SetEase(Ease::OutCubic)
                       .SetDelay(delay);
}

void DropItemCard::Hide() { cardAnimation->Play(cardAnimationHide); }

void DropItemCard::WriteCount(float count) {
    // The tween passes fractions, and the label shows whole numbers: 5 gives "+5", or "+5%" with
    // the format "{0}%".
    const std::string number = FormatFixed(count, 0);
    countText->text = "+" + (format.empty() ? number : Format(format, number));
}
