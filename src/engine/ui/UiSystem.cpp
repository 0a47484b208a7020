/*
 * Draws canvases from a flattened copy of their object trees. Each late update, OnLateUpdate
 * collects the outermost active canvases in sorting order, and Describe records what their
 * geometry depends on while arranging layouts. If the record equals the one behind the kept batch,
 * that batch is queued again; otherwise Build walks the tree and fills a new one. LookNode and
 * WalkNode must stay in step: anything that the walk newly reads for drawing has to be recorded
 * too, or a change to it would leave old geometry on screen.
 */
#include "engine/ui/UiSystem.hpp"

#include "engine/core/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/UiTree.hpp"

#include <algorithm>

namespace kv::ui {

namespace {

// Boxes that do not meet give a zero size instead of a negative one: spans 0 to 10 and 20 to 30
// give x 20 and width 0, which Build skips.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

using detail::UiTree;

// Flattens the tree depth first. A node's end is the index just past its last descendant: a root
// with children A (holding A1) and B gives nodes root, A, A1, B with ends 4, 3, 3, 4. Inactive
// objects are kept, since activity is tested at each walk. The kinds found here are what allow
// static casts later.
void Collect(UiTree& tree, GameObject& go) {
    const auto index = static_cast<std::uint32_t>(tree.nodes.size());
    const auto firstPart = static_cast<std::uint32_t>(tree.parts.size());
    for (const auto& c : go.components()) {
        Component* comp = c.get();
        if (dynamic_cast<RectTransform*>(comp))
            tree.parts.push_back({comp, UiTree::Kind::Rect});
        else if (dynamic_cast<CanvasGroup*>(comp))
            tree.parts.push_back({comp, UiTree::Kind::Group});
        else if (dynamic_cast<RectMask*>(comp))
            tree.parts.push_back({comp, UiTree::Kind::Mask});
        else if (dynamic_cast<LayoutGroup*>(comp))
            tree.parts.push_back({comp, UiTree::Kind::Layout});
        else if (dynamic_cast<Graphic*>(comp))
            tree.parts.push_back({comp, UiTree::Kind::Graphic});
    }
    // Added before the children are visited, so that a node's parts lie together in one range.
    tree.nodes.push_back({&go, 0, firstPart, static_cast<std::uint32_t>(tree.parts.size())});
    for (Transform* child : go.transform().children()) Collect(tree, child->gameObject());
    // Reached by index because the recursion may have moved the vector's storage.
    tree.nodes[index].end = static_cast<std::uint32_t>(tree.nodes.size());
}

// The first live part of a kind on a node, as GetComponent would find it.
template <class T>
T* FirstPart(const UiTree& tree, const UiTree::Node& n, UiTree::Kind kind) {
    for (std::uint32_t p = n.firstPart; p < n.endPart; ++p)
        if (tree.parts[p].kind == kind && !tree.parts[p].component->IsDestroying())
            return static_cast<T*>(tree.parts[p].component);
    return nullptr;
}

// A parent's box as its children see it: none when the parent has no RectTransform.
struct ParentBox {
    bool present = false;
    Rect rect;
    UiMatrix toCanvas;
};

// RectTransform's rect and localToCanvas from the parent's, already worked out: the walk goes
// down the tree once instead of climbing it from every graphic.
ParentBox Place(const RectTransform& r, const ParentBox& parent) {
    // The outermost box puts the canvas origin at its own lower left corner: with own.x = -50, the
    // shift of 50 brings that edge to 0.
    if (!parent.present) {
        Rect own = r.RectWithin({});
        return {true, own, {{1, 0}, {0, 1}, {-own.x, -own.y}}};
    }
    return {true, r.RectWithin(parent.rect), parent.toCanvas * r.LocalWithin(parent.rect)};
}

// The state is passed by value, so alpha and clip reach a node's descendants but not its siblings.
// Within a node the order matters: groups, then mask, then layout, then rect, then graphics.
void WalkNode(const UiTree& tree, std::uint32_t index, UiWalkState state, const ParentBox& parent, float scale,
              bool screen, bool arrange, const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    const UiTree::Node& n = tree.nodes[index];
    if (!n.object->activeInHierarchy()) return;
    for (std::uint32_t p = n.firstPart; p < n.endPart; ++p) {
        if (tree.parts[p].kind != UiTree::Kind::Group) continue;
        auto* g = static_cast<CanvasGroup*>(tree.parts[p].component);
        if (g->IsDestroying() || !g->enabled()) continue;
        // The reset comes before the group's own values are applied, so these still count. The
        // clip is left alone: ignoring parent groups does not escape a mask.
        if (g->ignoreParentGroups) state.alpha = 1, state.interactable = true, state.blocksRaycasts = true;
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    if (auto* mask = FirstPart<RectMask>(tree, n, UiTree::Kind::Mask); mask && mask->enabled() && screen) {
        auto c = mask->rectTransform().canvasCorners();
        // Takes the box around all four corners, since a rotated mask is not axis-aligned. The
        // clip is in pixels: at scale 2, corners from 10 to 60 give 20 to 120.
        Vector2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])) * scale;
        Vector2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])) * scale;
        Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    if (auto* layout = FirstPart<LayoutGroup>(tree, n, UiTree::Kind::Layout); arrange && layout && layout->enabled())
        layout->Arrange();
    // After the layout, which may size its own box.
    ParentBox box;
    if (const auto* r = FirstPart<RectTransform>(tree, n, UiTree::Kind::Rect)) {
        // The root may sit in a box outside the canvas: it is worked out the long way, once.
        box = index == 0 ? ParentBox{true, r->rect(), r->localToCanvas()} : Place(*r, parent);
        // Without a RectTransform the old matrix stays in the state, and placed = false tells
        // Build not to use it.
        state.toCanvas = box.toCanvas;
    }
    state.placed = box.present;
    for (std::uint32_t p = n.firstPart; p < n.endPart; ++p) {
        if (tree.parts[p].kind != UiTree::Kind::Graphic) continue;
        auto* g = static_cast<Graphic*>(tree.parts[p].component);
        if (!g->IsDestroying() && g->enabled()) visit(*g, state);
    }
    // Steps from child to child by jumping over each one's descendants.
    for (std::uint32_t child = index + 1; child < n.end; child = tree.nodes[child].end)
        WalkNode(tree, child, state, box, scale, screen, arrange, visit);
}

