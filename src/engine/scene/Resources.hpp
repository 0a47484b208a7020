#pragma once
#include "engine/core/Math.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace kv {

class GameObject;
class Transform;

// An object template: a function that builds an inactive object tree and sets its components'
// fields. Instantiate builds a fresh copy, places it, then activates it, so creation sees every
// field in place.
struct Template {
    std::string name;
    std::function<GameObject*()> build;
    bool activeOnCreate = true;
};
using TemplateRef = std::shared_ptr<const Template>;

TemplateRef MakeTemplate(std::string name, std::function<GameObject*()> build, bool activeOnCreate = true);

GameObject* Instantiate(const TemplateRef& t, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Templates and assets by path, as "Managers/UIUtilityManager". Registered by the content when a
// Runtime starts; looked up by exact, case-sensitive path.
class Resources {
public:
    void AddTemplate(const std::string& path, TemplateRef t) { templates_[path] = std::move(t); }
    TemplateRef LoadTemplate(const std::string& path) const {
        auto it = templates_.find(path);
        return it == templates_.end() ? nullptr : it->second;
    }
    template <class A>
    void AddAsset(const std::string& path, std::shared_ptr<A> asset) {
        assets_[{std::type_index(typeid(A)), path}] = std::move(asset);
    }
    template <class A>
    std::shared_ptr<A> Load(const std::string& path) const {
        auto it = assets_.find({std::type_index(typeid(A)), path});
        return it == assets_.end() ? nullptr : std::static_pointer_cast<A>(it->second);
    }

private:
    std::map<std::string, TemplateRef> templates_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
};

}  // namespace kv
