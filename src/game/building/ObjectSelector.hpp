#pragma once
#include "engine/core/Event.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/items/BuildItem.hpp"

#include <memory>

namespace kav {

class IItemSelectionUI;
class ObjectPlacer;

// Beside the placer: a build menu listing a container's items; a chosen one goes to the placer.
// The placer's own toggle key opens and closes the menu too.
class ObjectSelector final : public kv::Component {
public:
    std::shared_ptr<const BuildItemContainer> buildObjectList;
    kv::TemplateRef BuilderMenuPrefab;
    kv::Key CollapseMenuKey = kv::Key::Q;
    kv::Ref<ObjectPlacer> objPlacer;
    kv::Key activeKey = kv::Key::None;  // the placer's toggle key, taken at start
    bool isActive = true;
    bool isOpen = false;
    kv::Event<bool> OnMenuToggle;    // the menu is open
    kv::Event<bool> OnMenuCollapse;  // the menu is collapsed
    kv::Event<int> OnItemSelect;     // the item's index

    IItemSelectionUI* builderUI() const;
    kv::GameObject* menu() const { return menu_.get(); }

    void Toggle(bool val);
    void Toggle() { Toggle(!isOpen); }
    void Enable(bool val);
    void ToggleUI(bool val);
    void ToggleUI();
    void UseItem(int index);
    void CastOnCollapseEvent(bool val) { OnMenuCollapse.Invoke(val); }
    bool isMouseOnUI() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    kv::Ref<kv::GameObject> menu_;
    kv::Ref<kv::Component> ui_;  // the menu's IItemSelectionUI
};

}  // namespace kav
