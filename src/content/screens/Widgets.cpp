/*
 * Makes the theme's controls from code: panels, labels, buttons, sliders, switches, text fields,
 * balance chips, lists and pictures. A builder creates an inactive root at the given slot, adds
 * the layers from back to front, wires them to the control and then activates the root, so nothing
 * goes live half built. Root, Stretched, Fill, Rounded, Shadow and Lettering are the shared steps,
 * and MakeButton serves both labelled button styles. Colours come from UiColors, apart from a few
 * fixed whites, shadows and tints and the colours of tiles and balances. PressLook then runs on
 * the buttons each frame to show their state.
 */
#include "content/screens/Widgets.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/BalanceChip.hpp"
#include "content/screens/Switch.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

namespace kav::content::theme {

using kv::Color;
using kv::GameObject;
using kv::Vector2;
using kv::ui::Image;
using kv::ui::RectTransform;
using kv::ui::Text;
using kv::ui::TextAnchor;

namespace {

// Shows a control's state beyond its tint: the face sinks while pressed, and the whole control,
// shadow and label too, fades when it cannot be used.
class PressLook : public kv::Component {
public:
    kv::Ref<kv::ui::Selectable> control;
    // The part that sinks; the shadow is kept outside it, so the face moves towards its shadow.
    kv::Ref<RectTransform> content;
    // May stay empty, as on icon buttons, and is then skipped.
    kv::Ref<Text> label;
    kv::Ref<kv::ui::CanvasGroup> group;
    // Has to be set together with label, since it is written over the text's colour each frame. To
    // recolour a label, change this and not the text.
    Color labelColor;

