#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A scene's handle: the main menu, the cafe, or the holder that survives scene changes.
struct Scene {
    int handle = 0;
    bool valid() const { return handle != 0; }
    friend bool operator==(const Scene&, const Scene&) = default;
};

// A node of the scene tree: a name, a tag, a layer, a transform and components.
class GameObject final : public Object {
public:
    // New objects go to the active scene, or under parent. Builders make trees inactive, set
    // fields, then activate: creation then runs with every field in place.
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool active = true);
    static GameObject* Create(std::string name, GameObject* parent, bool active = true) {
        return Create(std::move(name), parent ? &parent->transform() : nullptr, active);
    }
    static GameObject* Create(std::string name, std::nullptr_t, bool active) {
        return Create(std::move(name), static_cast<Transform*>(nullptr), active);
    }
    ~GameObject() override;

    Transform& transform() const { return *transform_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        c->calls_ = detail::CallsOf<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c && !c->IsDestroying())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (c && !c->IsDestroying())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (Transform* ch : transform_->children()) ch->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The Calls any of its components declares: none means that nothing here hears of them.
    std::uint32_t calls() const { return calls_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l);
    Scene scene() const;
    GameObject* parentObject() const;

private:
    friend class Runtime;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(std::vector<Ref<Component>>& enabling, std::vector<Ref<Component>>& disabling);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    std::uint32_t calls_ = 0;
    Scene scene_{};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace kv
