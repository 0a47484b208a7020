/*
 * Shows a list of rows one page at a time by switching the rows on and off, and keeps the page
 * label and buttons in step.
 */
#include "content/desk/BillingPages.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <string>

namespace kav::content::desk {

// Rounds up, so with 5 rows a page 11 rows make (11 + 4) / 5 = 3 pages. An empty list still has
// one page, which keeps the clamps valid.
int BillingPages::pageCount() const {
    const int count = rows ? rows->childCount() : 0;
    return std::max(1, (count + rowsPerPage - 1) / rowsPerPage);
}

void BillingPages::Turn(int by) { page_ = std::clamp(page_ + by, 0, pageCount() - 1); }

void BillingPages::Update() {
    // A seat that stops working takes its row away, so the last page may have gone.
    page_ = std::min(page_, pageCount() - 1);
    if (rows) {
        // With 5 rows a page, rows 5 to 9 show on page_ 1.
        int i = 0;
        for (kv::Transform* row : rows->children()) row->gameObject().SetActive(i++ / rowsPerPage == page_);
    }
    const int pages = pageCount();
    if (pageText) pageText->SetText(std::to_string(page_ + 1) + "/" + std::to_string(pages));
    for (kv::ui::Button* b : {previous.get(), next.get()})
        if (b) b->gameObject().SetActive(pages > 1);
    if (pageText) pageText->gameObject().SetActive(pages > 1);
    if (previous) previous->interactable = page_ > 0;
    if (next) next->interactable = page_ < pages - 1;
}

}  // namespace kav::content::desk