    // Takes over a group that is already on the object, so that one alpha governs the control.
    void Awake() override {
        auto* g = GetComponent<kv::ui::CanvasGroup>();
        group = g ? g : gameObject().AddComponent<kv::ui::CanvasGroup>();
    }
    // Writes the look afresh each frame from the control's state, with nothing to undo on release.
    // It therefore overwrites the face's vertical offset and the group's alpha, and neither can be
    // animated from elsewhere while this runs. Without a control it does nothing.
    void LateUpdate() override {
        kv::ui::Selectable* c = control.get();
        if (!c) return;
        if (RectTransform* r = content.get())
            r->anchoredPosition.y = c->pressed() && c->IsInteractable() ? -2.0f : 0.0f;
        if (Text* t = label.get()) t->color = labelColor;
        // Half alpha on the group dims the children as well, which the tint on the target graphic
        // alone would not do.
        if (kv::ui::CanvasGroup* g = group.get()) g->alpha = c->IsInteractable() ? 1.0f : 0.5f;
    }
};

// Leaves the object inactive: whoever calls this must end with SetActive(true), or the control
// never shows.
GameObject* Root(GameObject* parent, const std::string& name, Slot slot) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->AddComponent<RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    return go;
}

// Insets count inwards from the parent's edges, left and bottom first, then right and top.
// Negative ones reach outside the parent, which is how shadows spread.
GameObject* Stretched(GameObject* parent, const std::string& name, Vector2 insetMin = {0, 0},
                      Vector2 insetMax = {0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch(insetMin, insetMax);
    return go;
}

// A sprite is drawn sliced, so its corners keep their size at any box size; without one the box is
// a plain rectangle. Circles must stretch as a whole, so their callers set the type back to
// Simple.
Image* Fill(GameObject* go, kv::SpriteRef sprite, Color color, bool raycast = false) {
    auto* img = go->AddComponent<Image>();
    img->sprite = std::move(sprite);
    // Tests the image's sprite, as the parameter has been moved from by now.
    img->type = img->sprite ? kv::ui::ImageType::Sliced : kv::ui::ImageType::Simple;
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}

// The radius is rounded to a whole number for the sprite: 19.2 becomes 19.
Image* Rounded(GameObject* go, float radius, Color color, bool raycast = false) {
    return Fill(go, kv::ui::RoundedPanelSprite(int(std::lround(radius))), color, raycast);
}

// A soft shadow under the box it is placed in, dropped a little as if lit from above.
void Shadow(GameObject* parent, float spread, float drop, float alpha = 1) {
    // Works on a copy of the palette's shadow colour; alpha scales its opacity and does not
    // replace it. With spread 6 and drop 4 the shadow reaches 10 below the box, 2 above it and 6
    // to either side.
    Color c = UiColors().shadow;
    c.a *= alpha;
    Fill(Stretched(parent, "Shadow", {-spread, -spread - drop}, {-spread, -spread + drop}), SoftShadowSprite(), c);
}

float SizeOf(TextRole role) {
    switch (role) {
        case TextRole::Title:
            return kTitleSize;
        case TextRole::Heading:
            return kHeadingSize;
        case TextRole::Body:
            return kTextSize;
        case TextRole::Small:
            return kSmallSize;
    }
    return kTextSize;
}

// Sets up text that shrinks to fit its box, down to half the role's size but not below 9: a size
// of 16 stops at 9, not 8. Body and small text wrap, while titles and headings stay on one line.
// The text takes no taps, so they reach the control behind it. Callers adjust the returned text
// where a box needs another limit.
Text* Lettering(GameObject* go, const std::string& text, TextRole role, TextAnchor align, Color color) {
    auto* t = go->AddComponent<Text>();
    t->font = role == TextRole::Title ? DisplayFont() : role == TextRole::Heading ? BoldFont() : TextFont();
    t->fontSize = t->maxSize = SizeOf(role);
    t->minSize = std::max(9.0f, SizeOf(role) * 0.5f);
    t->bestFit = true;
    t->wrap = role == TextRole::Body || role == TextRole::Small;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    t->SetText(text);
    return t;
}

// Draws an icon as a character of the icon font, so it scales and takes a colour like text. It may
// shrink to half the size asked for if the box is tight.
Text* GlyphText(GameObject* go, char32_t glyph, float size, Color color) {
    auto* t = go->AddComponent<Text>();
    t->font = kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    t->fontSize = t->maxSize = size;
    t->minSize = size * 0.5f;
    t->bestFit = true;
    t->wrap = false;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    t->SetText(IconGlyph(glyph));
    return t;
}

// The tints multiply the graphic's own colour. Normal sits at 0.9 so that there is room to
// brighten: hovering goes to full white, pressing darkens to 0.72.
void StateTints(kv::ui::Selectable& s) {
    s.colors.normal = Color(0.9f, 0.9f, 0.9f, 1);
    s.colors.highlighted = Color::White();
    s.colors.pressed = Color(0.72f, 0.72f, 0.72f, 1);
    s.colors.disabled = Color(0.78f, 0.78f, 0.78f, 1);
}

// Builds the labelled buttons. Shadow and face are siblings under the root, while key cap and
// label are children of the face, so pressing moves these along with it and leaves the shadow in
// place.
kv::ui::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label, Slot slot,
                           kv::Key binding, Color face, Color ink) {
    GameObject* go = Root(parent, name, slot);
    auto* button = go->AddComponent<kv::ui::Button>();
    Shadow(go, 6, 4, 0.8f);
    GameObject* faceGo = Stretched(go, "Face");
    // The face is lightened so that the normal tint shows the palette colour and hovering lifts it.
    Image* faceImg = Rounded(faceGo, kButtonRadius, Shade(face, 0.1f), true);
    StateTints(*button);
    button->targetGraphic = faceImg;
    // The label's left inset; it grows below when a key cap takes up that side.
    float left = 16;
    if (binding != kv::Key::None) {
        // The cap for this key is built here as a part of the face, so the button's own is turned
        // off to avoid showing two.
        button->binding = binding;
        button->showKeyCap = false;
        const std::string key = kv::KeyName(binding);
        // The cap is at least as wide as it is high and grows by 11 a letter. On a 50 high button
        // it is 30 high: one letter gives max(30, 23) = 30, five letters give 5 * 11 + 12 = 67.
        const float h = std::min(30.0f, slot.size.y - 14), w = std::max(h, 11.0f * float(key.size()) + 12);
        GameObject* cap = GameObject::Create("KeyCap", faceGo);
        cap->AddComponent<RectTransform>()->Place({0, 0.5f}, {12, 0}, {w, h});
        Rounded(cap, 7, UiColors().keyCap);
        Lettering(Stretched(cap, "Key", {3, 2}, {3, 2}), key, TextRole::Heading, TextAnchor::MiddleCenter,
                  UiColors().keyCapText)
            ->maxSize = 16;
        // Cap's margin, its width and a gap of 8: a 30 wide cap puts the label at 50.
        left = 12 + w + 8;
    }
    Text* text = Lettering(Stretched(faceGo, "Label", {left, 4}, {16, 4}), label, TextRole::Heading,
                           TextAnchor::MiddleCenter, ink);
    // Capped at half the button's height, so a 40 high button gets letters of 20 at most. Both
    // sizes are set so that best fit starts from the lower limit.
    text->maxSize = text->fontSize = std::min(kHeadingSize, slot.size.y * 0.5f);
    auto* look = go->AddComponent<PressLook>();
    look->control = button;
    look->content = faceGo->GetComponent<RectTransform>();
    look->label = text;
    look->labelColor = ink;
    go->SetActive(true);
    return button;
}

}  // namespace

