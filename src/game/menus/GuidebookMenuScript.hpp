#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/menus/MenuPanels.hpp"

#include <vector>

namespace kv::ui {
class Text;
}

namespace kav {

// The guidebook: a paged panel opened from the pause menu. One page shows at a time, with its
// number over the page count ("3/7"); paging wraps round at both ends.
class GuidebookMenuScript : public kv::Component {
public:
    PanelAnims anims;  // the first is the panel itself
    kv::Ref<kv::ui::Text> pageText;
    std::vector<kv::Ref<kv::GameObject>> pages;
    int currPageIdx = 0;

    void OpenMenu();  // from the first page
    void ChangePage(int change);
    void CloseMenu();

private:
    void ShowPage();
};

}  // namespace kav