// Records, in WalkNode's order, all that it and the graphics it visits read: the tree's shape, each
// part by id, and their fields. Layouts arrange as they would in the walk, which then leaves them be.
// False when a graphic cannot tell what it draws from; the whole tree is still arranged.
bool LookNode(const UiTree& tree, std::uint32_t index, UiLook& look) {
    const UiTree::Node& n = tree.nodes[index];
    // The subtree's size stands for the shape, so the same parts nested differently give a
    // different record.
    look.Add(n.end - index);
    const bool active = n.object->activeInHierarchy();
    look.Add(active);
    // Nothing below an inactive object is drawn, so changes in there need not cause a new build.
    if (!active) return true;
    auto on = [](const Component* c) { return !c->IsDestroying() && c->enabled(); };
    for (std::uint32_t p = n.firstPart; p < n.endPart; ++p) {
        const Component* c = tree.parts[p].component;
        look.Add(c->InstanceId());
        look.Add(on(c));
        // Interactable and blocksRaycasts are left out because Build reads only the alpha and clip
        // of the state.
        if (tree.parts[p].kind == UiTree::Kind::Group && on(c)) {
            auto* g = static_cast<const CanvasGroup*>(c);
            look.Add(g->alpha);
            look.Add(g->ignoreParentGroups);
        }
    }
    // Arranged before the rect is recorded, as the layout may size its own box; recorded first,
    // the old size would be compared.
    if (auto* layout = FirstPart<LayoutGroup>(tree, n, UiTree::Kind::Layout); layout && layout->enabled())
        layout->Arrange();
    for (std::uint32_t p = n.firstPart; p < n.endPart; ++p) {
        // The walk places by a rect whether or not it is enabled.
        if (tree.parts[p].kind != UiTree::Kind::Rect || tree.parts[p].component->IsDestroying()) continue;
        auto* r = static_cast<const RectTransform*>(tree.parts[p].component);
        if (index == 0) {  // placed by what lies outside the canvas, the long way
            look.Add(r->rect());
            look.Add(r->localToCanvas());
            continue;
        }
        // The fields stand in for the computed box. The ancestors' fields are already in the
        // record, so a moved parent shows up without working out matrices here.
        look.Add(r->anchorMin);
        look.Add(r->anchorMax);
        look.Add(r->pivot);
        look.Add(r->anchoredPosition);
        look.Add(r->sizeDelta);
        look.Add(r->transform().localScale());
        look.Add(r->transform().localRotation());
    }
    bool told = true;
    for (std::uint32_t p = n.firstPart; p < n.endPart; ++p)
        if (tree.parts[p].kind == UiTree::Kind::Graphic && on(tree.parts[p].component))
            told = static_cast<const Graphic*>(tree.parts[p].component)->AddLook(look) && told;
    for (std::uint32_t child = index + 1; child < n.end; child = tree.nodes[child].end)
        told = LookNode(tree, child, look) && told;
    return told;
}

}  // namespace

