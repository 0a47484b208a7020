/*
 * Builds the two signs of a customer's mood over his head: a world-space canvas with his payment,
 * and a particle emitter for his anger. The canvas pieces are laid out in canvas units, then one
 * scale on the root turns them into metres. Nothing here decides when a sign shows: the pieces
 * start inactive, and AddCustomerBubble hands pointers to them to the reaction script, while
 * AddAngerSteam returns its object to the caller.
 */
#include "content/characters/CustomerBubble.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/npc/CustomerReactionCanvasScript.hpp"

namespace kav::content {

using namespace kv;
using namespace kv::ui;

namespace {

constexpr Vector2 kBubble{300, 150};       // canvas units
// 300 units × 0.0036 give 1.08 m of width, and 150 units 0.54 m of height.
constexpr float kMetresPerUnit = 0.0036f;  // about a metre wide: readable across the room

// A coin of a balance, as the wallet shows it.
GameObject* Coin(GameObject* parent, const char* name, theme::Balance balance, float size) {
    const theme::BalanceLook look = theme::LookOf(balance);
    GameObject* coin = GameObject::Create(name, parent, false);
    coin->AddComponent<RectTransform>()->Place({0, 0.5f}, {18, 0}, {size, size});
    // Three discs laid one over the other, the widest first or it would cover the rest. At size 64
    // the insets are 0, 5.12 and 8.96: a darker rim, a lighter ring, then the plain face.
    const struct { float inset, shade; } rings[]{{0, -0.15f}, {size * 0.08f, 0.22f}, {size * 0.14f, 0}};
    for (const auto& ring : rings) {
        GameObject* disc = GameObject::Create("Disc", coin);
        disc->AddComponent<RectTransform>()->Stretch({ring.inset, ring.inset}, {ring.inset, ring.inset});
        auto* img = disc->AddComponent<kv::ui::Image>();
        img->sprite = CircleSprite(32);
        img->color = Shade(look.disc, ring.shade);
    }
    GameObject* glyph = GameObject::Create("Glyph", coin);
    glyph->AddComponent<RectTransform>()->Stretch();
    auto* t = glyph->AddComponent<Text>();
    t->SetText(theme::IconGlyph(look.glyph));
    t->fontSize = size * 0.56f;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = look.ink;
    return coin;
}

Text* Amount(GameObject* parent, const char* name, theme::Slot slot, float size, Color color) {
    Text* t = theme::Label(parent, name, "", slot, theme::TextRole::Title, TextAnchor::MiddleLeft);
    t->font = theme::DisplayFont();
    t->maxSize = t->fontSize = size;
    t->color = color;
    return t;
}

}  // namespace

// The panels are stacked without overlap. The paid panel, 96 high about +18, spans −30 to 66, and
// the Wp panel, 44 high about −52, spans −74 to −30, so both fit the canvas's 150 units.
CustomerReactionCanvasScript* AddCustomerBubble(GameObject* person, float height) {
    using theme::Slot;
    GameObject* go = GameObject::Create("ReactionCanvas", person, false);
    go->transform().SetLocalPosition({0, height, 0});
    go->transform().SetLocalScale(Vector3(kMetresPerUnit));
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->worldPixelsPerUnit = 2;
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, kBubble);
    auto* bubble = go->AddComponent<CustomerReactionCanvasScript>();

    GameObject* paid = theme::Panel(go, "Bayar", Slot{{0.5f, 0.5f}, {0, 18}, {280, 96}});
    paid->SetActive(false);
    bubble->bayarReaction = paid;
    // Both coins take the same spot in the panel, so just one of them can be shown at a time.
    bubble->normalMoneyImg = Coin(paid, "MoneyLp", theme::Balance::Money, 64);
    bubble->alienMoneyImg = Coin(paid, "MoneySp", theme::Balance::Special, 64);
    bubble->bayarText = Amount(paid, "Amount", Slot{{0, 0.5f}, {92, 0}, {178, 80}}, 54, Paint(Tone::Charcoal, -0.2f));

    GameObject* wp = theme::Panel(go, "BayarWP", Slot{{0.5f, 0.5f}, {0, -52}, {170, 44}});
    wp->SetActive(false);
    bubble->bayarWPReaction = wp;
    bubble->bayarWPText =
        Amount(wp, "Amount", Slot{{0.5f, 0.5f}, {0, 0}, {150, 40}}, 30, theme::LookOf(theme::Balance::Wp).disc);
    // Amount aligns to the left, to follow a coin; this panel has no coin, so its text goes to the
    // middle.
    bubble->bayarWPText->alignment = TextAnchor::MiddleCenter;

    GameObject* angry = GameObject::Create("Angry", go, false);
    angry->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {120, 120});
    auto* mark = angry->AddComponent<Text>();
    mark->SetText("\xF0\x9F\x98\xA1");  // a red, furious face
    mark->fontSize = 96;
    mark->alignment = TextAnchor::MiddleCenter;
    bubble->angryReaction = angry;
    return bubble;
}

GameObject* AddAngerSteam(GameObject* person, float height) {
    GameObject* go = GameObject::Create("Marah", person, false);
    go->transform().SetLocalPosition({0, height, 0});
    go->transform().SetLocalEulerAngles({-90, 0, 0});  // the cone points up
    auto* ps = go->AddComponent<ParticleSystem>();
    // With lives of at most one second, about 18 puffs are in the air at once.
    ps->rateOverTime = 18;
    ps->startLifetime = {0.7f, 1.0f};
    ps->startSpeed = {0.6f, 1.0f};
    ps->startSize = {0.1f, 0.17f};
    ps->shapeAngle = 35;
    ps->shapeRadius = 0.08f;
    // Negative gravity: the puffs are lifted a little instead of falling.
    ps->gravityModifier = -0.05f;
    // Puffs stay where they were let out, so they trail behind him when he walks.
    ps->simulationSpace = SimulationSpace::World;
    ps->startColor = Paint(Tone::AccentRed);
    // Hot red at the head, cooling to a grey puff as it rises and thins.
    ps->colorOverLifetime = Gradient::Between(Color(1, 1, 1, 1), Color(0.75f, 0.7f, 0.7f, 0));
    // A puff of 0.1 m starts at 0.06 m and ends at 0.16 m.
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 0.6f, 1, 1.6f);
    ps->texture = CircleSprite(32)->texture;
    return go;
}

}  // namespace kav::content