// The border is not a line of its own but the rim showing round a smaller face. The face takes the
// pointer, so taps on the panel don't fall through to what lies behind. Children added later are
// drawn over the face.
GameObject* Panel(GameObject* parent, const std::string& name, Slot slot) {
    GameObject* go = Root(parent, name, slot);
    Shadow(go, 14, 6);
    Rounded(Stretched(go, "Rim"), kPanelRadius, UiColors().panelBorder);
    // The inner radius is smaller by the border's width, which keeps the rim evenly thick round
    // the corners.
    Rounded(Stretched(go, "Face", {kBorder, kBorder}, {kBorder, kBorder}), kPanelRadius - kBorder, UiColors().panel,
            true);
    go->SetActive(true);
    return go;
}

// The empty slot is just a placeholder: the stretch that follows replaces the placement, and the
// shadow, rim and face follow since they are stretched to the root.
GameObject* StretchedPanel(GameObject* parent, const std::string& name, float inset) {
    GameObject* go = Panel(parent, name, {});
    go->GetComponent<RectTransform>()->Stretch({inset, inset}, {inset, inset});
    return go;
}

// Adds a strip along the top of a panel, inside its rim, and returns the title so that it can be
// changed later.
Text* TitleBar(GameObject* panel, const std::string& title, float height) {
    GameObject* bar = GameObject::Create("TitleBar", panel, false);
    auto* r = bar->AddComponent<RectTransform>();
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    // The anchors span the panel's width, so the x here is a difference: two borders less than the
    // panel. The offset below then moves the strip down by one border, which leaves the rim free
    // on three sides.
    r->sizeDelta = {-2 * kBorder, height};
    r->anchoredPosition = {0, -kBorder};
    Rounded(bar, kPanelRadius - kBorder, UiColors().titleBar);
    // Square lower corners, where the strip meets the panel's face.
    GameObject* lower = GameObject::Create("Lower", bar);
    // A plain rectangle over the lower half of the strip fills in its rounded lower corners. This
    // works as long as the corner radius is at most half the strip's height. It is made before the
    // title, which has to be drawn over it.
    auto* lr = lower->AddComponent<RectTransform>();
    lr->anchorMin = {0, 0};
    lr->anchorMax = {1, 0.5f};
    lr->sizeDelta = {0, 0};
    Fill(lower, nullptr, UiColors().titleBar);
    Text* t = Lettering(Stretched(bar, "Title", {28, 6}, {28, 8}), title, TextRole::Title, TextAnchor::MiddleLeft,
                        UiColors().title);
    t->shadowColor = Color(0.25f, 0.08f, 0.05f, 0.45f);
    t->shadowOffset = {0, -2.5f};
    bar->SetActive(true);
    return t;
}

// Small text takes the muted colour, the other roles the normal one.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, Slot slot, TextRole role,
            TextAnchor align) {
    GameObject* go = Root(parent, name, slot);
    Text* t = Lettering(go, text, role, align, role == TextRole::Small ? UiColors().textMuted : UiColors().text);
    go->SetActive(true);
    return t;
}

kv::ui::Button* PrimaryButton(GameObject* parent, const std::string& name, const std::string& label, Slot slot,
                              kv::Key binding) {
    return MakeButton(parent, name, label, slot, binding, UiColors().primary, UiColors().primaryText);
}

kv::ui::Button* SecondaryButton(GameObject* parent, const std::string& name, const std::string& label, Slot slot,
                                kv::Key binding) {
    return MakeButton(parent, name, label, slot, binding, UiColors().secondary, UiColors().secondaryText);
}

