// The word of praise, or scorn, that floats up from a merge.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class ReceiptObject;
class WorldLabel;

class MergeResult : public Component {
public:
    void SetResult(const ReceiptObject& result);
    void SetResultGood();

    Ref<WorldLabel> text;
    std::vector<std::string> goodResult;
    std::vector<std::string> badResult;
    Color goodColor, badColor;
    float lifeTime = 2;

private:
    void Show(const std::vector<std::string>& phrases, Color color);
};
