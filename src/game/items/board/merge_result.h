// The word of praise, or scorn, that floats up from a merge.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Camera;
class ReceiptObject;
class WorldLabel;

class MergeResult : public Component {
public:
    void SetResult(const ReceiptObject& result);
    void SetResultGood();

    Ref<WorldLabel> text;
    Ref<Camera> camera;          // that sees the board; the word is moved whole onto its picture
    float screenMargin = 0.04f;  // of the screen's width, kept clear at each side
    std::vector<std::string> goodResult;
    std::vector<std::string> badResult;
    Color goodColor, badColor;
    float lifeTime = 2;

private:
    void Show(const std::vector<std::string>& phrases, Color color);
    // Along the board, so that the whole word stands inside the screen's sides.
    void KeepOnScreen();
};
