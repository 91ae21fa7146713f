// Pictures of models for the interface. Asking for one needs no screen: it is rendered when first drawn, and kept.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

enum class IconStyle {
    Color,
    Grey,        // for what is locked
    Silhouette,  // white, to be tinted
};

// A square picture with a dark outline on a clear ground. The recipe's `icon` member chooses the view.
const Texture& ModelIcon(std::string_view model, IconStyle style = IconStyle::Color);
