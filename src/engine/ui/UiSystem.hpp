#pragma once
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiLook.hpp"

#include <functional>
#include <vector>

namespace kv::ui {

class Canvas;
class Graphic;

// What a graphic inherits from the tree above it while a canvas is walked.
struct UiWalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    Rect clip;  // screen pixels; zero width means none
    bool clipped = false;
    // The visited graphic's box to canvas units, as the walk worked it out from the parents down.
    UiMatrix toCanvas;
    bool placed = false;  // toCanvas is known
};

// Keeps the enabled canvases; after the frame's late updates it lays them out and hands their
// geometry to the renderer's draw queue.
class UiSystem : public RuntimeService {
public:
    explicit UiSystem(Runtime& rt) : rt_(rt) {}

    void Register(Canvas* c);
    void Unregister(Canvas* c);
    // Enabled canvases, lowest sorting order first (drawing order).
    std::vector<Canvas*> canvases() const;

    // Lays out a canvas and visits its graphics in drawing order.
    void Walk(Canvas& canvas, const std::function<void(Graphic&, const UiWalkState&)>& visit);
    // Fills one batch with a canvas's geometry.
    void Build(Canvas& canvas, UiBatch& out);

    void OnLateUpdate() override;

private:
    // Records what a canvas's geometry would be made from, arranging its layouts on the way as a
    // walk would (arranged says whether it did); false when that cannot be told.
    bool Describe(Canvas& canvas, UiLook& look, bool& arranged);
    void Walk(Canvas& canvas, bool arrange, const std::function<void(Graphic&, const UiWalkState&)>& visit);
    void Build(Canvas& canvas, bool arrange, UiBatch& out);
    void Collect(std::vector<Canvas*>& out) const;
    static bool Nested(Canvas& c);

    Runtime& rt_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> drawn_;  // this frame's canvases, kept for the buffer
};

}  // namespace kv::ui
