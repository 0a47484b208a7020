/*
 * Builds the advertising screens in code and registers them as templates: the ads manager, the
 * prompt before a rewarded ad and a full-screen commercial for each entry in the content data.
 * RegisterStoreScreens puts each template into the Runtime's resources under a path, notes that
 * path in the content index and hands the commercials to the Ads service as well. The builders
 * assemble a tree under an inactive root from small helpers for rects, images, lettering and
 * tweens, then fill in the references that AdCommercial or RewardedAdConfirmPopup holds. The
 * painted pictures are shared through a cache kept on the Runtime.
 */
#include "content/screens/StoreScreens.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/places/Signs.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/services/AdCommercial.hpp"
#include "engine/services/Ads.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"
#include "game/store/SorvaniAdsManager.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <cmath>
#include <map>

namespace kav::content {

using namespace theme;
using kv::Color;
using kv::GameObject;
using kv::ui::Image;
using kv::ui::RectTransform;
using kv::ui::Text;
using kv::ui::TextAnchor;

namespace {

constexpr char32_t kVideoGlyph = 0xE63A;  // a screen with a play mark
const LanguageTexts kAdTag{"AD", "IKLAN"};
const LanguageTexts kRewardHint{"Watch to the end for your reward", "Tonton sampai habis untuk hadiahmu"};

// From the upper left corner of the parent: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

// The language a new player sees, until the record says otherwise.
Language ScreenLanguage() {
    // Without a save manager there is no record to ask, so Indonesian is the answer until one
    // exists.
    return SaveLoadDataManager::HasInstance() ? SaveLoadDataManager::Instance()->GetLanguage() : Language::Indonesia;
}

// An empty rect with no graphic of its own: the caller adds an Image, a Text or children, so one
// helper serves for the stage, the tag and the lettering alike.
GameObject* Box(GameObject* parent, const std::string& name, Slot slot) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    return go;
}

GameObject* Stretched(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    return go;
}

// Images ignore the pointer unless asked otherwise; here only the two full-screen backdrops pass
// true, so that decoration never takes a click meant for a button.
Image* Fill(GameObject* go, kv::SpriteRef sprite, Color color, bool raycast = false) {
    auto* img = go->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}

// Big lettering in the display face with a drop shadow, shrunk to fit its box.
Text* Shout(GameObject* parent, const std::string& name, const std::string& text, Slot slot, float size, Color color,
            bool wrap) {
    auto* t = Box(parent, name, slot)->AddComponent<Text>();
    t->font = DisplayFont();
    t->fontSize = t->maxSize = size;
    // Best fit may shrink the text to 45% of the asked size and no further: the shop's name goes
    // from 84 down to 37.8, the slogan from 52 to 23.4.
    t->minSize = size * 0.45f;
    t->bestFit = true;
    t->wrap = wrap;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->shadowColor = Color(0.1f, 0.06f, 0.08f, 0.55f);
    t->shadowOffset = {0, -3};
    t->raycastTarget = false;
    t->SetText(text);
    return t;
}

// Opens from `from` to `to` and closes back, on real time.
kv::Ref<AnimationOpenClose> Animate(GameObject* holder, GameObject* target, AnimationType kind, float from, float to,
                                    float openSeconds, float closeSeconds, kv::Ease openEase) {
    // The component sits on holder but moves target, so BuildConfirmPrompt can keep both of its
    // tweens on the root while one of them drives the panel.
    auto* anim = holder->AddComponent<AnimationOpenClose>();
    anim->targetGameObject = target;
    auto preset = [kind](float a, float b, float seconds, kv::Ease ease) {
        TweenAnimationData d;
        d.AnimationTypeEnum = kind;
        d.ValueFromUsedEnum = d.ValueToUsedEnum = ValueUsed::Custom;
        // The same number goes into all three components, so one preset serves a scale, which
        // needs x, y and z, as well as an alpha.
        d.ValueFrom = kv::Vector3(a, a, a);
        d.ValueTo = kv::Vector3(b, b, b);
        d.Duration = seconds;
        d.IgnoreTimeScale = true;
        d.Easing = ease;
        return d;
    };
    anim->AnimOpen = preset(from, to, openSeconds, openEase);
    // Closing swaps the two ends, so it finishes where opening began: a panel opened from 0.86 to
    // 1 goes back from 1 to 0.86. Only the opening ease is the caller's choice.
    anim->AnimClose = preset(to, from, closeSeconds, kv::Ease::InQuad);
    return anim;
}

GameObject* ScreenRoot(const std::string& name, int sortingOrder) {
    // The root is created inactive and none of the builders here activates it, so the whole tree
    // and its references are in place before any component on it can wake.
    GameObject* root = GameObject::Create(name, nullptr, false);
    root->AddComponent<RectTransform>();
    root->AddComponent<kv::ui::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<FitReference>();
    return root;
}

// The commercial's picture: the shop's colours in a sunburst behind its emblem, its awning along
// the top. Painted once per shop and Runtime.
struct CommercialPictures {
    std::map<std::string, kv::SpriteRef, std::less<>> byShop;
};

// Looks the picture up by the shop's name and paints it only on a miss, so shops of the same name
// would share one picture. It is painted at 640 x 360 and shown on the 1280 x 720 stage, so every
// measure here counts double there: the emblem's centre (172, 196) lands at (344, 392), left of
// the lettering that starts at x 560.
kv::SpriteRef CommercialPicture(const ShopFront& shop) {
    auto& cache = kv::RT().Statics<CommercialPictures>().byShop;
    if (auto it = cache.find(shop.name); it != cache.end()) return it->second;
    constexpr float kW = 640, kH = 360, cx = 172, cy = 196;
    content::Picture p{int(kW), int(kH)};
    p.Gradient(0, 0, kW, kH, Shade(shop.plaster, 0.12f), Shade(shop.plaster, -0.22f));
    // Eighteen rays, 20 degrees apart. Their length of 720 runs past the farthest corner, which is
    // about 507 pixels from the centre, so no ray ends inside the picture.
    for (int i = 0; i < 18; ++i) {
        const float a = float(i) * 2 * 3.14159265f / 18;
        p.Line(cx, cy, cx + std::cos(a) * 720, cy + std::sin(a) * 720, 46, Color(1, 1, 1, 0.13f));
    }
    p.RadialGradient(cx, cy, 190, Color(1, 1, 0.9f, 0.45f), Color::Clear());
    p.Stripes(0, 0, kW, 30, 24, shop.awning, shop.trim, false);
    // Scallops under the awning, one to each 24-pixel step: centres at 12, 36, 60 and so on, with
    // a radius of half a step so that neighbours touch. The index int(x / 24) gives 0 at x 12 and
    // 1 at x 36, which alternates the two colours.
    for (float x = 12; x < kW; x += 24) p.Circle(x, 30, 12, int(x / 24) % 2 ? shop.trim : shop.awning);
    // The strip covers y 320 to 360, which is 640 to 720 on the stage, exactly the box of the
    // footer text in BuildCommercial. Move the two together.
    p.Rect(0, kH - 40, kW, 40, Shade(shop.sign, -0.2f));
    // A faint dark disc, 6 pixels lower than the emblem's own disc and painted before it, leaves a
    // shadow along the lower edge.
    p.Circle(cx, cy + 6, 122, Color(0.1f, 0.06f, 0.08f, 0.25f));
    p.Circle(cx, cy, 122, Shade(shop.sign, -0.1f));
    DrawEmblem(p, shop.emblem, cx, cy, 108, Shade(shop.sign, -0.55f), shop.trim);
    // Four glints, each made of two crossed strokes reaching r from the middle. The first entry
    // names std::array so that the others can be plain braces.
    for (auto [x, y, r] : {std::array{58.f, 84.f, 9.f}, {300.f, 90.f, 6.f}, {286.f, 300.f, 8.f}, {40.f, 290.f, 5.f}}) {
        p.Line(x - r, y, x + r, y, r * 0.35f, Color(1, 1, 1, 0.9f));
        p.Line(x, y - r, x, y + r, r * 0.35f, Color(1, 1, 1, 0.9f));
    }
    auto sprite =
        kv::MakeSprite(p.ToTexture("commercial-" + shop.name, kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp));
    cache.emplace(shop.name, sprite);
    return sprite;
}

// A full-screen spoof commercial: the picture, the shop's name, slogan and small print, a tag
// saying it is an ad, the countdown ring and the close button.
GameObject* BuildCommercial(const ShopFront& shop, const Commercial& ad, const LanguageTexts& footer) {
    // The language is read once for the whole build; nothing here changes the words of a
    // commercial that has already been built.
    const Language lang = ScreenLanguage();
    GameObject* root = ScreenRoot("Commercial", kCommercialSortOrder);
    auto* spot = root->AddComponent<kv::AdCommercial>();
    // The backdrop stretches over the whole canvas while the stage stays 1280 x 720, so on other
    // aspects the margins show the shop's colour instead of the game. It also catches the pointer.
    Fill(Stretched(root, "Backdrop"), nullptr, Shade(shop.plaster, -0.3f), true);
    GameObject* stage = Box(root, "Stage", {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    Fill(Stretched(stage, "Picture"), CommercialPicture(shop), Color::White());

    // Dark lettering in the shop's own colours reads on every pastel front.
    const Color ink = Color::White();
    Text* name = Shout(stage, "Shop", shop.name, At(560, 120, 690, 110), 84, Shade(shop.sign, -0.4f), false);
    // Shout gives a dark shadow, which would muddy dark letters, so the name and the slogan get a
    // light one instead.
    name->shadowColor = Color(1, 1, 1, 0.7f);
    Text* slogan =
        Shout(stage, "Slogan", TextFor(ad.slogan, lang), At(560, 236, 690, 176), 52, Shade(shop.awning, -0.3f), true);
    slogan->shadowColor = Color(1, 1, 1, 0.6f);
    GameObject* sticker = Panel(stage, "Offer", At(600, 430, 610, 120));
    Label(sticker, "Text", TextFor(ad.offer, lang), {{0.5f, 0.5f}, {0, 0}, {560, 96}}, TextRole::Heading,
          TextAnchor::MiddleCenter)
        ->wrap = true;
    Shout(stage, "Footer", TextFor(footer, lang), At(0, 640, 1280, 80), 30, ink, false)->font = BoldFont();

    GameObject* tag = Box(stage, "Tag", At(28, 52, 116, 40));
    Fill(tag, kv::ui::RoundedPanelSprite(12), Color(0.1f, 0.08f, 0.12f, 0.72f))->type = kv::ui::ImageType::Sliced;
    Label(tag, "Text", TextFor(kAdTag, lang), {{0.5f, 0.5f}, {0, 0}, {104, 34}}, TextRole::Heading,
          TextAnchor::MiddleCenter)
        ->color = ink;

    // The top row is laid out from the right edge: a margin of 28, the 58-wide close button at x
    // 1194, a gap of 16, then this ring at 1120. The reward hint repeats the sum and ends 16 short
    // of the ring, so a change to one size has to be made in all three.
    GameObject* ring = Box(stage, "Countdown", At(1280 - 28 - 58 - 16 - 58, 46, 58, 58));
    Fill(ring, kv::ui::CircleSprite(32), Color(0.1f, 0.08f, 0.12f, 0.72f));
    Image* fill = Fill(Stretched(ring, "Ring"), kv::ui::CircleSprite(32), Paint(Tone::AccentYellow, 0.2f));
    // The ring is a full disc filled by angle; the 46-wide hole laid over its 58 leaves a rim 6
    // wide showing.
    fill->type = kv::ui::ImageType::Filled;
    fill->fillMethod = kv::ui::FillMethod::Radial360;
    fill->fillOrigin = 2;
    GameObject* hole = Box(ring, "Hole", {{0.5f, 0.5f}, {0, 0}, {46, 46}});
    Fill(hole, kv::ui::CircleSprite(32), Color(0.1f, 0.08f, 0.12f, 0.9f));
    Text* seconds =
        Label(hole, "Seconds", "", {{0.5f, 0.5f}, {0, 0}, {40, 36}}, TextRole::Heading, TextAnchor::MiddleCenter);
    seconds->color = ink;
    GameObject* check = Box(hole, "Watched", {{0.5f, 0.5f}, {0, 0}, {40, 40}});
    auto* glyph = check->AddComponent<Text>();
    glyph->font = kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    glyph->fontSize = 32;
    glyph->alignment = TextAnchor::MiddleCenter;
    glyph->color = Paint(Tone::AccentYellow, 0.2f);
    glyph->raycastTarget = false;
    glyph->SetText(IconGlyph(glyphs::kCheck));
    // The check mark shares the hole with the seconds, so it starts hidden and is handed to
    // AdCommercial as the watched mark.
    check->SetActive(false);
    GameObject* hint = Box(stage, "RewardHint", At(1280 - 28 - 58 - 16 - 58 - 16 - 470, 55, 470, 40));
    Fill(hint, kv::ui::RoundedPanelSprite(12), Color(0.1f, 0.08f, 0.12f, 0.72f))->type = kv::ui::ImageType::Sliced;
    Label(hint, "Text", TextFor(kRewardHint, lang), {{0.5f, 0.5f}, {0, 0}, {450, 34}}, TextRole::Heading,
          TextAnchor::MiddleCenter)
        ->color = ink;

    spot->closeButton = IconButton(stage, "Close", glyphs::kClose, At(1280 - 28 - 58, 46, 58, 58));
    spot->countdownText = seconds;
    spot->countdownRing = fill;
    spot->watchedMark = check;
    spot->rewardedHint = hint;
    return root;
}

// The prompt before a rewarded ad, and the game's yes-or-no box: a dimmed screen, a titled
// panel with a picture of a video, the question and two buttons.
GameObject* BuildConfirmPrompt() {
    GameObject* root = ScreenRoot("RewardedAdConfirmPopup", kConfirmPromptSortOrder);
    auto* prompt = root->AddComponent<RewardedAdConfirmPopup>();
    // The alpha tween targets the root, and the group there lets one value fade the backdrop, the
    // panel and everything on them together.
    root->AddComponent<kv::ui::CanvasGroup>();
    Fill(Stretched(root, "Backdrop"), nullptr, UiColors().backdrop, true);
    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, {640, 360}});
    // The screen dims in while the panel pops up; on real time, as the game may be paused.
    prompt->anims = {Animate(root, root, AnimationType::Alpha, 0, 1, 0.16f, 0.12f, kv::Ease::OutQuad),
                     Animate(root, panel, AnimationType::Scale, 0.86f, 1, 0.22f, 0.12f, kv::Ease::OutBack)};
    prompt->titleText = TitleBar(panel, TextFor(RewardedAdConfirmPopup::TEXT_TITLE, Language::English));

    // The question sits on a dark screen, as a video would, so that the reward's colour stands out.
    GameObject* screen = Box(panel, "Screen", At(36, 88, 568, 156));
    Fill(screen, kv::ui::RoundedPanelSprite(14), Paint(Tone::Charcoal, 0.05f))->type = kv::ui::ImageType::Sliced;
    GameObject* badge = Box(screen, "Picture", At(22, 22, 112, 112));
    Fill(badge, kv::ui::CircleSprite(32), Paint(Tone::AccentOrange));
    auto* glyph = Box(badge, "Glyph", {{0.5f, 0.5f}, {0, 0}, {80, 80}})->AddComponent<Text>();
    glyph->font = kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    glyph->fontSize = 66;
    glyph->alignment = TextAnchor::MiddleCenter;
    glyph->color = Paint(Tone::PlasterWhite, 0.3f);
    glyph->raycastTarget = false;
    glyph->SetText(IconGlyph(kVideoGlyph));

    prompt->bodyText = Label(screen, "Body", "", At(152, 12, 396, 132), TextRole::Body, TextAnchor::MiddleLeft);
    prompt->bodyText->fontSize = prompt->bodyText->maxSize = 24;
    prompt->bodyText->color = Paint(Tone::PlasterWhite, 0.3f);
    // Finds a button's lettering by the child names "Face" and "Label", which the button helpers
    // have to keep using. If either is absent the result is null, and so is the popup's label
    // reference.
    auto label = [](kv::ui::Button* b) {
        kv::Transform* face = b->transform().Find("Face");
        kv::Transform* t = face ? face->Find("Label") : nullptr;
        return t ? t->gameObject().GetComponent<Text>() : nullptr;
    };
    prompt->cancelButton = SecondaryButton(panel, "Cancel", "Cancel", At(40, 266, 250, 60));
    // The two buttons share the 640-wide panel: Cancel spans 40 to 290 and this one 310 to 600,
    // leaving margins of 40 and a gap of 20. Only this one is given a key.
    prompt->watchButton = PrimaryButton(panel, "Watch", "Watch Ad", At(640 - 40 - 290, 266, 290, 60), kv::Key::Return);
    prompt->cancelLabel = label(prompt->cancelButton.get());
    prompt->watchLabel = label(prompt->watchButton.get());
    return root;
}

}  // namespace

