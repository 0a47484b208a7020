/*
 * Builds the player's on-screen layer under one canvas and wires it both ways: clicks and drags
 * call into the player, its inputs and its controller, while handles to the built nodes are stored
 * in the player and the inventory for them to update and switch. BuildPlayerHud makes the
 * crosshair, the prompt and the hotbar first, then a main group with the sticks, the empty-handed
 * buttons and the holding buttons. The touch flag adds buttons and moves the crouch; the stick
 * group is built in either case and returned, so the caller can decide about it.
 */
#include "content/player/PlayerHud.hpp"

#include "content/player/PlacerRotateButton.hpp"
#include "content/screens/TextBacking.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/FirstPersonInputs.hpp"
#include "game/player/HotbarButtonScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <string>

namespace kav::content {

using kv::Color;
using kv::GameObject;
using kv::Vector2;
using kv::ui::Image;
using kv::ui::RectTransform;
using theme::Slot;

namespace {

namespace glyph {
// These code points lie in Unicode's private use area, so they have a meaning only in the icon
// font; drawn in a text font they would not give these pictures.
constexpr char32_t kPunch = 0xE925;     // a raised hand
constexpr char32_t kInteract = 0xE913;  // a tapping finger
constexpr char32_t kPlace = 0xE884;     // down into the tray
constexpr char32_t kThrow = 0xE163;
constexpr char32_t kRotateLeft = 0xE419;
constexpr char32_t kRotateRight = 0xE41A;
constexpr char32_t kJump = 0xE5D8;
constexpr char32_t kSprint = 0xE566;
constexpr char32_t kCrouch = 0xE637;  // a seated figure
constexpr char32_t kTablet = 0xE330;
constexpr char32_t kBack = 0xE5C4;
constexpr char32_t kClose = 0xE5CD;
constexpr char32_t kDot = 0xE061;
constexpr char32_t kPause = 0xE034;
constexpr char32_t kGhost = 0xE8F4;  // an eye: the ghost shown or not
constexpr char32_t kSnap = 0xE418;   // a quarter turn
}  // namespace glyph

constexpr float kSlot = 68;
constexpr float kSlotGap = 8;

// A group that fills its parent, so that children anchored to a corner still meet the corner of
// the canvas, and the whole group can be switched with one call.
GameObject* Node(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    return go;
}

// A round control in the lower right quarter, placed by its centre from the corner.
kv::ui::Button* Control(GameObject* parent, const std::string& name, char32_t g, Vector2 fromCorner, float size) {
    // The slot is measured from the control's own lower right corner, hence the half size. A 120
    // control at {-110, 100} gets {-50, 40}: its edges are 50 and 40 from the screen's, its centre
    // 110 and 100.
    return theme::IconButton(parent, name, g, Slot{{1, 0}, fromCorner + Vector2{size / 2, -size / 2}, {size, size}});
}

// For controls that need the release as well as the press; a click would report just one moment.
kv::ui::OnScreenButton* Held(kv::ui::Button* b) { return b->gameObject().AddComponent<kv::ui::OnScreenButton>(); }

// The crosshair: a dot with a dark edge, so that it shows on a white wall too.
kv::ui::Text* Crosshair(GameObject* canvas) {
    GameObject* go = GameObject::Create("Crosshair", canvas);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {24, 24});
    auto* dot = go->AddComponent<kv::ui::Text>();
    dot->font = kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    dot->fontSize = dot->maxSize = 16;
    dot->wrap = false;
    dot->alignment = kv::ui::TextAnchor::MiddleCenter;
    // The dot lies over the look area, and must not take the drags that start in the middle of the
    // screen.
    dot->raycastTarget = false;
    dot->shadowColor = {0, 0, 0, 0.7f};
    dot->shadowOffset = {1, -1};
    dot->SetText(theme::IconGlyph(glyph::kDot));
    return dot;
}

// The name of what is looked at, under the crosshair, on a plate of its width; it pops open and
// shrinks away.
LanguageText* Prompt(GameObject* canvas) {
    constexpr Vector2 kAt{0, -58}, kRoom{620, 48};
    // The plate is created inactive and switched on at the end, once its TextBacking knows the
    // text it follows.
    GameObject* plateGo = GameObject::Create("ItemNamePlate", canvas, false);
    plateGo->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, kAt, kRoom);
    auto* plate = plateGo->AddComponent<Image>();
    plate->sprite = kv::ui::RoundedPanelSprite(24);
    plate->type = kv::ui::ImageType::Sliced;
    plate->color = {0.07f, 0.08f, 0.12f, 0.55f};  // the pop-up line's tone, lighter
    plate->raycastTarget = false;
    auto* backing = plateGo->AddComponent<TextBacking>();
    backing->backing = plate;
    backing->padding = 18;
    backing->maxWidth = kRoom.x;
    GameObject* go = GameObject::Create("ItemName", canvas, false);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, kAt, kRoom);
    auto* text = go->AddComponent<LanguageText>();
    text->font = theme::BoldFont();
    text->fontSize = text->maxSize = 28;
    text->minSize = 16;
    text->bestFit = true;
    text->wrap = false;
    text->alignment = kv::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    text->shadowColor = {0, 0, 0, 0.8f};
    text->shadowOffset = {2, -2};
    auto* anim = go->AddComponent<AnimationOpenClose>();
    anim->targetGameObject = go;
    anim->AnimOpen.AnimationTypeEnum = AnimationType::Scale;
    anim->AnimOpen.ValueToUsedEnum = ValueUsed::Custom;
    anim->AnimOpen.ValueTo = {1, 1, 1};
    anim->AnimOpen.Duration = 0.16f;
    anim->AnimOpen.Easing = TweenEase::OutBack;
    // Copied after the opening is fully set, so the closing shares its type and value mode; the
    // lines below replace just the target, the time and the easing.
    anim->AnimClose = anim->AnimOpen;
    anim->AnimClose.ValueTo = {0, 0, 1};
    anim->AnimClose.Duration = 0.1f;
    anim->AnimClose.Easing = TweenEase::InQuad;
    // Starts at the closed scale, the same as the closing target, so nothing flashes when the
    // object is switched on and the first opening grows from nothing.
    go->transform().SetLocalScale({0, 0, 1});
    go->SetActive(true);
    backing->text = text;
    plateGo->transform().SetLocalScale({0, 0, 1});
    plateGo->SetActive(true);
    return text;
}