// Must run whenever the root's tree version has moved on, since nodes and parts hold plain
// pointers into the scene.
void detail::UiTree::Rebuild(GameObject& root) {
    nodes.clear();
    parts.clear();
    Collect(*this, root);
    version = root.transform().treeVersion();
    // A mask is measured before its own layout arranges it; arranged first, it would clip elsewhere.
    maskArranged = std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) {
        auto has = [&](Kind k) {
            return std::any_of(parts.begin() + n.firstPart, parts.begin() + n.endPart,
                               [k](const Part& p) { return p.kind == k; });
        };
        return has(Kind::Mask) && has(Kind::Layout);
    });
    // The kept batch came from the old tree, so it may not be handed over again.
    lastHolds = false;
}

// A second registration changes nothing. The order of entries matters: it settles ties in Collect.
void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.emplace_back(c);
}

void UiSystem::Unregister(Canvas* c) {
    // Also clears out entries whose canvas no longer exists.
    std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    Collect(out);
    return out;
}

void UiSystem::Collect(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && !Nested(*c)) out.push_back(c);
    // Stable, so canvases with equal sortingOrder stay in registration order from frame to frame.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

// A canvas inside another draws as part of it.
bool UiSystem::Nested(Canvas& c) {
    const Transform* root = &c.transform();
    while (root->parent()) root = root->parent();
    UiTree& tree = *c.tree_;
    // One being destroyed is gone already, though the tree keeps it until the frame ends.
    const Component* outer = tree.outer.get();
    const Component* rect = tree.rect.get();
    if (root->InstanceId() != tree.nestRoot || root->treeVersion() != tree.nestVersion ||
        (outer && outer->IsDestroying()) || (rect && rect->IsDestroying())) {
        RectTransform* rt = c.GetComponent<RectTransform>();
        Canvas* holder = rt ? rt->canvas() : nullptr;
        // The lookup can return the canvas itself, which does not count as nesting.
        tree.outer = holder && holder != &c ? holder : nullptr;
        tree.rect = rt;
        tree.nestRoot = root->InstanceId();
        tree.nestVersion = root->treeVersion();
    }
    return tree.outer.get() != nullptr;
}

void UiSystem::Walk(Canvas& canvas, const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    Walk(canvas, true, visit);
}

// Pass arrange = false only when the layouts were already arranged for this walk, as Describe
// does. The canvas is fitted first because the scale factor handed to WalkNode is read after it.
void UiSystem::Walk(Canvas& canvas, bool arrange, const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    canvas.FitToScreen(rt_.Statics<Screen>());
    bool screen = canvas.renderMode == CanvasRenderMode::ScreenOverlay;
    UiTree& tree = *canvas.tree_;
    if (tree.version != canvas.transform().treeVersion()) tree.Rebuild(canvas.gameObject());
    WalkNode(tree, 0, {}, {}, canvas.scaleFactor(), screen, arrange, visit);
}

