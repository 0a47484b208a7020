/*
 * Checks BillingPages by building a small window by hand and stepping a Runtime: which rows are
 * active, the page label and the buttons, first as built, then after turning and then as rows are
 * destroyed.
 */
#include "content/desk/BillingPages.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kv;
using kav::content::desk::BillingPages;

namespace {

// Fourteen rows, six a page: three pages, the last of two; a row that goes shortens the pages.
TEST(BillingPages, ShowOnePageOfRowsAtATime) {
    Runtime rt{3};
    // Starts inactive and is switched on once the component's fields are filled in.
    GameObject* window = GameObject::Create("Billing", nullptr, false);
    GameObject* rows = GameObject::Create("Rows", window);
    for (int i = 0; i < 14; ++i) GameObject::Create("Row" + std::to_string(i), rows);
    auto* pages = window->AddComponent<BillingPages>();
    pages->rows = &rows->transform();
    pages->pageText = GameObject::Create("Page", window)->AddComponent<ui::Text>();
    pages->previous = GameObject::Create("Previous", window)->AddComponent<ui::Button>();
    pages->next = GameObject::Create("Next", window)->AddComponent<ui::Button>();
    window->SetActive(true);

    auto shown = [&] {
        std::string out;
        // Lists the active rows in child order by number, as substr(3) cuts the word Row.
        for (Transform* row : rows->transform().children())
            if (row->gameObject().activeSelf()) out += row->gameObject().name().substr(3) + " ";
        return out;
    };
    rt.Frame(1.0f / 60);
    EXPECT_EQ(shown(), "0 1 2 3 4 5 ");
    EXPECT_EQ(pages->pageText->text(), "1/3");
    EXPECT_FALSE(pages->previous->interactable);
    // Three turns from the first of three pages ask for one too many; the view stays on the last.
    for (int turn = 0; turn < 3; ++turn) pages->Turn(1);
    rt.Frame(1.0f / 60);
    EXPECT_EQ(shown(), "12 13 ");
    EXPECT_FALSE(pages->next->interactable);

    // The higher index goes first so that 12 still names the same row. Twelve rows then fill two
    // pages, and page index 2 falls back to 1.
    rt.DestroyImmediate(&rows->transform().GetChild(13)->gameObject());
    rt.DestroyImmediate(&rows->transform().GetChild(12)->gameObject());
    rt.Frame(1.0f / 60);
    rt.Frame(1.0f / 60);
    EXPECT_EQ(pages->page(), 1);
    EXPECT_EQ(shown(), "6 7 8 9 10 11 ");
    // Counts down for the same reason, and leaves six rows.
    for (int i = 11; i >= 6; --i) rt.DestroyImmediate(&rows->transform().GetChild(i)->gameObject());
    rt.Frame(1.0f / 60);
    rt.Frame(1.0f / 60);
    EXPECT_EQ(shown(), "0 1 2 3 4 5 ");
    EXPECT_FALSE(pages->next->gameObject().activeSelf());  // one page needs no paging
}

}  // namespace
