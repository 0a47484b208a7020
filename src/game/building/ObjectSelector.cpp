/*
 * Builds the menu from its prefab, fills it from the item list and passes the chosen item on to
 * the placer. Start keeps the first component in the menu that implements IItemSelectionUI;
 * builderUI gives it back, or null when there is none, and the open and collapse calls then log an
 * error. isOpen is the selector's own record of the menu state: Update flips it on the key, while
 * Toggle sets it outright.
 */
#include "game/building/ObjectSelector.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/building/IItemSelectionUI.hpp"
#include "game/building/ObjectPlacer.hpp"

#include <string>
#include <vector>

namespace kav {

IItemSelectionUI* ObjectSelector::builderUI() const { return dynamic_cast<IItemSelectionUI*>(ui_.get()); }

void ObjectSelector::Start() {
    objPlacer = GetComponent<ObjectPlacer>();
    // Read before the checks below, so the key is known even when the menu cannot be built.
    if (ObjectPlacer* placer = objPlacer.get()) activeKey = placer->ToggleKey();
    if (!BuilderMenuPrefab) {
        kv::Log::Error("Missing BuilderMenuPrefab, please assign it!");
        return;
    }
    if (!buildObjectList) {
        kv::Log::Error("Missing buildObjectList, please assign it!");
        return;
    }
    menu_ = kv::Instantiate(BuilderMenuPrefab);
    std::vector<kv::Component*> parts;
    menu_->GetComponentsInChildren(parts, true);
    for (kv::Component* c : parts)
        if (dynamic_cast<IItemSelectionUI*>(c)) {
            ui_ = c;
            break;
        }
    IItemSelectionUI* ui = builderUI();
    if (!ui) {
        kv::Log::Error("Please make sure that the UI prefab has one script that implements: IItemSlectionUI interface");
        return;
    }
    ui->Populatemenu(*buildObjectList, this);
    if (buildObjectList->items.empty()) {
        kv::Log::Error("Please add some some Items to list");
        return;
    }
    // The first item is preset with no held object, before anything is chosen in the menu.
    if (ObjectPlacer* placer = objPlacer.get()) placer->SetObjectToPlace(buildObjectList->items.front(), nullptr);
}

// The placer handles the same key itself: here only the menu follows it.
void ObjectSelector::Update() {
    const kv::Input& input = runtime().Service<kv::Input>();
    if (isActive && input.GetKeyDown(activeKey)) {
        if (IItemSelectionUI* ui = builderUI())
            ui->ToggleMenu();
        else
            kv::Log::Error("Missing UI for ObjectSelector!");
        isOpen = !isOpen;
        OnMenuToggle.Invoke(isOpen);
    }
    // isOpen may just have flipped above: with both keys pressed in one frame, an opening menu is
    // told to collapse and a closing one is not.
    if (isActive && isOpen && input.GetKeyDown(CollapseMenuKey)) {
        if (IItemSelectionUI* ui = builderUI())
            ui->CollapseMenu();
        else
            kv::Log::Error("Missing UI for ObjectSelector!");
    }
}

void ObjectSelector::FixedUpdate() {
    if (ObjectPlacer* placer = objPlacer.get(); placer && isOpen) placer->mouseIsNotOnUI = !isMouseOnUI();
}

bool ObjectSelector::isMouseOnUI() const {
    kv::Runtime& rt = runtime();
    return rt.Service<kv::ui::EventSystem>().Raycast(rt.Service<kv::Input>().mousePosition()) != nullptr;
}

void ObjectSelector::Toggle(bool val) {
    isOpen = val;
    ToggleUI(val);
    // Unlike the key press in Update, this path has to switch the placer itself.
    if (ObjectPlacer* placer = objPlacer.get()) placer->Toggle(isOpen);
    OnMenuToggle.Invoke(isOpen);
}

void ObjectSelector::Enable(bool val) {
    isActive = val;
    // Closes the menu for both values, so a re-enabled selector starts from closed.
    Toggle(false);
    if (ObjectPlacer* placer = objPlacer.get()) placer->Enable(val);
}

void ObjectSelector::ToggleUI(bool val) {
    if (IItemSelectionUI* ui = builderUI())
        ui->ToggleMenu(val);
    else
        kv::Log::Error("Missing UI for ObjectSelector!");
}

void ObjectSelector::ToggleUI() {
    if (IItemSelectionUI* ui = builderUI())
        ui->ToggleMenu();
    else
        kv::Log::Error("Missing UI for ObjectSelector!");
}

void ObjectSelector::UseItem(int index) {
    // A missing list counts as empty, so each index is refused. With three items, 0 to 2 pass,
    // while -1 and 3 are logged and dropped.
    const auto& items = buildObjectList ? buildObjectList->items : std::vector<BuildItemRef>{};
    if (index < 0 || index >= static_cast<int>(items.size())) {
        kv::Log::Error("No item for index: {}", index);
        return;
    }
    if (ObjectPlacer* placer = objPlacer.get())
        placer->SetObjectToPlaceAndCreateGhost(items[static_cast<std::size_t>(index)]);
    // Sent even when there is no placer.
    OnItemSelect.Invoke(index);
}

}  // namespace kav
