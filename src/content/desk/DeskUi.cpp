/*
 * Builds the themed pieces the desk's apps are made of and keeps the desktop's windows in order.
 * Each helper here that makes its own object creates it inactive, fills in its components and only
 * then switches it on; bilingual labels start from the Indonesian string and are then handed both
 * through Say. AppWindow registers its panel in DeskWindows, and from then on windows are shown
 * and hidden through Open, which also tells their callbacks.
 */
#include "content/desk/DeskUi.hpp"

#include "content/screens/MainMenuWords.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/LanguageText.hpp"

namespace kav::content::desk {

using kv::GameObject;
using kv::ui::TextAnchor;

namespace {

float SizeOf(theme::TextRole role) {
    switch (role) {
        case theme::TextRole::Title:
            return theme::kTitleSize;
        case theme::TextRole::Heading:
            return theme::kHeadingSize;
        case theme::TextRole::Body:
            return theme::kTextSize;
        case theme::TextRole::Small:
            return theme::kSmallSize;
    }
    return theme::kTextSize;
}

// The object comes back inactive, so the caller must call SetActive(true) once its components are
// set up.
GameObject* Place(GameObject* parent, const std::string& name, theme::Slot slot) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->AddComponent<kv::ui::RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    return go;
}

}  // namespace

LanguageText* Words(GameObject* parent, const std::string& name, theme::Slot slot, theme::TextRole role,
                    TextAnchor align, kv::Color color) {
    GameObject* go = Place(parent, name, slot);
    auto* t = go->AddComponent<LanguageText>();
    t->font = role == theme::TextRole::Title     ? theme::DisplayFont()
              : role == theme::TextRole::Heading ? theme::BoldFont()
                                                 : theme::TextFont();
    t->fontSize = t->maxSize = SizeOf(role);
    // Best fit may shrink the text to half its role's size but not under 9: a size of 24 can go
    // down to 12, a size of 16 stops at 9 instead of 8.
    t->minSize = std::max(9.0f, SizeOf(role) * 0.5f);
    t->bestFit = true;
    // Titles and headings stay on one line and can only shrink to fit; body and small text may
    // also break into lines.
    t->wrap = role == theme::TextRole::Body || role == theme::TextRole::Small;
    t->alignment = align;
    // A colour with zero alpha, such as the default Clear, selects the theme's text colour, so a
    // fully transparent text cannot be asked for here.
    t->color = color.a > 0 ? color : theme::UiColors().text;
    t->raycastTarget = false;
    go->SetActive(true);
    return t;
}

kv::ui::Text* Said(GameObject* parent, const std::string& name, const LanguageTexts& words, theme::Slot slot,
                   theme::TextRole role, TextAnchor align) {
    return Say(theme::Label(parent, name, TextFor(words, Language::Indonesia), slot, role, align), words);
}

GameObject* Tile(GameObject* parent, const std::string& name, theme::Slot slot, kv::Color color, float radius) {
    GameObject* go = Place(parent, name, slot);
    auto* img = go->AddComponent<kv::ui::Image>();
    img->sprite = kv::ui::RoundedPanelSprite(int(radius));
    img->type = kv::ui::ImageType::Sliced;
    img->color = color;
    img->raycastTarget = false;
    go->SetActive(true);
    return go;
}

kv::ui::Text* Glyph(GameObject* parent, char32_t glyph, theme::Slot slot, kv::Color color) {
    GameObject* go = Place(parent, "Glyph", slot);
    auto* t = go->AddComponent<kv::ui::Text>();
    t->font = kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    // The shorter side sets the size, so a 44 x 44 box gives a glyph of 35.2 units.
    t->fontSize = t->maxSize = std::min(slot.size.x, slot.size.y) * 0.8f;
    t->bestFit = true;
    t->wrap = false;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    t->SetText(theme::IconGlyph(glyph));
    go->SetActive(true);
    return t;
}

kv::ui::Button* Pressable(GameObject* parent, const std::string& name, const LanguageTexts& label, theme::Slot slot,
                          std::function<void()> onClick, bool primary) {
    const std::string first = TextFor(label, Language::Indonesia);
    kv::ui::Button* b =
        primary ? theme::PrimaryButton(parent, name, first, slot) : theme::SecondaryButton(parent, name, first, slot);
    Say(b, label);
    b->onClick.Add(&b->gameObject(), std::move(onClick));
    return b;
}

// Shows the given window and hides the others; null, or an object that was never registered, hides
// them all. A window already in the wanted state is skipped, so opening the same one twice calls
// onShown once.
void DeskWindows::Open(GameObject* window) {
    for (Window& w : windows) {
        GameObject* go = w.root.get();
        if (!go) continue;
        const bool shown = go == window;
        if (go->activeSelf() == shown) continue;
        // The state changes before the callback runs, so onShown sees its window already shown or
        // hidden.
        go->SetActive(shown);
        if (w.onShown) w.onShown(shown);
    }
}

void DeskWindows::CloseAll() { Open(nullptr); }

bool DeskWindows::IsOpen(const std::string& name) const {
    for (const Window& w : windows)
        if (w.root && w.root->activeSelf() && w.root->name() == name) return true;
    return false;
}

GameObject* AppWindow(DeskWindows& desk, GameObject* parent, const std::string& name, const LanguageTexts& title,
                      std::function<void(bool)> onShown) {
    GameObject* panel = theme::Panel(parent, name, {{0.5f, 0.5f}, {0, 35}, {1140, 580}});
    Say(theme::TitleBar(panel, TextFor(title, Language::Indonesia), 58), title);
    kv::ui::Button* close = theme::IconButton(panel, "Close", theme::glyphs::kClose, At(1140 - 54, 8, 42, 42));
    kv::Ref<DeskWindows> owner(&desk);
    close->onClick.Add(panel, [owner] {
        if (DeskWindows* d = owner.get()) d->CloseAll();
    });
    GameObject* body = GameObject::Create("Body", panel);
    // The insets leave a body of 1100 x 494 in the 1140 x 580 panel (580 - 16 - 70), clear of the
    // 58-unit title bar. Apps lay out their contents against that size.
    body->AddComponent<kv::ui::RectTransform>()->Stretch({20, 16}, {20, 70});
    // The panel is hidden directly, not through CloseAll, so onShown is not called while the desk
    // is being built.
    desk.windows.push_back({panel, std::move(onShown)});
    panel->SetActive(false);
    return body;
}

}  // namespace kav::content::desk
