/*
 * Fills a grid with one button per build item and turns clicks and open, close or collapse
 * requests into changes of the canvas group, the animator and the selector. A click goes from the
 * button to OnItemClicked, on to the selector, and back to SetSelectedItem, which moves the frame
 * and may collapse the menu. Both opening and closing end in SetIsCollapsed, where the flag, the
 * arrow text, the grid and the selector's event change together.
 */
#include "game/building/BuilderUI.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/building/ObjectSelector.hpp"

namespace kav {

void BuilderObjectUI::SetUp(const BuildItem& item) {
    if (kv::ui::Text* t = itemName.get()) t->SetText(item.Name);
    if (kv::ui::Image* i = itemImage.get()) i->sprite = item.UiPicture;
    Select(false);
}

void BuilderObjectUI::Select(bool selected) {
    // The frame is recoloured, not switched off; the default unselected colour has zero alpha and
    // so cannot be seen.
    if (kv::ui::Image* border = borderImg.get()) border->color = selected ? selectColor : notSelectColor;
}

void BuilderObjectUI::AddButtonListner(std::function<void(int)> listener, int myIndex) {
    if (kv::ui::Button* b = btn.get())
        b->onClick.Add(this, [listener = std::move(listener), myIndex] { listener(myIndex); });
}

void BuilderUI::Awake() {
    cv = GetComponent<kv::ui::CanvasGroup>();
    anim = GetComponent<kv::Animator>();
    // Hidden until the selector opens it.
    if (kv::ui::CanvasGroup* group = cv.get()) {
        // Alpha alone would leave unseen buttons that still catch clicks. ToggleMenu also reads
        // blocksRaycasts as the open state, so it has to start false.
        group->interactable = false;
        group->blocksRaycasts = false;
        group->alpha = 0;
    }
}

void BuilderUI::Start() {
    if (!objPrefab) kv::Log::Error("Missing objPrefab, please assign it!");
    if (!ButtonsParent) {
        kv::Log::Error("Missing ButtonsParent, please assign it!");
        return;
    }
    grid = ButtonsParent->GetComponent<kv::ui::GridLayoutGroup>();
    SetUpGrid();
}

// Square cells that share the menu's width, less the spacing and the padding.
void BuilderUI::SetUpGrid() {
    kv::ui::GridLayoutGroup* g = grid.get();
    auto* box = GetComponent<kv::ui::RectTransform>();
    if (!g || !box || columns <= 0) return;
    // One spacing is taken off per column. A width of 520, five columns, spacing 4 and padding 10
    // on both sides give (520 - 20 - 10 - 10) / 5 = 96.
    const float side =
        (box->rect().width - g->spacing.x * float(columns) - g->padding.right - g->padding.left) / float(columns);
    g->cellSize = {side, side};
    g->columns = columns;
}

void BuilderUI::Populatemenu(const BuildItemContainer& container, ObjectSelector* owner) {
    selector = owner;
    if (!objPrefab || !ButtonsParent) return;
    int index = 0;
    for (const BuildItemRef& item : container.items) {
        kv::GameObject* go = kv::Instantiate(objPrefab, &ButtonsParent->transform());
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        auto* button = go->GetComponent<BuilderObjectUI>();
        if (!button || !item) continue;
        button->SetUp(*item);
        // The click holds refs, not raw pointers, so it does nothing once the menu itself is gone.
        button->AddButtonListner(
            [self = kv::Ref<BuilderUI>(this), b = kv::Ref<BuilderObjectUI>(button)](int i) {
                if (self) self->OnItemClicked(b.get(), i);
            },
            index);
        // The first button is only framed: the selector is not told of it, and passing false keeps
        // filling the menu from collapsing it.
        if (index == 0) SetSelectedItem(button, false);
        ++index;
    }
}

void BuilderUI::OnItemClicked(BuilderObjectUI* item, int index) {
    if (ObjectSelector* s = selector.get()) s->UseItem(index);
    SetSelectedItem(item, true);
}

// The old button is cleared before the new one is framed, so choosing the same button again leaves
// it framed. A null item just clears the selection.
void BuilderUI::SetSelectedItem(BuilderObjectUI* item, bool canCollapse) {
    if (BuilderObjectUI* old = selectedObject.get()) old->Select(false);
    selectedObject = item;
    if (item) item->Select(true);
    if (canCollapse && collapseAfterSelect) CollapseMenu();
}

void BuilderUI::ToggleMenu(bool val) {
    if (kv::Animator* a = anim.get()) a->SetBool("isOpen", val);
    if (kv::ui::CanvasGroup* group = cv.get()) {
        group->interactable = val;
        group->blocksRaycasts = val;
        group->alpha = val ? 1.0f : 0.0f;
    }
    // Opening and closing both leave the menu uncollapsed, but the selector hears the reverse of
    // val: closing reports true although isMenuCollapsed is false.
    SetIsCollapsed(false, !val);
}

void BuilderUI::ToggleMenu() {
    const kv::ui::CanvasGroup* group = cv.get();
    // Without a canvas group there is no state to read, and the call is then always an opening.
    ToggleMenu(!(group && group->blocksRaycasts));
}

void BuilderUI::CollapseMenu() { SetIsCollapsed(!isMenuCollapsed, !isMenuCollapsed); }

void BuilderUI::SetIsCollapsed(bool val, bool callbackEventValue) {
    isMenuCollapsed = val;
    if (kv::Animator* a = anim.get()) a->SetBool("isCollapsed", val);
    if (kv::ui::Text* t = CollapseMenuButtonText.get()) t->SetText(val ? ">>" : "<<");
    if (ButtonsParent) ButtonsParent->gameObject().SetActive(!val);
    if (ObjectSelector* s = selector.get()) s->CastOnCollapseEvent(callbackEventValue);
}

}  // namespace kav
