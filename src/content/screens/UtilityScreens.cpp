/*
 * Builds the object that carries the game's fader, loader, pop-up line and tap blocker, and
 * registers its builder as a template. BuildUIUtilityManager makes an inactive root, adds the
 * manager and hands it to four builders, each of which hangs its own canvas under the root and
 * writes the pieces to be driven later into the manager's fields. Which layer lies over which
 * follows from the sort orders, not from the order of the calls. The pop-up layer alone is
 * switched on here; the other three are handed over inactive.
 */
#include "content/screens/UtilityScreens.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/TextBacking.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/UIUtilityManager.hpp"

namespace kav::content {

namespace {

using kv::Color;
using kv::GameObject;
using kv::Vector2;
using kv::ui::Image;
using kv::ui::RectTransform;

constexpr float kLineWidth = 1040;  // the widest a pop-up grows before its letters shrink
constexpr float kLineHeight = 58;
constexpr float kLinePadding = 28;

// Turns on real time, so that the loader spins while the game is paused.
class Spinner : public kv::Component {
public:
    // At this rate a full turn takes 360 / 300 = 1.2 seconds; the sign sets the direction.
    float degreesPerSecond = -300;

    void Update() override {
        kv::Transform& t = transform();
        // The angle is read back from the transform rather than kept in a field, so a frame of
        // 0.02 seconds moves it by -6 degrees from wherever it stands. The x and y angles are
        // reset to 0 each time.
        t.SetLocalEulerAngles({0, 0, t.localEulerAngles().z + degreesPerSecond * runtime().time().unscaledDeltaTime});
    }
};

// A screen canvas of the manager's own, kept whole at any aspect.
GameObject* Layer(GameObject* root, const std::string& name, int sortingOrder, bool active) {
    // Created inactive, so that a builder can finish the layer before anything in it goes live.
    // With active false, switching it on is left to the builder or to whoever holds the layer.
    GameObject* go = GameObject::Create(name, root, false);
    go->AddComponent<RectTransform>();
    go->AddComponent<kv::ui::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<theme::FitReference>();
    if (active) go->SetActive(true);
    return go;
}

GameObject* Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Place(anchor, position, size);
    return go;
}

// Puts the image on the canvas object itself, with no sprite, so it is a flat sheet of colour.
// With blocksTaps set it takes the pointer even when the colour is fully clear, which the blocker
// relies on.
Image* FullScreen(GameObject* go, Color color, bool blocksTaps) {
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = blocksTaps;
    return img;
}

void BuildPopUpLine(GameObject* root, UIUtilityManager& ui) {
    GameObject* layer = Layer(root, "PopUpLayer", kPopUpSortOrder, false);
    // At the top, clear of the pause menu's wallet, the desk's first billing row and the crosshair.
    GameObject* line = Box(layer, "PopUpLine", {0.5f, 0.93f}, {0, 0}, {kLineWidth, kLineHeight});
    // The group fades pill and letters as one, and keeps the line from taking taps meant for the
    // screen below.
    auto* group = line->AddComponent<kv::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    GameObject* pillGo = Box(line, "Backing", {0.5f, 0.5f}, {0, 0}, {kLineWidth, kLineHeight});
    auto* pill = pillGo->AddComponent<Image>();
    // Half the height as the corner radius, 58 / 2 = 29, makes the ends full half circles.
    pill->sprite = kv::ui::RoundedPanelSprite(int(kLineHeight / 2));
    pill->type = kv::ui::ImageType::Sliced;
    pill->color = Color(0.07f, 0.08f, 0.12f, 0.78f);
    pill->raycastTarget = false;

    // The text box is narrower than the pill by the padding on both sides: 1040 - 2 * 28 = 984.
    GameObject* textGo = Box(line, "Text", {0.5f, 0.5f}, {0, 0}, {kLineWidth - 2 * kLinePadding, kLineHeight});
    auto* text = textGo->AddComponent<kv::ui::Text>();
    text->font = theme::BoldFont();
    // Best fit works between 14 and 28 on a single line, so a long message gets smaller letters
    // instead of a second row.
    text->fontSize = text->maxSize = 28;
    text->minSize = 14;
    text->bestFit = true;
    text->wrap = false;
    text->alignment = kv::ui::TextAnchor::MiddleCenter;
    text->shadowColor = Color(0, 0, 0, 0.6f);
    text->raycastTarget = false;

    // Padding and greatest width must match the boxes above: a backing at its full 1040 then still
    // leaves 28 on either side of the 984 wide text.
    auto* backing = line->AddComponent<TextBacking>();
    backing->text = text;
    backing->backing = pill;
    backing->padding = kLinePadding;
    backing->maxWidth = kLineWidth;
    ui.popUpText = text;
    ui.popUpTextCG = group;
    // In quickly, held, then out: the line reads for most of its time.
    ui.popUpTextAnimation = kv::AnimationCurve({{0, 0, 0, 0}, {0.1f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}});
    layer->SetActive(true);
}

// The sheet is opaque in itself; what shows of it is decided by the group's alpha, which both
// transitions animate.
void BuildFader(GameObject* root, UIUtilityManager& ui) {
    GameObject* fader = Layer(root, "Fader", kFaderSortOrder, false);
    FullScreen(fader, Paint(Tone::Charcoal, -0.75f), true);
    auto* group = fader->AddComponent<kv::ui::CanvasGroup>();
    group->alpha = 0;
    ui.fadeTransitionCG = group;

    // Real time: a scene change from the pause menu fades while the game stands still.
    TweenAnimationData in;
    // An alpha tween keeps its value in the first of the three numbers, so {0, 0, 0} to {1, 0, 0}
    // runs from unseen to fully covering.
    in.AnimationTypeEnum = AnimationType::Alpha;
    in.ValueFromUsedEnum = ValueUsed::Custom;
    in.ValueFrom = {0, 0, 0};
    in.ValueToUsedEnum = ValueUsed::Custom;
    in.ValueTo = {1, 0, 0};
    in.Duration = 0.45f;
    in.IgnoreTimeScale = true;
    // Copied once the fade in is complete, so type, duration and real time are shared and just the
    // ends differ. A new setting for both belongs above this line.
    TweenAnimationData out = in;
    // The way out starts from the alpha the object has, not from a fixed 1, so a fade in cut short
    // at 0.6 leaves from 0.6 without a jump.
    out.ValueFromUsedEnum = ValueUsed::Object;
    out.ValueTo = {0, 0, 0};
    ui.fadeInTransition = in;
    ui.fadeOutTransition = out;
}

// A clear sheet that takes taps as long as its layer is active; the manager gets the whole layer
// to switch on and off.
void BuildBlocker(GameObject* root, UIUtilityManager& ui) {
    GameObject* blocker = Layer(root, "InvisibleBlocker", kBlockerSortOrder, false);
    FullScreen(blocker, Color::Clear(), true);
    ui.invisibleBlockerGO = blocker;
}

void BuildLoader(GameObject* root, UIUtilityManager& ui) {
    GameObject* loader = Layer(root, "Loader", kLoaderSortOrder, false);
    FullScreen(loader, theme::UiColors().backdrop, true);
    GameObject* card = theme::Panel(loader, "Card", {{0.5f, 0.5f}, {0, 0}, {440, 200}});

    // An arc that turns about its centre over a hole in the card's colour: a ring being drawn.
    GameObject* spinner = Box(card, "Spinner", {0.5f, 1}, {0, -70}, {76, 76});
    // The rotation goes about the pivot, so it has to be the centre or the arc would swing round
    // instead of turning in place.
    spinner->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    auto* arc = spinner->AddComponent<Image>();
    arc->sprite = kv::ui::CircleSprite(64);
    arc->type = kv::ui::ImageType::Filled;
    arc->fillMethod = kv::ui::FillMethod::Radial360;
    arc->fillOrigin = 2;
    // 0.72 of the circle is about 259 degrees of arc; the gap that remains is what makes the
    // turning visible.
    arc->fillAmount = 0.72f;
    arc->color = theme::UiColors().primary;
    arc->raycastTarget = false;
    spinner->AddComponent<Spinner>();
    // Same anchor and position as the arc and created after it, so it covers its middle. The ring
    // left over is (76 - 50) / 2 = 13 thick, and the hole must keep the card's colour to pass for
    // one.
    GameObject* holeGo = Box(card, "SpinnerHole", {0.5f, 1}, {0, -70}, {50, 50});
    holeGo->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    auto* hole = holeGo->AddComponent<Image>();
    hole->sprite = kv::ui::CircleSprite(64);
    hole->color = theme::UiColors().panel;
    hole->raycastTarget = false;

    GameObject* captionGo = Box(card, "Caption", {0.5f, 0}, {0, 30}, {400, 56});
    auto* caption = captionGo->AddComponent<LanguageText>();
    caption->font = theme::DisplayFont();
    caption->fontSize = caption->maxSize = theme::kHeadingSize + 4;
    caption->minSize = 14;
    caption->bestFit = true;
    caption->wrap = false;
    caption->alignment = kv::ui::TextAnchor::MiddleCenter;
    caption->color = theme::UiColors().text;
    caption->raycastTarget = false;
    // Read from the manager while building, so the manager has to exist before its loader is made.
    caption->stringText = ui.loaderDefaultCaption;
    ui.loaderScreenGO = loader;
    ui.loaderCaption = caption;
}

// The root is returned still inactive. The manager is added first because the builders write into
// it and the loader reads its default caption.
GameObject* BuildUIUtilityManager() {
    GameObject* root = GameObject::Create("UIUtilityManager", nullptr, false);
    auto* ui = root->AddComponent<UIUtilityManager>();
    BuildFader(root, *ui);
    BuildLoader(root, *ui);
    BuildPopUpLine(root, *ui);
    BuildBlocker(root, *ui);
    return root;
}

}  // namespace

void RegisterUtilityScreens(kv::Resources& resources) {
    resources.AddTemplate(kUIUtilityManagerTemplate, kv::MakeTemplate("UIUtilityManager", BuildUIUtilityManager));
}

}  // namespace kav::content
