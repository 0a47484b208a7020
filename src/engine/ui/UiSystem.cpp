#include "engine/ui/UiSystem.hpp"

#include "engine/core/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectMask.hpp"

#include <algorithm>

namespace kv::ui {

namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void WalkObject(GameObject& go, UiWalkState state, float scale, bool screen,
                const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    if (!go.activeInHierarchy()) return;
    std::vector<CanvasGroup*> groups;
    go.GetComponents(groups);
    for (CanvasGroup* g : groups) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) state.alpha = 1, state.interactable = true, state.blocksRaycasts = true;
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled() && screen) {
        auto c = mask->rectTransform().canvasCorners();
        Vector2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])) * scale;
        Vector2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])) * scale;
        Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    if (auto* layout = go.GetComponent<LayoutGroup>(); layout && layout->enabled()) layout->Arrange();

    std::vector<Graphic*> graphics;
    go.GetComponents(graphics);
    for (Graphic* g : graphics)
        if (g->enabled()) visit(*g, state);
    for (Transform* child : go.transform().children()) WalkObject(child->gameObject(), state, scale, screen, visit);
}

}  // namespace

void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.emplace_back(c);
}

void UiSystem::Unregister(Canvas* c) {
    std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) {
            // A canvas inside another draws as part of it.
            RectTransform* rt = c->GetComponent<RectTransform>();
            if (rt && rt->canvas() != c) continue;
            out.push_back(c);
        }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiSystem::Walk(Canvas& canvas, const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    canvas.FitToScreen(rt_.Statics<Screen>());
    bool screen = canvas.renderMode == CanvasRenderMode::ScreenOverlay;
    WalkObject(canvas.gameObject(), {}, canvas.scaleFactor(), screen, visit);
}

void UiSystem::Build(Canvas& canvas, UiBatch& out) {
    out.worldSpace = canvas.renderMode == CanvasRenderMode::WorldSpace;
    out.worldMatrix = out.worldSpace ? canvas.worldMatrix() : Matrix4(1.0f);
    out.sortOrder = canvas.sortingOrder;
    float scale = canvas.scaleFactor();
    float glyphScale = canvas.glyphScale();
    UiMatrix toBatch{{scale, 0}, {0, scale}, {0, 0}};
    Walk(canvas, [&](Graphic& g, const UiWalkState& s) {
        if (s.alpha <= 0 || (s.clipped && (s.clip.width <= 0 || s.clip.height <= 0))) return;
        UiMesh mesh(out, toBatch * g.rectTransform().localToCanvas(), s.clipped ? s.clip : Rect{}, s.alpha);
        g.Populate(mesh, glyphScale);
    });
}

void UiSystem::OnLateUpdate() {
    auto& queue = rt_.Service<DrawQueue>();
    for (Canvas* c : canvases()) {
        UiBatch batch;
        Build(*c, batch);
        if (!batch.indices.empty()) queue.ui.push_back(std::move(batch));
    }
}

}  // namespace kv::ui
