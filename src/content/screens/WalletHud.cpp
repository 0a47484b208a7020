/*
 * Builds the HUD's wallet out of the theme's balance chips and wires it to the script that drives
 * it. BuildWalletHud stacks four chips under one faded group and gives the script each chip's
 * object and amount text, along with the opening and closing fades. WalletChip adapts a plain chip
 * to an owner that writes the whole amount, unit included.
 */
#include "content/screens/WalletHud.hpp"

#include "content/screens/BalanceChip.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "game/menus/MoneyHUDDisplayScript.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

namespace kav::content {

using namespace theme;
using kv::GameObject;
using kv::ui::RectTransform;

namespace {

constexpr kv::Vector2 kChip{236, 46};

// From wherever the wallet's fade stands, so that looking back and forth never makes it blink.
TweenAnimationData Fade(float alphaTo, TweenEase ease) {
    // No start value is set here, just the end; as with other alpha tweens the first number is the
    // alpha.
    TweenAnimationData d;
    d.AnimationTypeEnum = AnimationType::Alpha;
    d.ValueToUsedEnum = ValueUsed::Custom;
    d.ValueTo = {alphaTo, 0, 0};
    d.Duration = 0.16f;
    d.Easing = ease;
    d.IgnoreTimeScale = true;
    return d;
}

}  // namespace

kv::ui::Text* WalletChip(GameObject* parent, Balance balance, Slot slot) {
    BalanceChip* chip = Chip(parent, balance, 0, slot);
    // The owner writes the unit in front of the amount, so the chip's own unit goes.
    if (kv::Transform* unit = chip->transform().Find("Unit")) unit->gameObject().SetActive(false);
    kv::ui::Text* amount = chip->amountText.get();
    // With the unit hidden, the right inset can be 16. On a 46 high chip the left inset is 48, and
    // the coin ends at 4 + 38 = 42, so the amount stays 6 clear of it.
    amount->gameObject().GetComponent<RectTransform>()->Stretch({slot.size.y + 2, 4}, {16, 4});
    return amount;
}

MoneyHUDDisplayScript* BuildWalletHud(GameObject* hudCanvas) {
    GameObject* wallet = GameObject::Create("Wallet", hudCanvas, false);
    // The box holds two chips and the gap between them: 46 * 2 + 8 = 100.
    wallet->AddComponent<RectTransform>()->Place({1, 1}, {-24, -20}, {kChip.x, kChip.y * 2 + 8});
    auto* group = wallet->AddComponent<kv::ui::CanvasGroup>();
    group->alpha = 0;  // hidden until a price is looked at
    group->blocksRaycasts = false;
    auto* stack = wallet->AddComponent<kv::ui::VerticalLayoutGroup>();
    stack->spacing = 8;
    stack->childAlignment = kv::ui::TextAnchor::UpperRight;
    // Chips keep the width of their slot and are lined up on the right.
    stack->childControlWidth = false;

    auto* hud = wallet->AddComponent<MoneyHUDDisplayScript>();
    const Slot slot{{1, 1}, {0, 0}, kChip};
    // The amount lies directly under the chip's root, so the parent of its transform is the whole
    // chip, and that is what the script gets as the display. Nesting the amount deeper in the chip
    // would break this.
    auto add = [&](Balance b, kv::Ref<GameObject>& display, kv::Ref<kv::ui::Text>& text) {
        kv::ui::Text* amount = WalletChip(wallet, b, slot);
        text = amount;
        display = &amount->transform().parent()->gameObject();
    };
    add(Balance::Money, hud->moneyDisplay, hud->moneyText);
    add(Balance::Special, hud->tokenDisplay, hud->tokenText);
    add(Balance::Gold, hud->goldDisplay, hud->goldText);
    add(Balance::Wp, hud->wpDisplay, hud->wpText);

    auto* anim = wallet->AddComponent<AnimationOpenClose>();
    anim->targetGameObject = wallet;
    anim->AnimOpen = Fade(1, TweenEase::OutQuad);
    anim->AnimClose = Fade(0, TweenEase::InQuad);
    hud->anim = anim;
    // Activated last, when the script has its texts, displays and animation.
    wallet->SetActive(true);
    return hud;
}

}  // namespace kav::content
