/*
 * Wraps a build function in a shared Template and runs it anew for each Instantiate; both
 * overloads end in Build, which returns null for a missing template or a build that yields
 * nothing.
 */
#include "engine/scene/Resources.hpp"

#include "engine/scene/Runtime.hpp"

namespace kv {

TemplateRef MakeTemplate(std::string name, std::function<GameObject*()> build, bool activeOnCreate) {
    auto t = std::make_shared<Template>();
    t->name = std::move(name);
    t->build = std::move(build);
    t->activeOnCreate = activeOnCreate;
    return t;
}

static GameObject* Build(const TemplateRef& t, Transform* parent, const Vector3* pos, const Quaternion* rot) {
    if (!t || !t->build) {
        Log::Error("Instantiate of a missing template");
        return nullptr;
    }
    GameObject* go = t->build();
    if (!go) return nullptr;
    go->SetActive(false);
    if (parent) go->transform().SetParent(parent, false);
    // pos and rot come as a pair: one overload passes neither, the other both, so testing pos
    // covers rot too.
    if (pos) go->transform().SetPositionAndRotation(*pos, *rot);
    if (t->activeOnCreate) go->SetActive(true);
    return go;
}

GameObject* Instantiate(const TemplateRef& t, Transform* parent) { return Build(t, parent, nullptr, nullptr); }

GameObject* Instantiate(const TemplateRef& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(t, parent, &position, &rotation);
}

}  // namespace kv