// Eight slots in a row at the bottom, centred on those shown; a click selects the slot.
void Hotbar(GameObject* canvas, const PlayerHudTargets& t) {
    GameObject* bar = GameObject::Create("Hotbar", canvas, false);
    // Eight slots of 68 and seven gaps of 8 make 600 across. The 8 and 7 are written out, so
    // change them along with InventoryScript::kSlotCount.
    bar->AddComponent<RectTransform>()->Place({0.5f, 0}, {0, 14}, {8 * kSlot + 7 * kSlotGap, kSlot});
    auto* row = bar->AddComponent<kv::ui::HorizontalLayoutGroup>();
    row->spacing = kSlotGap;
    row->childAlignment = kv::ui::TextAnchor::MiddleCenter;
    for (int i = 0; i < InventoryScript::kSlotCount; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i + 1), bar);
        slot->AddComponent<RectTransform>()->sizeDelta = {kSlot, kSlot};
        // A dark rim round the pale face keeps the slots readable over a bright floor or sky.
        auto* rim = slot->AddComponent<Image>();
        rim->sprite = kv::ui::RoundedPanelSprite(14);
        rim->type = kv::ui::ImageType::Sliced;
        rim->color = Color::Hex(0x241E2A, 0.55f);
        GameObject* face = GameObject::Create("Face", slot);
        face->AddComponent<RectTransform>()->Stretch({3, 3}, {-3, -3});
        auto* bg = face->AddComponent<Image>();
        bg->sprite = kv::ui::RoundedPanelSprite(12);
        bg->type = kv::ui::ImageType::Sliced;
        bg->raycastTarget = false;
        auto* button = slot->AddComponent<kv::ui::Button>();
        // The button tints the face, while the click lands on the rim: face and icon let the
        // pointer through, and the rim is on the button's own object.
        button->targetGraphic = bg;
        PlayerScript* player = t.player;
        // The handler outlives the loop, so the player and the index are captured by copy. The
        // index counts from 0, though the slot's name and label count from 1.
        button->onClick.Add(player, [player, i] { player->StartSwitchItem(i); });

        GameObject* iconGo = GameObject::Create("Icon", slot);
        iconGo->AddComponent<RectTransform>()->Stretch({6, 6}, {-6, -6});
        auto* icon = iconGo->AddComponent<Image>();
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        // Clear until there is an item to show, since the image has no sprite yet.
        icon->color = Color::Clear();

        theme::Label(slot, "Number", std::to_string(i + 1), Slot{{0, 1}, {6, -2}, {22, 22}}, theme::TextRole::Small,
                     kv::ui::TextAnchor::UpperLeft)
            ->color = Color::Hex(0x3A3340, 0.85f);

        auto* hb = slot->AddComponent<HotbarButtonScript>();
        hb->buttonBG = bg;
        hb->itemImage = icon;
        // The place in this array must match the index given to StartSwitchItem above, or a click
        // would select a different slot from the one lit.
        t.inventory->hotbarButtons[std::size_t(i)] = hb;
    }
    // Switched on after the loop, when the slots have their parts and references.
    bar->SetActive(true);
    t.inventory->hotbar = bar;
    t.inventory->_colorHotBarInactive = {1, 1, 1, 0.42f};
}