// A round button with a glyph in place of a label. The glyph is sized by the slot's shorter side,
// so it fits in a slot that is not square.
kv::ui::Button* IconButton(GameObject* parent, const std::string& name, char32_t glyph, Slot slot) {
    GameObject* go = Root(parent, name, slot);
    auto* button = go->AddComponent<kv::ui::Button>();
    Shadow(go, 5, 3, 0.7f);
    GameObject* face = Stretched(go, "Face");
    const float d = std::min(slot.size.x, slot.size.y);
    Image* img = Fill(face, kv::ui::CircleSprite(32), Shade(UiColors().secondary, 0.1f), true);
    img->type = kv::ui::ImageType::Simple;
    StateTints(*button);
    button->targetGraphic = img;
    GlyphText(Stretched(face, "Glyph"), glyph, d * 0.6f, UiColors().secondaryText);
    // No label is given, so the glyph keeps the colour set above and the sinking and fading work
    // as on other buttons.
    auto* look = go->AddComponent<PressLook>();
    look->control = button;
    look->content = face->GetComponent<RectTransform>();
    go->SetActive(true);
    return button;
}

// A square tile with its name below. The picture is used when there is one, and the glyph
// otherwise.
kv::ui::Button* AppIconTile(GameObject* parent, const std::string& name, const std::string& label, char32_t glyph,
                            Color tile, Slot slot, kv::SpriteRef picture) {
    GameObject* go = Root(parent, name, slot);
    auto* button = go->AddComponent<kv::ui::Button>();
    constexpr float kLabel = 30;
    // The largest square that leaves 12 across and, in height, the name's strip and 10 more. A
    // slot of 110 by 130 gives min(98, 90) = 90.
    const float side = std::min(slot.size.x - 12, slot.size.y - kLabel - 10);
    GameObject* tileGo = GameObject::Create("Tile", go);
    tileGo->AddComponent<RectTransform>()->Place({0.5f, 1}, {0, -4}, {side, side});
    // Placed in the tile, not in the face, so it stays put when the face sinks.
    Shadow(tileGo, 6, 4, 0.8f);
    GameObject* face = Stretched(tileGo, "Face");
    Image* img = Rounded(face, side * 0.24f, Shade(tile, 0.1f), true);
    StateTints(*button);
    button->targetGraphic = img;
    if (picture) {
        auto* pic =
            Stretched(face, "Picture", {side * 0.1f, side * 0.1f}, {side * 0.1f, side * 0.1f})->AddComponent<Image>();
        // The picture sits 10 percent in from each edge, so on a 90 wide tile it gets 72, and it
        // keeps its proportions within that square.
        pic->sprite = std::move(picture);
        pic->preserveAspect = true;
        pic->raycastTarget = false;
    } else {
        GlyphText(Stretched(face, "Glyph"), glyph, side * 0.58f, Color::White());
    }
    // The name hangs on the root, along the bottom of the slot, so it does not move with the
    // pressed face but does fade with the group.
    GameObject* caption = GameObject::Create("Name", go);
    auto* nr = caption->AddComponent<RectTransform>();
    nr->anchorMin = {0, 0};
    nr->anchorMax = {1, 0};
    nr->pivot = {0.5f, 0};
    nr->sizeDelta = {0, kLabel};
    Text* t = Lettering(caption, label, TextRole::Small, TextAnchor::MiddleCenter, Color::White());
    t->wrap = false;
    t->shadowColor = Color(0, 0, 0, 0.6f);
    auto* look = go->AddComponent<PressLook>();
    look->control = button;
    look->content = face->GetComponent<RectTransform>();
    look->label = t;
    look->labelColor = Color::White();
    go->SetActive(true);
    return button;
}

