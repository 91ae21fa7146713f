// Fitting the screens to the phone: the safe area round a notch, top overlays that step down with
// it, and room at the bottom for the ad banner.
#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

class Camera;
class UiRect;

// Keeps its rectangle on what no notch or system bar covers.
class SafeAreaSetter : public Component {
public:
    void ApplySafeArea(Rect area);

private:
    void Start() override;
    void Update() override;

    Ref<UiRect> rect;
    Rect lastSafeArea{};
    bool applied = false;
};

// Moves a top overlay's lower edge down by the safe area's top inset.
class OverlayAnchorsSetter : public Component {
public:
    enum class OverlayPosition { TOP };

    OverlayPosition Position = OverlayPosition::TOP;
    Ref<UiRect> Target;
    Ref<UiRect> SafeAreaRect;

private:
    void Start() override;
    void Update() override;
    void Apply();

    Vec2 prevAnchorMin{0}, prevAnchorMax{0};
    Vec2 initialOffsetMin{0};
};

// Lifts the screens and the world's picture above the banner while one shows.
class BannerOffseter : public Component {
public:
    Ref<UiRect> BannerUiBackground;
    Ref<UiRect> UiContainer;
    Ref<Camera> gameCamera;
    // Density-independent points, while no ad mediation answers.
    float bannerHeightPoints = 50;

    void UpdateOffset(bool bannerShown);

private:
    void Start() override;
    void Update() override;

    bool prevBannerState = false;
};

// The size that fits a picture of that many pixels into the rectangle's anchor area, less the padding
// (a fraction), keeping its proportions. A rectangle turned by a quarter fits the area turned.
Vec2 SizeToParent(UiRect& rect, IVec2 pictureSize, float padding = 0, float scale = 1);

class TextureImage;

// Keeps a camera's picture fitted to its anchor area every frame, in its own proportions.
class RawImagePreserveAspectRatio : public Component {
public:
    Ref<TextureImage> rawImage;
    float scale = 1;

private:
    void Update() override;
};
