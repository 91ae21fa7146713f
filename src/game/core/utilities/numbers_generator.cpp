/*
 * Reads both linear generators through one template and computes their values, counting the level
 * in whole steps if a step was given.
 */
#include "game/core/utilities/numbers_generator.h"

#include "engine/base/data.h"

namespace {

template <class Generator>
void ReadGenerator(const DataNode& node, Generator& generator) {
    node.Read("baseValue", generator.BaseValue);
    node.Read("factor", generator.Factor);
    generator.UseSteps = node.Read("step", generator.Step);
    // Keeps GetValue from dividing by zero.
    node.Check(generator.Step >= 1, "step must be at least 1");
}

}  // namespace

float LinearFloatsGenerator::GetValue(float level) const {
    return BaseValue + (UseSteps ? std::floor(level / Step) : level) * Factor;
}

int64_t LinearLongsGenerator::GetValue(int64_t level) const {
    auto steps = static_cast<double>(level);
    if (UseSteps) steps = std::floor(steps / static_cast<double>(Step));
    // Base 10, factor 2.5 and step 3 give 12 at level 3, as 2.5 is cut to 2, and 15 at level 7.
    return BaseValue + static_cast<int64_t>(steps * Factor);
}

void ReadValue(const DataNode& node, LinearFloatsGenerator& generator) { ReadGenerator(node, generator); }

void ReadValue(const DataNode& node, LinearLongsGenerator& generator) { ReadGenerator(node, generator); }
