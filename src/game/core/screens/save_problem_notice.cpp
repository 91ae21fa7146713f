/*
 * Asks Prefs every frame whether saving fails, and switches the strip to match.
 */
#include "game/core/screens/save_problem_notice.h"

#include <optional>

#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

void SaveProblemNotice::Start() {
    Scenes::KeepAcrossLoads(*object);
    Update();
}

void SaveProblemNotice::Update() {
    const std::optional<std::string> problem = Prefs::SavingProblem();
    if (root && root->IsActive() != problem.has_value()) root->SetActive(problem.has_value());
    // The text is kept after a problem ends, so the label is rewritten only for a different one.
    if (!problem || *problem == shown) return;
    shown = *problem;
    if (label) label->text = kPrefix + shown;
}
