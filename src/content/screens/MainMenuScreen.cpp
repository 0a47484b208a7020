/*
 * Builds the main menu on one canvas and ties its buttons to a MainMenuScript on the canvas's
 * root, which carries out what they ask. Children are made from back to front: the shade, the
 * lettering, the sign-in corner and the buttons come before the save notice, the delete dialog and
 * the settings panel. Those last three are overlays, and an OverlayLock receives them together
 * with the button panel's CanvasGroup. Parts are connected only once they exist, which is why some
 * handlers are added well after their button.
 */
#include "content/screens/MainMenuScreen.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/OverlayLock.hpp"
#include "content/screens/PanelMotion.hpp"
#include "content/screens/SettingsPanel.hpp"
#include "content/screens/SignInCorner.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/SceneChanger.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"

namespace kav::content {

using namespace theme;
using kv::GameObject;
using kv::ui::Image;
using kv::ui::RectTransform;
using kv::ui::Text;
using kv::ui::TextAnchor;

namespace {

// From the parent's upper left corner: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

const LanguageTexts kTagline{"The busiest internet cafe in the kampung", "Warnet paling rame se-kampung"};
const LanguageTexts kNoticeTitle{"About saving", "Soal penyimpanan"};
// The text quotes the words shown while the game saves, once in each language, so they have to
// match that sign.
const LanguageTexts kNotice{
    "Your cafe is kept on this computer. The game saves by itself every few minutes, when night falls and when "
    "you leave through the pause menu. While \"Saving...\" shows, please do not close the game.",
    "Warnetmu disimpan di komputer ini. Game menyimpan sendiri tiap beberapa menit, waktu malam tiba, dan waktu "
    "kamu keluar lewat menu jeda. Selama tulisan \"Menyimpan...\" muncul, jangan tutup game-nya ya."};
const LanguageTexts kDeleteTitle{"Delete your data?", "Hapus datamu?"};
const LanguageTexts kDelete{
    "All your money, items, seats and story progress will be gone for good. The next game starts from the "
    "beginning.",
    "Semua uang, barang, kursi dan kemajuan ceritamu hilang untuk selamanya. Game berikutnya mulai dari awal lagi."};
const LanguageTexts kDeleted{"Your data was deleted", "Datamu sudah dihapus"};

// Opaque on its left, easing to clear on its right; one per Runtime.
kv::SpriteRef ShadeSprite() {
    struct Cache {
        kv::SpriteRef sprite;
    };
    // A reference into the Runtime's statics, so the assignment at the end fills the cache itself.
    // Another Runtime starts with an empty one and draws its own.
    kv::SpriteRef& cache = kv::RT().Statics<Cache>().sprite;
    if (cache) return cache;
    constexpr int kWidth = 128;
    // Two rows are enough, because the shade changes only from left to right.
    kv::Image img(kWidth, 2);
    for (int x = 0; x < kWidth; ++x) {
        // Full under the lettering, then easing away.
        const float t = kv::math::InverseLerp(0.4f, 1.0f, float(x) / float(kWidth - 1));
        // An inverted smoothstep, level at both ends so that no edge shows where the fade starts
        // or stops. At 70% of the width t is 0.5 and so is the alpha, stored as 127.
        const float a = 1 - t * t * (3 - 2 * t);
        for (int y = 0; y < 2; ++y) {
            std::uint8_t* px = img.at(x, y);
            // White, so that the tint comes from the colour of the Image showing the sprite.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(a * 255.0f);
        }
    }
    cache = kv::MakeSprite(
        std::make_shared<kv::Texture>(std::move(img), kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp),
        "menu-shade");
    return cache;
}

// Returns the same text so that a caller can go on adjusting it, as Title does when it replaces
// the offset with a deeper one for its larger letters.
Text* Shadowed(Text* t, kv::Color color) {
    t->color = color;
    t->shadowColor = kv::Color(0.18f, 0.06f, 0.04f, 0.75f);
    t->shadowOffset = {0, -2.5f};
    return t;
}

// A dialog over the whole screen: a backdrop that takes every click behind it, and a panel with
// a title and a text. Built inactive; returns the panel.
GameObject* Dialog(GameObject* canvas, const std::string& name, kv::Vector2 size, LanguageTexts title,
                   LanguageTexts body, GameObject*& root) {
    // Callers need both objects: the root, through the reference, to show and fade the whole
    // dialog, and the returned panel to put their buttons on.
    root = GameObject::Create(name, canvas, false);
    root->AddComponent<RectTransform>()->Stretch();
    GameObject* backdrop = GameObject::Create("Backdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch({-400, -400}, {-400, -400});
    backdrop->AddComponent<Image>()->color = UiColors().backdrop;
    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, size});
    Say(TitleBar(panel, ""), std::move(title));
    // Keeps 92 free above for the title bar and 108 below for the buttons. In a dialog 400 high
    // the text is 200 high and ends at 292, clear of the buttons at 314.
    Say(Label(panel, "Text", "", At(44, 92, size.x - 88, size.y - 92 - 108), TextRole::Body, TextAnchor::UpperLeft),
        std::move(body));
    return panel;
}

void Title(GameObject* canvas) {
    Text* title = Label(canvas, "Title", "Kavelori", At(64, 54, 620, 130), TextRole::Title);
    title->maxSize = title->fontSize = 112;
    Shadowed(title, Paint(Tone::Cream, 0.4f))->shadowOffset = {0, -5};
    // The tagline on a painted ribbon, as a shop's slogan is, so that it reads over any sign.
    GameObject* ribbon = GameObject::Create("Tagline", canvas, false);
    ribbon->AddComponent<RectTransform>()->Place({0, 1}, {76, -186}, {452, 46});
    auto* face = ribbon->AddComponent<Image>();
    // 23 is half the ribbon's height of 46, which makes its ends half circles; slicing keeps them
    // round across the width of 452.
    face->sprite = kv::ui::RoundedPanelSprite(23);
    face->type = kv::ui::ImageType::Sliced;
    face->color = Paint(Tone::Terracotta, -0.05f);
    face->raycastTarget = false;
    ribbon->SetActive(true);
    Text* line =
        Label(ribbon, "Text", "", {{0.5f, 0.5f}, {0, 0}, {420, 36}}, TextRole::Heading, TextAnchor::MiddleCenter);
    line->maxSize = line->fontSize = 22;
    Say(line, kTagline)->color = Paint(Tone::Cream, 0.4f);
}

}  // namespace