void TouchSticks(GameObject* parent, const PlayerHudTargets& t) {
    // Made before the stick and the buttons, so that they lie over it and get their own touches;
    // what they leave free turns the view.
    GameObject* lookGo = GameObject::Create("LookArea", parent);
    // The inset of 560 keeps the left part of the screen, where the move stick is, out of the look
    // area.
    lookGo->AddComponent<RectTransform>()->Stretch({560, 0}, {0, 0});
    auto* catcher = lookGo->AddComponent<Image>();
    // Invisible, but still there as a target for the pointer.
    catcher->color = Color::Clear();
    auto* look = lookGo->AddComponent<kv::ui::OnScreenLookArea>();
    look->sensitivity = 15;
    FirstPersonInputs* inputs = t.inputs;
    // Dragging up looks up, which is a negative pitch.
    look->onLook.Add(inputs, [inputs](Vector2 d) { inputs->LookInput({d.x, -d.y}); });

    GameObject* base = GameObject::Create("MoveStick", parent);
    base->AddComponent<RectTransform>()->Place({0, 0}, {70, 70}, {180, 180});
    auto* ring = base->AddComponent<Image>();
    ring->sprite = kv::ui::CircleSprite(64);
    ring->color = {1, 1, 1, 0.22f};
    GameObject* knob = GameObject::Create("Knob", base);
    knob->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {84, 84});
    auto* knobImg = knob->AddComponent<Image>();
    knobImg->sprite = kv::ui::CircleSprite(48);
    knobImg->color = {1, 1, 1, 0.7f};
    auto* stick = knob->AddComponent<kv::ui::OnScreenStick>();
    // The knob can hang over the ring a little at full tilt: 64 of travel plus its radius of 42 is
    // 106, against the ring's radius of 90.
    stick->movementRange = 64;
    stick->onValueChanged.Add(inputs, [inputs](Vector2 v) { inputs->MoveInput(v); });

    Held(Control(parent, "Jump", glyph::kJump, {-250, 100}, 96))->onStateChanged.Add(inputs, [inputs](bool on) {
        inputs->JumpInput(on);
    });
    Held(Control(parent, "Sprint", glyph::kSprint, {-380, 100}, 84))->onStateChanged.Add(inputs, [inputs](bool on) {
        inputs->SprintInput(on);
    });
    PlayerScript* player = t.player;
    Control(parent, "Tablet", glyph::kTablet, {-380, 250}, 84)->onClick.Add(player, [player] {
        // The state is read at the moment of the click, so the button stays right when the tablet
        // was opened or closed by other means.
        player->ToggleTabletMenu(!player->isTabletOpen);
    });
    // Escape's twin; the pause panel's own Resume button brings the player back.
    theme::IconButton(parent, "Pause", glyph::kPause, Slot{{1, 1}, {-60, -176}, {72, 72}})->onClick.Add(player, [] {
        // The manager is looked up on each click, and without one the button does nothing.
        if (GameManager* gm = GameManager::Instance()) gm->PauseGame(true);
    });
}

void Rotate(GameObject* parent, PlayerScript* player, const std::string& name, char32_t g, Vector2 at, kv::Key key,
            bool positive) {
    kv::ui::Button* b = Control(parent, name, g, at, 84);
    b->binding = key;  // shows the key on its cap; the hold below does the turning
    // Polls the key and the on-screen button together, so either one turns the ghost; the sign
    // chooses which of the placer's two flags it sets.
    auto* rotate = b->gameObject().AddComponent<PlacerRotateButton>();
    rotate->player = player;
    rotate->button = Held(b);
    rotate->key = key;
    rotate->positive = positive;
}

}  // namespace