void UiSystem::Build(Canvas& canvas, UiBatch& out) { Build(canvas, true, out); }

void UiSystem::Build(Canvas& canvas, bool arrange, UiBatch& out) {
    out.worldSpace = canvas.renderMode == CanvasRenderMode::WorldSpace;
    out.worldMatrix = out.worldSpace ? canvas.worldMatrix() : Matrix4(1.0f);
    out.sortOrder = canvas.sortingOrder;
    float scale = canvas.scaleFactor();
    float glyphScale = canvas.glyphScale();
    // Vertices go from canvas units to pixels here, matching the clip, which WalkNode has already
    // scaled.
    UiMatrix toBatch{{scale, 0}, {0, scale}, {0, 0}};
    Walk(canvas, arrange, [&](Graphic& g, const UiWalkState& s) {
        if (s.alpha <= 0 || (s.clipped && (s.clip.width <= 0 || s.clip.height <= 0))) return;
        // The fallback climbs the parents for a graphic whose node had no rect in the walk.
        UiMesh mesh(out, toBatch * (s.placed ? s.toCanvas : g.rectTransform().localToCanvas()),
                    s.clipped ? s.clip : Rect{}, s.alpha);
        g.Populate(mesh, glyphScale);
    });
}

// Returns whether the record is complete enough to compare. The arranged flag is separate: a
// graphic that cannot tell makes the result false, yet the layouts have been done and Build must
// not repeat them.
bool UiSystem::Describe(Canvas& canvas, UiLook& look, bool& arranged) {
    look.Clear();
    canvas.FitToScreen(rt_.Statics<Screen>());
    UiTree& tree = *canvas.tree_;
    if (tree.version != canvas.transform().treeVersion()) tree.Rebuild(canvas.gameObject());
    arranged = !tree.maskArranged;
    // A mask and a layout on one object need the walk's order, so arranging is left to Build. Such
    // a canvas has no usable record and is built anew each frame.
    if (!arranged) return false;
    look.Add(canvas.renderMode);
    look.Add(canvas.scaleFactor());
    look.Add(canvas.glyphScale());
    return LookNode(tree, 0, look);
}

void UiSystem::OnLateUpdate() {
    auto& queue = rt_.Service<DrawQueue>();
    Collect(drawn_);
    for (Canvas* c : drawn_) {
        UiTree& tree = *c->tree_;
        // A canvas made from what made last frame's geometry hands that over again.
        bool arranged = false;
        const bool told = Describe(*c, tree.look, arranged);
        // lastHolds vouches that last and built belong together; without it, equal records could
        // bring back a batch from before a rebuild.
        if (told && tree.lastHolds && tree.look == tree.built) {
            // An empty canvas is a valid match with nothing to queue.
            if (tree.last.indices.empty()) continue;
            UiBatch& batch = queue.ui.emplace_back(tree.last);
            // The world matrix and sort order are not in the record, so they are refreshed here; a
            // canvas that only moves in the world keeps its geometry.
            batch.worldMatrix = batch.worldSpace ? c->worldMatrix() : Matrix4(1.0f);
            batch.sortOrder = c->sortingOrder;
            continue;
        }
        // Room for last frame's geometry, so that a steady canvas grows no vector while it builds.
        UiBatch batch;
        batch.vertices.reserve(tree.vertices);
        batch.indices.reserve(tree.indices);
        batch.commands.reserve(tree.commands);
        Build(*c, !arranged, batch);
        tree.vertices = batch.vertices.size();
        tree.indices = batch.indices.size();
        tree.commands = batch.commands.size();
        tree.lastHolds = told;
        if (tree.lastHolds) {
            // Copied before the batch is moved into the queue below.
            tree.last = batch;
            // Swapped rather than copied: the older record's storage serves the next Describe,
            // which clears it first.
            tree.built.Swap(tree.look);
        }
        if (!batch.indices.empty()) queue.ui.push_back(std::move(batch));
    }
}

}  // namespace kv::ui