MainMenuScript* BuildMainMenuScreen(const MainMenuSetup& setup) {
    kv::ui::Canvas* canvas = MakeScreenCanvas("MainMenu");
    GameObject* root = &canvas->gameObject();
    auto* menu = root->AddComponent<MainMenuScript>();
    root->AddComponent<SceneChanger>()->sceneName = setup.cafeScene;

    // A shade down the left, fading out towards the middle, keeps the lettering readable over a
    // bright street.
    GameObject* shade = GameObject::Create("Shade", root);
    auto* sr = shade->AddComponent<RectTransform>();
    sr->anchorMin = {0, 0};
    sr->anchorMax = {0, 1};
    sr->pivot = {0, 0.5f};
    // Both anchors lie on the left edge, so the width is a fixed 900 while the height follows the
    // canvas. Starting at -200, the shade ends at 700: the sprite's solid 40% reaches x = 160, and
    // half the strength is left at 430.
    sr->sizeDelta = {900, 0};
    sr->anchoredPosition = {-200, 0};
    auto* shadeImg = shade->AddComponent<Image>();
    shadeImg->sprite = ShadeSprite();
    // This alpha multiplies the sprite's own, so even the solid part lets more than half of the
    // street through.
    shadeImg->color = kv::Color(0.1f, 0.05f, 0.08f, 0.42f);
    shadeImg->raycastTarget = false;
    Title(root);
    BuildSignInCorner(root, {{1, 1}, {-28, -24}, {310, 56}});

    GameObject* buttons = Panel(root, "Buttons", At(72, 262, 372, 332));
    // The group covers the four menu buttons only; the title, the sign-in corner and the version
    // are children of the root and stay outside it.
    auto* group = buttons->AddComponent<kv::ui::CanvasGroup>();
    constexpr float bx = 20, bw = 332;
    Say(PrimaryButton(buttons, "Play", "", At(bx, 20, bw, 76), kv::Key::Return), {"Play", "Main"})
        ->onClick.Add(menu, &MainMenuScript::PlayGame);
    Say(SecondaryButton(buttons, "Settings", "", At(bx, 112, bw, 56)), {"Settings", "Pengaturan"})
        ->onClick.Add(menu, &MainMenuScript::OpenSettings);
    // Its click handler is added further down, because the dialog it opens has not been made yet.
    kv::ui::Button* del =
        Say(SecondaryButton(buttons, "DeleteData", "", At(bx, 180, bw, 56)), {"Delete data", "Hapus data"});
    menu->hapusData = &del->gameObject();
    kv::ui::Button* quit = Say(SecondaryButton(buttons, "Quit", "", At(bx, 248, bw, 56)), {"Quit", "Keluar"});
    quit->onClick.Add(menu, &MainMenuScript::QuitGame);
    menu->ExitButton = &quit->gameObject();

    Text* version = Label(root, "Version", "", {{0, 0}, {24, 16}, {300, 30}}, TextRole::Small);
    Shadowed(version, Paint(Tone::PlasterWhite));
    menu->versionText = version;

    GameObject* noticeRoot = nullptr;
    GameObject* notice = Dialog(root, "SaveNotice", {660, 400}, kNoticeTitle, kNotice, noticeRoot);
    // Sits 44 from the panel's right edge and 30 from its bottom, at x = 356 and y = 314. It
    // answers to Return, as Play does, and Play is in the group given to the OverlayLock.
    Say(PrimaryButton(notice, "GotIt", "", At(660 - 44 - 260, 400 - 56 - 30, 260, 56), kv::Key::Return),
        {"Got it", "Oke, paham"})
        ->onClick.Add(menu, &MainMenuScript::CloseSaveNotice);
    menu->saveNotice = {FadeMotion(noticeRoot), PopMotion(notice)};

    GameObject* confirmRoot = nullptr;
    GameObject* confirm = Dialog(root, "DeleteConfirm", {640, 360}, kDeleteTitle, kDelete, confirmRoot);
    Say(SecondaryButton(confirm, "Cancel", "", At(44, 360 - 56 - 30, 240, 56), kv::Key::Escape), {"Cancel", "Batal"})
        ->onClick.Add(menu, &MainMenuScript::CloseMenu);
    // Unlike Cancel, which has Escape, this button is given no key, so a stray key press is not
    // bound to deleting.
    kv::ui::Button* yes = Say(PrimaryButton(confirm, "Delete", "", At(640 - 44 - 260, 360 - 56 - 30, 260, 56)),
                              {"Delete everything", "Hapus semua"});
    // The button's colour is on a child named "Face", so this line depends on PrimaryButton
    // keeping that name and an Image on it.
    yes->transform().Find("Face")->gameObject().GetComponent<Image>()->color = Paint(Tone::AccentRed, 0.05f);
    yes->onClick.Add(menu, [menu] {
        // The data goes first, then the dialog closes, and the message comes last. The message
        // needs a UIUtilityManager to exist by the time of the click, not while the menu is being
        // built.
        menu->ConfirmDeleteData();
        menu->CloseMenu();
        UIUtilityManager::Instance()->PopUpTextLanguage(kDeleted);
    });
    menu->confirmationPanel = {FadeMotion(confirmRoot), PopMotion(confirm)};
    // The handler holds a Ref and checks it, so a dialog that is gone is skipped. The root was
    // built inactive and is switched on before OpenMenu is called.
    del->onClick.Add(menu, [menu, confirmRoot = kv::Ref<GameObject>(confirmRoot)] {
        if (GameObject* g = confirmRoot.get()) g->SetActive(true);
        menu->OpenMenu();
    });

    SettingsScript* settings = BuildSettingsPanel(root, setup.link);
    menu->settings = settings;

    auto* lock = root->AddComponent<OverlayLock>();
    lock->screen = group;
    // An overlay added to this screen has to be listed here as well, or the lock has no knowledge
    // of it.
    lock->overlays = {kv::Ref<GameObject>(noticeRoot), kv::Ref<GameObject>(confirmRoot),
                      kv::Ref<GameObject>(&settings->gameObject())};
    return menu;
}

}  // namespace kav::content