GameObject* BuildPlayerHud(GameObject* canvas, const PlayerHudTargets& t, bool touch) {
    PlayerScript* player = t.player;
    player->crosshair = Crosshair(canvas);
    player->itemNameText = Prompt(canvas);
    Hotbar(canvas, t);

    GameObject* main = Node(canvas, "MainControl");
    GameObject* sticks = Node(main, "TouchControls");
    TouchSticks(sticks, t);
    FirstPersonController* controller = t.controller;
    // Without the touch buttons the crouch takes the interact button's place by the punch.
    kv::ui::Button* crouch =
        Control(main, "Crouch", glyph::kCrouch, touch ? Vector2{-250, 250} : Vector2{-110, 250}, 84);
    crouch->onClick.Add(controller, [controller] { controller->ToggleCrouch(); });
    // Relies on the node names "Face" and "Glyph" inside the button that theme::IconButton makes.
    // The results are used unchecked, so renaming either node there breaks this line.
    player->crouchButtonIcon = crouch->transform().Find("Face")->Find("Glyph")->GetComponent<kv::ui::Text>();
    player->crouchButtonActiveColor = theme::UiColors().fill;

    // Shown in turn with the holding group below: on touch, Place and Throw have the same spots
    // and sizes as Punch and Interact here, and would cover them if both groups were on.
    GameObject* empty = Node(main, "MainInteract");
    kv::ui::Button* punch = Control(empty, "Punch", glyph::kPunch, {-110, 100}, 120);
    punch->binding = kv::Key::Mouse0;
    punch->onClick.Add(player, [player] { player->Punch(); });
    if (touch)
        Control(empty, "Interact", glyph::kInteract, {-110, 250}, 96)->onClick.Add(player, [player] {
            player->Interact();
        });
    player->mainInteractButton = empty;

    GameObject* holding = Node(main, "HoldingObject");
    Rotate(holding, player, "RotateLeft", glyph::kRotateLeft, {-250, 380}, kv::Key::Z, false);
    Rotate(holding, player, "RotateRight", glyph::kRotateRight, {-110, 380}, kv::Key::X, true);
    if (touch) {
        Control(holding, "Place", glyph::kPlace, {-110, 100}, 120)->onClick.Add(player, [player] {
            // The same call as the empty-handed Interact button; what it does with an item in hand
            // is up to the player.
            player->Interact();
        });
        Control(holding, "Throw", glyph::kThrow, {-110, 250}, 96)->onClick.Add(player, [player] {
            player->ThrowHeldObj();
        });
        // The ghost's E and R keys.
        Control(holding, "Ghost", glyph::kGhost, {-250, 510}, 84)->onClick.Add(player, [player] {
            // Toggles the ghost only while the placer is active; the placer is fetched at the
            // click, as it may be absent.
            if (ObjectPlacer* placer = player->objPlacerScript.get(); placer && placer->IsActive()) placer->Toggle();
        });
        Control(holding, "SnapRotate", glyph::kSnap, {-390, 380}, 84)->onClick.Add(player, [player] {
            if (ObjectPlacer* placer = player->objPlacerScript.get()) placer->SnapRotate();
        });
    }
    // Switching this group off also disables the two rotate components, which then release their
    // turn.
    player->holdingObjButtons = holding;
    player->mainControl = main;

    // Leaving the desk view and closing the tablet: keys on a keyboard, these buttons on a phone.
    if (touch) {
        // This group and the tablet's hang from the canvas, not from the main group, so they can
        // stay visible while the main controls are hidden.
        GameObject* leave = Node(canvas, "LeaveInteraction");
        PlayerInteractScript* interact = t.interact;
        Control(leave, "Leave", glyph::kBack, {-110, 100}, 110)->onClick.Add(interact, [interact] {
            // Goes to the interact script directly, not through the player as the other Interact
            // buttons do.
            interact->Interact();
        });
        player->controlLagiInteract = leave;
        GameObject* closeTablet = Node(canvas, "CloseTablet");
        Control(closeTablet, "Close", glyph::kClose, {-110, 100}, 110)->onClick.Add(player, [player] {
            player->ToggleTabletMenu(false);
        });
        // Without touch, neither this field nor controlLagiInteract is set here, so code that uses
        // them must allow for that.
        player->controlLagiBukaTablet = closeTablet;
    }
    return sticks;
}

}  // namespace kav::content
