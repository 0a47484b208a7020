#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/building/IItemSelectionUI.hpp"
#include "game/items/BuildItem.hpp"

#include <functional>

namespace kv {
class Animator;
namespace ui {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

// One item's button in the build menu: its picture and name, framed while selected.
class BuilderObjectUI final : public kv::Component {
public:
    kv::Ref<kv::ui::Button> btn;
    kv::Color selectColor{0, 1, 0, 1};
    kv::Color notSelectColor{0, 0, 0, 0};
    kv::Ref<kv::ui::Text> itemName;
    kv::Ref<kv::ui::Image> itemImage;
    kv::Ref<kv::ui::Image> borderImg;

    void SetUp(const BuildItem& item);
    void Select(bool selected);
    void AddButtonListner(std::function<void(int)> listener, int myIndex);
};

// The build menu: a grid of item buttons that opens, closes and collapses. Its animator, when it
// has one, hears "isOpen" and "isCollapsed"; collapsed, the grid is put away.
class BuilderUI final : public kv::Component, public IItemSelectionUI {
public:
    kv::Ref<kv::ui::RectTransform> ButtonsParent;  // with a grid layout
    kv::TemplateRef objPrefab;                     // a BuilderObjectUI
    kv::Ref<kv::ui::Text> CollapseMenuButtonText;
    bool collapseAfterSelect = false;
    kv::Ref<kv::ui::CanvasGroup> cv;
    kv::Ref<kv::Animator> anim;
    bool isMenuCollapsed = false;
    kv::Ref<BuilderObjectUI> selectedObject;
    kv::Ref<kv::ui::GridLayoutGroup> grid;
    int columns = 5;
    kv::Ref<ObjectSelector> selector;

    void ToggleMenu() override;
    void ToggleMenu(bool val) override;
    void CollapseMenu() override;
    bool isCollapsed() const override { return isMenuCollapsed; }
    void Populatemenu(const BuildItemContainer& container, ObjectSelector* selector) override;
    void SetSelectedItem(BuilderObjectUI* item, bool canCollapse);
    void SetUpGrid();
    // A button's click: the item to the placer, then the button selected.
    void OnItemClicked(BuilderObjectUI* item, int index);

    void Awake() override;
    void Start() override;

private:
    void SetIsCollapsed(bool val, bool callbackEventValue);
};

}  // namespace kav
