/*
 * Fits a screen canvas to the screen, maps screen points into canvas units for both render modes,
 * and combines the canvas groups above an object. A screen canvas depends on scale_, which
 * FitToScreen sets and which ScreenToCanvas and the scale getters then read; a world canvas goes
 * through worldMatrix and a camera ray instead. Enabling a canvas registers it with the UI system,
 * and disabling takes it out. Group state is folded from the object up to the root, either afresh
 * or from a cached list of groups.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/ui/UiTree.hpp"

namespace kv::ui {

namespace {

// Folds one enabled group into what the groups below it made; true when it hides those above.
bool Fold(CanvasGroup::State& s, const CanvasGroup& cg) {
    // Alpha multiplies, so 0.5 inside 0.5 gives 0.25, while the two flags can only turn from true
    // to false.
    s.alpha *= cg.alpha;
    s.interactable = s.interactable && cg.interactable;
    s.blocksRaycasts = s.blocksRaycasts && cg.blocksRaycasts;
    return cg.ignoreParentGroups;
}

}  // namespace

Canvas::Canvas() : tree_(std::make_unique<detail::UiTree>()) {}
// Defined here, where UiTree is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
Canvas::~Canvas() = default;

// Returns 1 for an empty screen or reference, which keeps zero out of the logarithms and out of
// the divisions by scale_. With a 1280x720 reference, a 2560x720 screen gives w = 1 and h = 0, so
// a match of 0.5 yields 2^0.5, about 1.41.
float Canvas::ScaleFor(const Screen& screen, Vector2 reference, float match) {
    if (screen.width <= 0 || screen.height <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blending in log space keeps the two axes symmetric: 2x wider and 2x shorter cancel out.
    float w = std::log2(float(screen.width) / reference.x);
    float h = std::log2(float(screen.height) / reference.y);
    return std::exp2(math::LerpUnclamped(w, h, math::Clamp01(match)));
}

float Canvas::scaleFactor() const { return renderMode == CanvasRenderMode::ScreenOverlay ? scale_ : 1.0f; }
float Canvas::glyphScale() const {
    return renderMode == CanvasRenderMode::ScreenOverlay ? scale_ : std::max(worldPixelsPerUnit, 0.1f);
}

// Adds the component when it is missing, so even this const call can change the object.
RectTransform& Canvas::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? *rt : *gameObject().AddComponent<RectTransform>();
}

void Canvas::FitToScreen(const Screen& screen) {
    if (renderMode != CanvasRenderMode::ScreenOverlay) return;
    scale_ = ScaleFor(screen, referenceResolution, matchWidthOrHeight);
    RectTransform& r = rectTransform();
    // Puts the canvas's lower left corner at the origin. A 2560x1440 screen at scale 2 gives a
    // size of 1280x720 centred on (640, 360).
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = screen.size() / scale_;
    r.anchoredPosition = r.sizeDelta * 0.5f;
}

Matrix4 Canvas::worldMatrix() const {
    Rect r = rectTransform().rect();
    // The rect's x and y lead from the pivot to the lower left corner, which becomes the origin of
    // canvas units.
    return transform().localToWorld() * glm::translate(Matrix4(1.0f), Vector3(r.x, r.y, 0));
}

// On false the outputs are left as they were. A world hit is on the canvas's endless plane, not
// necessarily inside its rect, so callers must test bounds themselves.
bool Canvas::ScreenToCanvas(Vector2 screen, Vector2& canvasPoint, float& distance) const {
    if (renderMode == CanvasRenderMode::ScreenOverlay) {
        canvasPoint = screen / scale_;
        distance = 0;
        return true;
    }
    Camera* cam = worldCamera ? worldCamera.get() : Camera::main();
    if (!cam) return false;
    Ray ray = cam->ScreenPointToRay(screen);
    Matrix4 m = worldMatrix();
    // The normal is not normalized; its length appears in both dot products and cancels out of t.
    Vector3 origin(m[3]), normal = glm::cross(Vector3(m[0]), Vector3(m[1]));
    float facing = glm::dot(ray.direction, normal);
    // A ray parallel to the panel never meets it, and dividing by facing would blow up.
    if (std::fabs(facing) < 1e-9f) return false;
    float t = glm::dot(origin - ray.origin, normal) / facing;
    if (t <= 0) return false;
    Vector4 local = glm::inverse(m) * Vector4(ray.GetPoint(t), 1);
    canvasPoint = {local.x, local.y};
    distance = t;
    return true;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    // Fitted at once, so the scale is right before the first per-frame fit.
    FitToScreen(runtime().Statics<Screen>());
}
void Canvas::OnEnable() {
    runtime().Service<UiSystem>().Register(this);
    runtime().Service<EventSystem>();  // a visible canvas hears the pointer
}
void Canvas::OnDisable() {
    if (auto* ui = runtime().FindService<UiSystem>()) ui->Unregister(this);
}

CanvasGroup::State CanvasGroup::Of(const GameObject& go) {
    State s;
    for (const GameObject* g = &go; g; g = g->parentObject()) {
        // An inactive object adds nothing, but the walk goes on to its parents.
        if (!g->activeInHierarchy()) continue;
        std::vector<CanvasGroup*> groups;
        g->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* cg : groups) {
            // Fold stands first in the expression so that short-circuiting cannot skip a second
            // group on the same object.
            if (cg->enabled()) stop = Fold(s, *cg) || stop;
        }
        if (stop) break;
    }
    return s;
}

// The cached list holds only for the same object under the same root at the same tree version; it
// relies on that version changing whenever groups or parents do.
bool CanvasGroupsAbove::Holds(const GameObject& go, const Transform& root) const {
    if (go.InstanceId() != of_ || root.InstanceId() != root_ || root.treeVersion() != version_) return false;
    // One being destroyed is gone already, though the tree keeps it until the frame ends.
    for (const Level& l : levels_)
        for (const Ref<CanvasGroup>& g : l)
            if (!g || g->IsDestroying()) return false;
    return true;
}

// Only the list of groups is cached. Their alpha, flags, enabled and active states are read on
// each call, so a running fade needs no rebuild.
CanvasGroup::State CanvasGroupsAbove::Of(const GameObject& go) {
    const Transform* root = &go.transform();
    while (root->parent()) root = root->parent();
    if (!Holds(go, *root)) {
        levels_.clear();
        std::vector<CanvasGroup*> found;
        for (const GameObject* g = &go; g; g = g->parentObject()) {
            found.clear();
            g->GetComponents(found);
            // Objects without groups are left out, which is what makes l.front() valid in the fold
            // below.
            if (!found.empty()) levels_.emplace_back(found.begin(), found.end());
        }
        of_ = go.InstanceId();
        root_ = root->InstanceId();
        version_ = root->treeVersion();
    }
    CanvasGroup::State s;
    for (const Level& l : levels_) {
        if (!l.front()->gameObject().activeInHierarchy()) continue;
        bool stop = false;
        for (const Ref<CanvasGroup>& r : l) {
            if (r->enabled()) stop = Fold(s, *r) || stop;
        }
        if (stop) break;
    }
    return s;
}

}  // namespace kv::ui
