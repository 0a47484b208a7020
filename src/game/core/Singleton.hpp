#pragma once
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"

#include <mutex>
#include <string>
#include <string_view>

namespace kav {

class DontDestroy;

namespace detail {
// Per manager type, per game: the registered instance and whether one has ever been destroyed.
template <class T>
struct SingletonState {
    kv::Ref<T> instance;
    bool isApplicationShuttingDown = false;
    std::recursive_mutex lock;  // re-entrant: creating the holder asks for the holder again
};
void AttachToHolder(kv::GameObject& go);
bool IsHolderTransform(const kv::Transform* t);
}  // namespace detail

// Base of the managers that live once for the whole run. Instance finds the live one, else one in
// the loaded scenes, else copies the template "Managers/<name>", else makes a new object; all but
// the holder hang under the DontDestroy holder. Once any T has been destroyed none is made again.
// T names itself with `static constexpr std::string_view kTypeName`.
template <class T>
class Singleton : public kv::Component {
public:
    static T* Instance();
    static bool HasInstance() { return State().instance.get() != nullptr; }

    bool attachGOToDontDestroy = true;

    void Awake() final;
    void OnDestroy() final;

protected:
    // Runs after registration, only on the manager that stays.
    virtual void OnCreated() {}
    virtual void OnDestroyed() {}

    static detail::SingletonState<T>& State() { return kv::RT().Statics<detail::SingletonState<T>>(); }
};

// Base of the managers of one scene: registered from creation to destruction; the last one made wins.
template <class T>
class SceneInstance : public kv::Component {
public:
    static T* Instance() { return Slot().get(); }
    static bool HasInstance() { return Slot().get() != nullptr; }

    void Awake() final {
        Slot() = static_cast<T*>(this);
        OnCreated();
    }
    void OnDestroy() final {
        OnDestroyed();
        Slot().reset();
    }

protected:
    virtual void OnCreated() {}
    virtual void OnDestroyed() {}

private:
    struct Registration {
        kv::Ref<T> instance;
    };
    static kv::Ref<T>& Slot() { return kv::RT().Statics<Registration>().instance; }
};

// The keep-alive holder under which every persistent manager hangs.
class DontDestroy final : public Singleton<DontDestroy> {
public:
    static constexpr std::string_view kTypeName = "DontDestroy";
    // Makes obj a child of the holder, keeping its world position.
    void AttachObject(kv::GameObject& obj);

protected:
    void OnCreated() override;
};

template <class T>
T* Singleton<T>::Instance() {
    auto& s = State();
    std::lock_guard guard(s.lock);
    if (s.instance) return s.instance.get();
    kv::Runtime& rt = kv::RT();
    s.instance = rt.FindObjectOfType<T>();
    if (!s.instance) {
        if (auto tmpl = rt.resources().LoadTemplate("Managers/" + std::string(T::kTypeName));
            tmpl && !s.isApplicationShuttingDown) {
            kv::GameObject* copy = kv::Instantiate(tmpl);
            if (T* t = copy ? copy->GetComponent<T>() : nullptr) {
                s.instance = t;
                if constexpr (!std::is_same_v<T, DontDestroy>) detail::AttachToHolder(*copy);
            }
        }
    }
    if (!s.instance && !s.isApplicationShuttingDown) {
        kv::GameObject* go = kv::GameObject::Create(std::string(T::kTypeName) + " (Singleton)");
        s.instance = go->AddComponent<T>();
        if constexpr (!std::is_same_v<T, DontDestroy>) detail::AttachToHolder(*go);
    }
    return s.instance.get();
}

template <class T>
void Singleton<T>::Awake() {
    auto& s = State();
    if (s.instance && s.instance.get() != this) {
        kv::Destroy(&gameObject());
        return;
    }
    if (!s.instance) s.instance = static_cast<T*>(this);
    if constexpr (!std::is_same_v<T, DontDestroy>) {
        if (attachGOToDontDestroy && !detail::IsHolderTransform(transform().parent()))
            detail::AttachToHolder(gameObject());
    }
    OnCreated();
}

template <class T>
void Singleton<T>::OnDestroy() {
    auto& s = State();
    s.isApplicationShuttingDown = true;
    if (s.instance.get() == this) OnDestroyed();
}

}  // namespace kav
