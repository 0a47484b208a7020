#pragma once
#include "engine/core/Math.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Ref.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kv {
class Camera;
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class ObjectPlacer;
class ObjectSelector;

// Beside the placer: while on, outlines what the aim rests on and destroys it on a key.
// Switching it on switches the placer and the build menu off.
class ObjectRemover final : public kv::Component {
public:
    kv::Ref<kv::Camera> cam;  // the main camera when unset
    kv::LayerMask hitLayers;
    std::vector<std::string> ignoredTags;
    float maxHitDistance = 10;
    bool removeInScreenCenter = false;  // along the view, else through the pointer
    bool shouldDisablePlacer = true;
    bool useOutline = true;
    bool useCustomOutlineColor = true;
    kv::Color outlineColor{1, 0, 0, 1};
    kv::Key Toggle_Key = kv::Key::R;
    kv::Key Delete_key = kv::Key::Mouse0;
    kv::Ref<ObjectPlacer> object_placer;
    kv::Ref<ObjectSelector> object_selector;
    bool isEnabled = false;
    kv::Ref<kv::GameObject> selected_object;
    kv::Ref<kv::Transform> camT;

    void Activate(bool val);
    void SetOutlineColor(float r, float g, float b, float a);  // the outline's colour from now on
    void AddIgnoreTag(std::string tag) { ignoredTags.push_back(std::move(tag)); }
    void RemoveIgnoreTag(std::string_view tag);
    void ResetIgnoreTags() { ignoredTags.clear(); }
    bool hasIgnoreTag(std::string_view tag) const;
    void ResetSelectedObject();
    void deleteSelectedObject();

    void Start() override;
    void Update() override;

private:
    void Aim();
    void Outline(kv::GameObject& go, bool on);
    kv::Color lineColor_ = kv::Material().outlineColor;  // the outline's, as the renderer's default
};

}  // namespace kav
