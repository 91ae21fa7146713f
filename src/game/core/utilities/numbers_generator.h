// Values that grow with a level, as designer data describes them.
#pragma once

#include <cstdint>

class DataNode;

template <class T>
struct NumbersGeneratorBase {
    virtual ~NumbersGeneratorBase() = default;
    virtual T GetValue(T level) const = 0;
};

using FloatsGenerator = NumbersGeneratorBase<float>;
using LongGenerator = NumbersGeneratorBase<int64_t>;

// BaseValue, plus Factor for each level, or with UseSteps for each whole Step of levels.
struct LinearFloatsGenerator : FloatsGenerator {
    float GetValue(float level) const override;

    bool UseSteps = false;
    float BaseValue = 0;
    float Step = 1;
    float Factor = 0;
};

// The same in whole numbers: the growth is cut towards zero.
struct LinearLongsGenerator : LongGenerator {
    int64_t GetValue(int64_t level) const override;

    bool UseSteps = false;
    int64_t BaseValue = 0;
    int64_t Step = 1;
    double Factor = 0;
};

// {"baseValue": 10, "factor": 2.5, "step": 3}; giving a step turns UseSteps on.
void ReadValue(const DataNode& node, LinearFloatsGenerator& generator);
void ReadValue(const DataNode& node, LinearLongsGenerator& generator);
