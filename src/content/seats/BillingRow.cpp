/*
 * Builds the billing row's object tree and hands it out as a template kept for the whole Runtime.
 * BuildRow lays down the dark panel, adds the BillingPrefab component, and then Proposal and
 * TimeLeft store the texts, buttons and bar they make in its fields. The empty note, the proposal
 * and the time bar take the same place at the right of the row, so just one should show at a time.
 * The tree starts with the note on and the other two off.
 */
#include "content/seats/BillingRow.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/BillingPrefab.hpp"
#include "game/core/LanguageText.hpp"

namespace kav::content {

namespace {

using kv::Color;
using kv::GameObject;
using kv::ui::Image;
using kv::ui::RectTransform;
using kv::ui::TextAnchor;
namespace th = theme;

// The row is dark, so that a busy list reads at a glance; its lettering is light.
Color Ink() { return Paint(Tone::PlasterWhite); }

// Pass active as false when the object must not wake before its components are set up, as
// Bilingual does; the caller then switches it on.
GameObject* Box(GameObject* parent, const std::string& name, th::Slot slot, bool active = true) {
    GameObject* go = GameObject::Create(name, parent, active);
    go->AddComponent<RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    return go;
}

Image* Rounded(GameObject* go, float radius, Color c) {
    auto* img = go->AddComponent<Image>();
    // The radius is cut to a whole number. Slicing keeps the corners in shape while the middle
    // stretches, so a radius can serve boxes of any larger size.
    img->sprite = kv::ui::RoundedPanelSprite(int(radius));
    img->type = kv::ui::ImageType::Sliced;
    img->color = c;
    img->raycastTarget = false;
    return img;
}

// A lamp: a disc in its colour with a glint, on a dark rim.
kv::SpriteRef StatusLight(const std::string& name, Color c) {
    // Painted back to front: the disc of radius 13 over the one of 15.5 leaves a rim 2.5 pixels
    // wide, and the half-clear glint goes on last.
    Picture pic(32, 32);
    pic.Circle(16, 16, 15.5f, Paint(Tone::Charcoal, -0.3f));
    pic.Circle(16, 16, 13, c);
    pic.Circle(12, 11, 4.5f, Color(1, 1, 1, 0.55f));
    return kv::MakeSprite(pic.ToTexture("BillingLight/" + name, kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp),
                          name);
}

// A line in the two languages that follows the player's choice.
LanguageText* Bilingual(GameObject* parent, const std::string& name, const LanguageTexts& texts, th::Slot slot,
                        float size, Color color, kv::ui::FontRef font) {
    GameObject* go = Box(parent, name, slot, false);
    auto* t = go->AddComponent<LanguageText>();
    t->font = std::move(font);
    // Best fit may shrink the line from this size down to half of it. Wrapping is off, so a longer
    // translation gets smaller instead of taking a second line.
    t->fontSize = t->maxSize = size;
    t->minSize = size * 0.5f;
    t->bestFit = true;
    t->wrap = false;
    t->alignment = TextAnchor::MiddleLeft;
    t->color = color;
    t->raycastTarget = false;
    t->stringText = texts;
    t->SetText(texts.front());
    go->SetActive(true);
    return t;
}

// The proposal: "Paket 2 jam", its price and Wp, accept and reject.
void Proposal(GameObject* row, BillingPrefab& p) {
    // The view ends 8 units inside the 560 wide row, so it spans 140 to 552 and starts where the
    // number label ends (40 + 100). Within it the parts run from the left: proposal 4 to 122,
    // price 124 to 256, Wp 262 to 324, accept 326 to 366, reject 370 to 410. Widening one means
    // moving its neighbours.
    GameObject* view = Box(row, "BillingOptions", {{1, 0.5f}, {-8, 0}, {412, 56}});
    p.BillingOptionsParent = view;
    p.ProposalText = Bilingual(view, "Proposal", {"2 hour(s)", "Paket 2 jam"}, {{0, 0.5f}, {4, 0}, {118, 44}},
                               th::kTextSize, Ink(), th::BoldFont());
    p._fontTypeNormal = th::BoldFont();
    p._fontTypeAlien = th::DisplayFont();
    GameObject* price = Box(view, "PricePill", {{0, 0.5f}, {124, 0}, {132, 40}});
    Rounded(price, 12, Paint(Tone::Charcoal, 0.15f));
    p.PriceText = th::Label(price, "Price", "Lp0", {{0.5f, 0.5f}, {0, 0}, {124, 36}}, th::TextRole::Heading,
                            TextAnchor::MiddleCenter);
    // Both colours are kept on the component, and the price takes the normal one here so that the
    // row starts in that look.
    p._normalColor = Paint(Tone::AccentYellow, 0.2f);
    p._alienColor = Paint(Tone::AccentTeal, 0.25f);
    p.PriceText->color = p._normalColor;
    th::Label(view, "WpUnit", "Wp", {{0, 0.5f}, {262, 0}, {30, 30}}, th::TextRole::Small, TextAnchor::MiddleRight)
        ->color = Paint(Tone::AccentOrange);
    p.WpText = th::Label(view, "Wp", "0", {{0, 0.5f}, {294, 0}, {30, 30}}, th::TextRole::Heading);
    p.WpText->color = Ink();
    p.Accept = th::IconButton(view, "Accept", th::glyphs::kCheck, {{1, 0.5f}, {-46, 0}, {40, 40}});
    p.Reject = th::IconButton(view, "Reject", th::glyphs::kClose, {{1, 0.5f}, {-2, 0}, {40, 40}});
    // A button without a target graphic is left in its theme colours.
    if (auto* face = p.Accept->targetGraphic.get()) face->color = Paint(Tone::LeafGreen, 0.1f);
    if (auto* face = p.Reject->targetGraphic.get()) face->color = Paint(Tone::AccentRed, 0.1f);
    view->SetActive(false);
}

// The time left: a bar that empties and the minutes and seconds.
void TimeLeft(GameObject* row, BillingPrefab& p) {
    GameObject* view = Box(row, "BillingTimer", {{1, 0.5f}, {-8, 0}, {412, 56}});
    p.BillingTimerParent = view;
    GameObject* track = Box(view, "Track", {{0, 0.5f}, {4, 0}, {300, 22}});
    Rounded(track, 11, th::UiColors().track);
    GameObject* fill = GameObject::Create("Fill", track);
    auto* fillRect = fill->AddComponent<RectTransform>();
    fillRect->Stretch();
    p._billingBar = Rounded(fill, 11, Paint(Tone::AccentTeal));
    p._billingBarNormalImage = kv::ui::RoundedPanelSprite(11);
    p._billingBarAlienImage = kv::ui::RoundedPanelSprite(6);
    auto* slider = track->AddComponent<kv::ui::Slider>();
    // The slider is here for display: the player can't drag it, and its value sets how much of the
    // track the fill covers.
    slider->interactable = false;
    slider->fillRect = fillRect;
    slider->SetValueWithoutNotify(1);
    p.BillingFill = slider;
    p.DurationText = th::Label(view, "Duration", "00:00", {{1, 0.5f}, {-4, 0}, {96, 40}}, th::TextRole::Heading,
                               TextAnchor::MiddleRight);
    p.DurationText->color = Ink();
    view->SetActive(false);
}

GameObject* BuildRow() {
    GameObject* row = GameObject::Create("BillingRow", nullptr, false);
    row->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {kBillingRowWidth, kBillingRowHeight});
    Rounded(row, 14, Paint(Tone::Charcoal, 0.3f));
    // Added before the views are built, because Proposal and TimeLeft write into it.
    auto* p = row->AddComponent<BillingPrefab>();

