/*
 * Keeps the holder object alive across scene loads and hangs other objects beneath it.
 */
#include "game/core/Singleton.hpp"

#include "engine/scene/Transform.hpp"

namespace kav {

namespace detail {

void AttachToHolder(kv::GameObject& go) {
    // Instance may create the holder here, on first need.
    if (DontDestroy* holder = DontDestroy::Instance()) holder->AttachObject(go);
}

bool IsHolderTransform(const kv::Transform* t) {
    // A mere question must not create the holder, hence HasInstance first.
    DontDestroy* holder = DontDestroy::HasInstance() ? DontDestroy::Instance() : nullptr;
    return t && holder && t == &holder->transform();
}

}  // namespace detail

void DontDestroy::OnCreated() { kv::RT().DontDestroyOnLoad(&gameObject()); }

void DontDestroy::AttachObject(kv::GameObject& obj) { obj.transform().SetParent(&transform(), true); }

}  // namespace kav
