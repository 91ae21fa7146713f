/*
 * Insets the content's vertical anchors equally at top and bottom, from the largest size the
 * reference rectangle has had.
 */
#include "game/perks_skills/perks/ui/perks_field_size_fitter.h"

#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/platform/application.h"

void PerksFieldSizeFitter::Fit() {
    if (!referenceRect || !fieldsContentRect) return;
    const Vec2 measured = referenceRect->Size();
    if (glm::length(measured) > glm::length(size)) size = measured;
    if (Application::IsDevelopmentBuild() && Application::IsEditor())
        Log::Info("Perks fields content size: {}", fmt::format("({}, {})", size.x, size.y));
    if (size.x <= 0 || size.x >= size.y) return;
    // A size of 1000 by 1200 gives a band of 0.1, so the anchors run from 0.1 to 0.9.
    const float band = (size.y / size.x - 1) * 0.5f;
    fieldsContentRect->SetAnchors({fieldsContentRect->AnchorMin().x, band},
                                  {fieldsContentRect->AnchorMax().x, 1 - band});
    fieldsContentRect->SetOffsets(Vec2(0), Vec2(0));
}
