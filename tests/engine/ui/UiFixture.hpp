#pragma once
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kv::ui::test {

// A Runtime with a screen, an input to feed and helpers that build UI trees the way content does:
// inactive, fields set, then switched on.
class UiFixture : public ::testing::Test {
protected:
    UiFixture();

    void SetScreen(int w, int h);
    Canvas* MakeCanvas(int sortingOrder = 0);
    // A child box at one anchor point of its parent.
    RectTransform* Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
    Image* Panel(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);

    // One frame with the given input fed before it.
    void Frame(const std::function<void()>& feed = {});
    void Click(Vector2 screen);
    void Press(Vector2 screen);
    void Release(Vector2 screen);

    Runtime rt{3};
    Input& input;
    std::vector<std::string> errors;
};

}  // namespace kv::ui::test
