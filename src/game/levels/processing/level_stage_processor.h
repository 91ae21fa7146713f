// A stage processor runs one kind of stage and reports exactly one result for each Process call, either
// inside Process or later.
#pragma once

#include <memory>

#include "engine/base/event.h"

struct LevelData;
struct LevelStageBase;

class ILevelStageProcessor {
public:
    enum class StageResult { SUCCESS = 0, FAIL = 1 };

    virtual ~ILevelStageProcessor() = default;
    // Throws "Invalid stage type" for a record of another kind.
    virtual void Process(const std::shared_ptr<LevelStageBase>& stage, const std::shared_ptr<LevelData>& levelData) = 0;

    Event<StageResult> OnStageFinished;
};

inline const char* ToString(ILevelStageProcessor::StageResult result) {
    return result == ILevelStageProcessor::StageResult::SUCCESS ? "SUCCESS" : "FAIL";
}