    GameObject* light = Box(row, "Status", {{0, 0.5f}, {14, 0}, {18, 18}});
    p->BillingHolderStatus = light->AddComponent<Image>();
    p->Green = StatusLight("free", Paint(Tone::LeafGreen, 0.15f));
    p->Red = StatusLight("busy", Paint(Tone::AccentRed));
    p->BillingHolderStatus->sprite = p->Green;
    p->BillingHolderStatus->raycastTarget = false;
    p->BillingHolderStatus->color = Color::White();
    p->PCNumberText = th::Label(row, "Number", "PC #1", {{0, 0.5f}, {40, 0}, {100, 40}}, th::TextRole::Heading);
    p->PCNumberText->color = Ink();

    GameObject* empty = Box(row, "BillingKosong", {{1, 0.5f}, {-8, 0}, {412, 56}});
    p->BillingKosongParent = empty;
    Bilingual(empty, "Note", {"Ready, waiting for a customer", "Siap, menunggu pelanggan"},
              {{0, 0.5f}, {4, 0}, {400, 40}}, th::kTextSize, Paint(Tone::PlasterWhite, -0.25f), th::TextFont());
    Proposal(row, *p);
    TimeLeft(row, *p);
    return row;
}

}  // namespace

kv::TemplateRef BillingRowTemplate() {
    struct Cache {
        kv::TemplateRef t;
    };
    // This must stay a reference: a copy would lose the template on return, and each call would
    // make a new one.
    auto& c = kv::RT().Statics<Cache>();
    if (!c.t) c.t = kv::MakeTemplate("UI/BillingRow", [] { return BuildRow(); });
    return c.t;
}

}  // namespace kav::content
