/*
 * Shows the guidebook one page at a time. Opening resets the index and paging moves it, and both
 * end in ShowPage, which redraws from currPageIdx alone.
 */
#include "game/menus/GuidebookMenuScript.hpp"

#include "engine/ui/Text.hpp"

#include <fmt/format.h>

namespace kav {

void GuidebookMenuScript::OpenMenu() {
    gameObject().SetActive(true);
    OpenAll(anims);
    currPageIdx = 0;
    ShowPage();
}

void GuidebookMenuScript::ChangePage(int change) {
    const int count = static_cast<int>(pages.size());
    currPageIdx += change;
    // One step past either end lands on the other: with 7 pages, 6 + 1 gives 0 and 0 - 1 gives 6.
    if (currPageIdx >= count)
        currPageIdx = 0;
    else if (currPageIdx < 0)
        currPageIdx = count - 1;
    ShowPage();
}

void GuidebookMenuScript::CloseMenu() {
    CloseAll(anims, [self = kv::Ref<kv::GameObject>(&gameObject())] {
        if (kv::GameObject* g = self.get()) g->SetActive(false);
    });
}

void GuidebookMenuScript::ShowPage() {
    if (pages.empty()) return;
    for (const auto& p : pages)
        if (kv::GameObject* g = p.get()) g->SetActive(false);
    if (kv::GameObject* g = pages[static_cast<std::size_t>(currPageIdx)].get()) g->SetActive(true);
    if (kv::ui::Text* t = pageText.get()) t->SetText(fmt::format("{}/{}", currPageIdx + 1, pages.size()));
}

}  // namespace kav