// Builds track, fill and handle in a common area, which gives the slider one stretch of width to
// place them along.
kv::ui::Slider* Slider(GameObject* parent, const std::string& name, Slot slot, float minValue, float maxValue,
                       float value) {
    GameObject* go = Root(parent, name, slot);
    Fill(go, nullptr, Color::Clear(), true);  // the whole box takes the pointer, not just the thin track
    auto* slider = go->AddComponent<kv::ui::Slider>();
    const float knob = std::min(slot.size.y, 30.0f), track = 12;
    // Inset by half a knob on both sides, so the knob stays within the slot at either end. With a
    // width of 200 and a knob of 30 its centre runs from 15 to 185.
    GameObject* area = Stretched(go, "Area", {knob * 0.5f, 0}, {knob * 0.5f, 0});
    GameObject* trackGo = GameObject::Create("Track", area);
    auto* tr = trackGo->AddComponent<RectTransform>();
    tr->anchorMin = {0, 0.5f};
    tr->anchorMax = {1, 0.5f};
    // The x adds to the anchored width: the track is 12 longer than the area, so its round ends
    // reach past the outermost knob centres.
    tr->sizeDelta = {track, track};
    Rounded(trackGo, track * 0.5f, UiColors().track);
    GameObject* fillGo = GameObject::Create("Fill", area);
    auto* fr = fillGo->AddComponent<RectTransform>();
    // Both anchors start on the left, so before a value is set the fill is a 12 by 12 dot and not
    // a full bar.
    fr->anchorMin = {0, 0.5f};
    fr->anchorMax = {0, 0.5f};
    fr->sizeDelta = {track, track};
    Rounded(fillGo, track * 0.5f, UiColors().fill);
    GameObject* handle = GameObject::Create("Handle", area);
    auto* hr = handle->AddComponent<RectTransform>();
    hr->anchorMin = hr->anchorMax = {0, 0.5f};
    hr->sizeDelta = {knob, knob};
    Shadow(handle, 2, 2, 0.45f);
    Image* ring = Fill(handle, kv::ui::CircleSprite(32), UiColors().fill);
    ring->type = kv::ui::ImageType::Simple;
    // The face is 3 smaller on each side than the disc behind it, which leaves a ring in the
    // fill's colour.
    Image* face = Fill(Stretched(handle, "Knob", {3, 3}, {3, 3}), kv::ui::CircleSprite(32), UiColors().knob);
    face->type = kv::ui::ImageType::Simple;
    StateTints(*slider);
    // The states tint the knob's face alone; ring, track and fill keep their colours.
    slider->targetGraphic = face;
    slider->fillRect = fr;
    slider->handleRect = hr;
    // The range goes in before the value, so that the value is set against these limits. It is set
    // without notifying, so building the slider does not count as the player moving it.
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->SetValueWithoutNotify(value);
    go->SetActive(true);
    return slider;
}

// Builds a pill shaped track with a round knob on it. The track takes the pointer, so a tap
// anywhere on the pill reaches the switch.
Switch* Toggle(GameObject* parent, const std::string& name, Slot slot, bool on) {
    GameObject* go = Root(parent, name, slot);
    auto* sw = go->AddComponent<Switch>();
    const float h = slot.size.y;
    Image* track = Rounded(Stretched(go, "Track"), h * 0.5f, UiColors().track, true);
    GameObject* knob = GameObject::Create("Knob", go);
    auto* kr = knob->AddComponent<RectTransform>();
    kr->anchorMin = kr->anchorMax = {0, 0.5f};
    // Leaves a margin of 4 above and below: in a 40 high switch the knob is 32.
    kr->sizeDelta = {h - 8, h - 8};
    Shadow(knob, 2, 2, 0.45f);
    Image* face = Fill(knob, kv::ui::CircleSprite(32), UiColors().knob);
    face->type = kv::ui::ImageType::Simple;
    StateTints(*sw);
    sw->targetGraphic = track;
    sw->track = track;
    sw->knob = kr;
    // Comes after track and knob are assigned, so the switch has both when its state is set.
    // Nobody is notified of this first state.
    sw->SetOnWithoutNotify(on);
    go->SetActive(true);
    return sw;
}

// Builds the field as a well inside a rim of 2, with hint and typed text laid over each other.
kv::ui::InputField* TextField(GameObject* parent, const std::string& name, const std::string& placeholder, Slot slot) {
    GameObject* go = Root(parent, name, slot);
    auto* field = go->AddComponent<kv::ui::InputField>();
    Rounded(Stretched(go, "Rim"), 12, Shade(UiColors().track, -0.15f));
    Image* well = Rounded(Stretched(go, "Well", {2, 2}, {2, 2}), 10, Shade(UiColors().panel, 0.6f), true);
    StateTints(*field);
    // Replaces the shared tints, as normal would show the light well at 0.9 and so greyed. The
    // pressed and disabled tints stay.
    field->colors.normal = Color::White();
    field->colors.highlighted = Color(0.97f, 0.97f, 1, 1);
    field->targetGraphic = well;
    Text* hint = Lettering(Stretched(go, "Placeholder", {16, 4}, {16, 4}), placeholder, TextRole::Body,
                           TextAnchor::MiddleLeft, UiColors().textMuted);
    hint->wrap = false;
    // Same insets, role and alignment as the hint, so what is typed starts exactly where the hint
    // stood. Neither wraps, as the field has one line.
    Text* text =
        Lettering(Stretched(go, "Text", {16, 4}, {16, 4}), "", TextRole::Body, TextAnchor::MiddleLeft, UiColors().text);
    text->wrap = false;
    field->textComponent = text;
    field->placeholder = hint;
    field->caretColor = UiColors().text;
    go->SetActive(true);
    return field;
}