void RegisterStoreScreens(kv::Runtime& rt, std::shared_ptr<const ContentData> data, ContentIndex& index) {
    rt.resources().AddTemplate("Managers/SorvaniAdsManager", kv::MakeTemplate("SorvaniAdsManager", [] {
                                   GameObject* go = GameObject::Create("SorvaniAdsManager", nullptr, false);
                                   go->AddComponent<SorvaniAdsManager>();
                                   return go;
                               }));
    index.templates.push_back("Managers/SorvaniAdsManager");
    const std::string prompt(RewardedAdConfirmPopup::RESOURCE_PATH);
    rt.resources().AddTemplate(prompt, kv::MakeTemplate(prompt, BuildConfirmPrompt));
    index.templates.push_back(prompt);

    auto& commercials = rt.Service<kv::Ads>().commercials;
    for (std::size_t i = 0; i < data->commercials.size(); ++i) {
        // The shop field is an index into data->shops and must be valid. The path is built from
        // the shop's name, so two commercials for one shop would ask for the same path.
        const std::string path = "Ads/" + data->shops[data->commercials[i].shop].name;
        // The lambda outlives this call, so it shares ownership of the data and keeps the index,
        // looking the entry up again at each build instead of holding a reference to it.
        auto tmpl = kv::MakeTemplate(path, [data, i] {
            const Commercial& ad = data->commercials[i];
            return BuildCommercial(data->shops[ad.shop], ad, data->commercialFooter);
        });
        rt.resources().AddTemplate(path, tmpl);
        index.templates.push_back(path);
        commercials.push_back(tmpl);
    }
}

}  // namespace kav::content
