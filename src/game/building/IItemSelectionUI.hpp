#pragma once

namespace kav {

class ObjectSelector;
struct BuildItemContainer;

// What the build menu does for its selector: open, close and collapse, and fill itself with a
// list of items whose buttons call back into the selector.
class IItemSelectionUI {
public:
    virtual ~IItemSelectionUI() = default;
    virtual void ToggleMenu() = 0;
    virtual void ToggleMenu(bool val) = 0;
    virtual void CollapseMenu() = 0;
    virtual bool isCollapsed() const = 0;
    virtual void Populatemenu(const BuildItemContainer& container, ObjectSelector* selector) = 0;
};

}  // namespace kav