// Lays out coin, amount and unit on a rounded back. All sizes follow from the slot's height; at 46
// the coin is 38 wide with a margin of 4.
BalanceChip* Chip(GameObject* parent, Balance balance, long long amount, Slot slot) {
    const BalanceLook look = LookOf(balance);
    GameObject* go = Root(parent, std::string("Balance") + std::string(look.unit), slot);
    auto* chip = go->AddComponent<BalanceChip>();
    chip->balance = balance;
    const float h = slot.size.y;
    Shadow(go, 5, 3, 0.6f);
    Rounded(Stretched(go, "Back"), h * 0.5f, Shade(UiColors().panel, 0.5f));
    GameObject* coin = GameObject::Create("Coin", go);
    coin->AddComponent<RectTransform>()->Place({0, 0.5f}, {4, 0}, {h - 8, h - 8});
    // A coin: a rim, a raised ring and a face, each a shade of the balance's colour.
    const float d = h - 8;
    // Drawn in this order, each smaller disc covers the middle of the one before. For a coin of 38
    // the insets are 0, about 3 and about 5.3, so two thin rings show round the face.
    const struct { float inset, shade; } rings[]{{0, -0.12f}, {d * 0.08f, 0.2f}, {d * 0.14f, 0}};
    for (const auto& ring : rings) {
        Image* disc = Fill(Stretched(coin, "Disc", {ring.inset, ring.inset}, {ring.inset, ring.inset}),
                           kv::ui::CircleSprite(32), Shade(look.disc, ring.shade));
        disc->type = kv::ui::ImageType::Simple;
    }
    GlyphText(Stretched(coin, "Glyph"), look.glyph, d * 0.56f, look.ink);
    GameObject* unit = GameObject::Create("Unit", go);
    // The unit takes 44 at 12 from the right edge, that is 56 in all; the amount's right inset of
    // 60 clears it by 4. Change these together.
    unit->AddComponent<RectTransform>()->Place({1, 0.5f}, {-12, 0}, {44, h - 8});
    Text* u = Lettering(unit, std::string(look.unit), TextRole::Small, TextAnchor::MiddleRight, UiColors().textMuted);
    u->wrap = false;
    Text* a = Lettering(Stretched(go, "Amount", {h + 2, 4}, {60, 4}), "", TextRole::Heading, TextAnchor::MiddleRight,
                        UiColors().text);
    // A 46 high chip allows letters of up to 25.3, unless the heading size is smaller.
    a->maxSize = a->fontSize = std::min(kHeadingSize, h * 0.55f);
    // Must be set before SetAmount, so that the chip has a text to write the amount into.
    chip->amountText = a;
    chip->SetAmount(amount);
    go->SetActive(true);
    return chip;
}

// Returns the content and not the list itself: rows are to be added to it, and the list's own
// object is its parent. The background takes the pointer, so the gaps between rows belong to the
// list too.
GameObject* ScrollList(GameObject* parent, const std::string& name, Slot slot, float spacing) {
    GameObject* go = Root(parent, name, slot);
    Rounded(go, 12, Shade(UiColors().track, 0.25f), true);
    go->AddComponent<kv::ui::RectMask>();
    auto* scroll = go->AddComponent<kv::ui::ScrollRect>();
    GameObject* content = GameObject::Create("Content", go);
    auto* cr = content->AddComponent<RectTransform>();
    // Pinned to the list's top edge with its pivot there, the content grows downwards as rows are
    // added. Its width follows the list, and its height starts at 0 and is left to the layout's
    // fitHeight.
    cr->anchorMin = {0, 1};
    cr->anchorMax = {1, 1};
    cr->pivot = {0.5f, 1};
    cr->sizeDelta = {0, 0};
    auto* layout = content->AddComponent<kv::ui::VerticalLayoutGroup>();
    layout->padding = {10, 10, 10, 10};
    layout->spacing = spacing;
    layout->fitHeight = true;
    scroll->content = cr;
    go->SetActive(true);
    return content;
}

// The picture keeps its proportions within the slot and lets taps through to whatever it is placed
// on.
GameObject* Picture(GameObject* parent, const std::string& name, kv::SpriteRef sprite, Slot slot) {
    GameObject* go = Root(parent, name, slot);
    auto* img = go->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    go->SetActive(true);
    return go;
}

}  // namespace kav::content::theme
