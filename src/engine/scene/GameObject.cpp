/*
 * Builds scene objects and keeps their cached active state in step with the tree. An object is
 * active when its own flag is on, its parent is active (for a root, its scene is live) and it is
 * not being destroyed. RefreshActive first settles those flags down the tree and only collects the
 * components affected. Its callers then hand the lists to the Runtime, so the callbacks start with
 * the flags already settled.
 */
#include "engine/scene/GameObject.hpp"

#include "engine/scene/Runtime.hpp"

namespace kv {

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    Runtime& rt = Runtime::Current();
    auto* go = new GameObject();
    go->SetName(std::move(name));
    go->activeSelf_ = active;
    auto t = std::unique_ptr<Transform>(new Transform());
    t->owner_ = go;
    // The transform does not pass through Attach, so its owner and state are set by hand. It must
    // be the first component, as RefreshActive skips index 0.
    t->awoken_ = t->started_ = true;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        parent->MarkTreeChanged();
    } else {
        // Only a root stores its scene; scene() climbs to it from any child.
        go->scene_ = rt.activeScene();
        rt.Register(go);
    }
    std::vector<Ref<Component>> enabling, disabling;
    go->RefreshActive(enabling, disabling);
    rt.RunEnabling(enabling);
    return go;
}

GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::parentObject() const {
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

Scene GameObject::scene() const {
    const GameObject* g = this;
    while (g->parentObject()) g = g->parentObject();
    return g->scene_;
}

void GameObject::SetLayer(int l) {
    if (l < 0 || l > 31) {
        Log::Error("'{}' cannot go to layer {}: layers are 0 to 31", name(), l);
        return;
    }
    layer_ = l;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->sequence_ = ++runtime().nextSequence_;
    calls_ |= raw->calls_;
    components_.push_back(std::move(c));
    transform_->MarkTreeChanged();
    if (activeInHierarchy_) {
        std::vector<Ref<Component>> enabling{Ref<Component>(raw)};
        runtime().RunEnabling(enabling);
    }
}

void GameObject::RefreshActive(std::vector<Ref<Component>>& enabling, std::vector<Ref<Component>>& disabling) {
    bool parentActive = parentObject() ? parentObject()->activeInHierarchy_ : runtime().IsSceneLive(scene_);
    bool now = activeSelf_ && parentActive && !IsDestroying();
    // Children depend on this flag, so if it has not changed the walk can stop here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    auto& list = now ? enabling : disabling;
    for (std::size_t i = 1; i < components_.size(); ++i) list.emplace_back(components_[i].get());
    if (!now) runtime().StopRoutinesOf(this);
    for (Transform* ch : transform_->children()) ch->gameObject().RefreshActive(enabling, disabling);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    std::vector<Ref<Component>> enabling, disabling;
    // Under an inactive parent both lists stay empty, and the new flag counts once the parent
    // becomes active.
    RefreshActive(enabling, disabling);
    runtime().RunDisabling(disabling);
    runtime().RunEnabling(enabling);
}

}  // namespace kv
