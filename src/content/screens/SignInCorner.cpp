/*
 * Builds the sign-in button, the signed-in mark that shares its place, and the three pop-ups of
 * the cloud login, and hands them all to one CloudLoginSystem. The corner stays inactive until
 * everything is assigned. The pop-ups live on a canvas of their own, and the data-exists choice
 * passes the player's answer back to the login script.
 */
#include "content/screens/SignInCorner.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/BalanceChip.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/PanelMotion.hpp"
#include "content/screens/UtilityScreens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "game/menus/CloudLoginSystem.hpp"
#include "game/widgets/AnimationOpenClose.hpp"
#include "game/widgets/OpenClosePopUp.hpp"

namespace kav::content {

using namespace theme;
using kv::GameObject;

namespace {

constexpr char32_t kCloudGlyph = 0xE2BD;
constexpr char32_t kCloudDoneGlyph = 0xE2BF;
constexpr char32_t kComputerGlyph = 0xE30A;
constexpr char32_t kCalendarGlyph = 0xE878;

// In each of these pairs English comes first and Indonesian second. Bilingual picks an entry by
// language, so the order must hold.
const LanguageTexts kSuccessTitle{"Signed in", "Berhasil masuk"};
const LanguageTexts kSuccessBody{
    "Your cafe is kept in the cloud now. Sign in on another computer and carry on where you left off.",
    "Warnetmu sekarang tersimpan di cloud. Masuk di komputer lain dan lanjut main dari situ."};
const LanguageTexts kChangedTitle{"Another account", "Akun berganti"};
const LanguageTexts kChangedBody{"You signed in with another account, so that account's cafe is loaded now.",
                                 "Kamu masuk pakai akun lain, jadi warnet punya akun itu yang dimuat sekarang."};
const LanguageTexts kOk{"OK", "Oke"};
const LanguageTexts kExistsTitle{"A save is waiting in the cloud", "Ada simpanan di cloud"};
const LanguageTexts kExistsBody{"Which cafe do you want to play? The other one is replaced.",
                                "Mau main pakai warnet yang mana? Yang satunya bakal ditimpa."};
const LanguageTexts kCloudSide{"In the cloud", "Di cloud"};
const LanguageTexts kLocalSide{"On this computer", "Di komputer ini"};
const LanguageTexts kUseCloud{"Use the cloud's", "Pakai yang di cloud"};
const LanguageTexts kUseLocal{"Keep this one", "Pakai yang ini"};

// Words after a glyph of the icon font, in both languages.
LanguageTexts WithGlyph(char32_t glyph, const LanguageTexts& words) {
    LanguageTexts texts;
    // The glyph is put into every entry, so it stays in front of the words when the language
    // changes.
    for (const std::string& w : words) texts.push_back(IconGlyph(glyph) + "  " + w);
    return texts;
}

// From a panel's upper left corner: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

// A modal pop-up: a backdrop that takes every click and fades, and a panel with a title strip
// that springs up. Closed.
OpenClosePopUp* Popup(GameObject* canvas, const std::string& name, const LanguageTexts& title, kv::Vector2 size,
                      GameObject** panelOut) {
    // The root is never activated here, so the pop-up starts closed.
    GameObject* root = GameObject::Create(name, canvas, false);
    root->AddComponent<kv::ui::RectTransform>()->Stretch();
    // The backdrop image sits on the root itself, so it is drawn behind the panel and fades with
    // the root, while only the panel is scaled by PopMotion.
    auto* backdrop = root->AddComponent<kv::ui::Image>();
    backdrop->color = UiColors().backdrop;
    backdrop->raycastTarget = true;
    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, size});
    Say(TitleBar(panel, ""), title);
    auto* popup = root->AddComponent<OpenClosePopUp>();
    popup->anims = {FadeMotion(root), PopMotion(panel)};
    *panelOut = panel;
    return popup;
}

// A pop-up that only tells something, closed by its button.
OpenClosePopUp* MessagePopup(GameObject* canvas, const std::string& name, const LanguageTexts& title,
                             const LanguageTexts& body) {
    // Popup fills this in before it returns; the body and the button then go on that panel.
    GameObject* panel = nullptr;
    OpenClosePopUp* popup = Popup(canvas, name, title, {560, 300}, &panel);
    // The body ends 86 + 110 = 196 below the top. The button stands 30 above the bottom and is 56
    // high, so its top is at 300 - 86 = 214, and 18 units lie between them.
    Say(Label(panel, "Body", "", At(40, 86, 480, 110), TextRole::Body, kv::ui::TextAnchor::MiddleCenter), body);
    kv::ui::Button* ok = Say(PrimaryButton(panel, "Ok", "", {{0.5f, 0}, {0, 30}, {220, 56}}), kOk);
    ok->onClick.Add(popup, &OpenClosePopUp::CloseMenu);
    return popup;
}

// One side of the data-exists choice: where the save is, its date, its money and its gold.
struct SideTexts {
    // These point at texts owned by the card. They are only carried from ChoiceSide to the login
    // script's fields.
    kv::ui::Text* date;
    kv::ui::Text* money;
    kv::ui::Text* gold;
};

SideTexts ChoiceSide(GameObject* panel, const char* name, float x, char32_t glyph, const LanguageTexts& where) {
    GameObject* card = GameObject::Create(name, panel, false);
    // Two cards 300 wide at x = 40 and x = 380 leave 40 between them and 40 at each side of the
    // 720 panel. They end at 148 + 250 = 398, above the choice buttons at 420.
    card->AddComponent<kv::ui::RectTransform>()->Place({0, 1}, {x, -148}, {300, 250});
    auto* face = card->AddComponent<kv::ui::Image>();
    face->sprite = kv::ui::RoundedPanelSprite(14);
    face->type = kv::ui::ImageType::Sliced;
    face->color = UiColors().track;
    card->SetActive(true);
    kv::ui::Text* icon =
        Label(card, "Icon", IconGlyph(glyph), At(18, 14, 48, 48), TextRole::Title, kv::ui::TextAnchor::MiddleCenter);
    icon->font = kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    icon->color = UiColors().primary;
    Say(Label(card, "Where", "", At(74, 14, 210, 48), TextRole::Heading), where);
    kv::ui::Text* calendar = Label(card, "Calendar", IconGlyph(kCalendarGlyph), At(22, 70, 32, 36), TextRole::Body,
                                   kv::ui::TextAnchor::MiddleCenter);
    calendar->color = UiColors().textMuted;
    SideTexts texts{};
    // Left blank here and given to the login script, unlike the calendar glyph beside it, which is
    // fixed.
    texts.date = Label(card, "Date", "", At(62, 70, 214, 36), TextRole::Body);
    texts.date->color = UiColors().textMuted;
    // The chip starts at 0, and only its amount text is kept, so the script can change the number
    // without knowing the chip.
    texts.money = Chip(card, Balance::Money, 0, At(20, 118, 260, 48))->amountText.get();
    texts.gold = Chip(card, Balance::Gold, 0, At(20, 180, 260, 48))->amountText.get();
    return texts;
}

OpenClosePopUp* DataExistsPopup(GameObject* canvas, CloudLoginSystem& login) {
    GameObject* panel = nullptr;
    OpenClosePopUp* popup = Popup(canvas, "DataExistsPopup", kExistsTitle, {720, 520}, &panel);
    Say(Label(panel, "Body", "", At(40, 80, 640, 56), TextRole::Body, kv::ui::TextAnchor::MiddleCenter), kExistsBody);
    SideTexts cloud = ChoiceSide(panel, "Cloud", 40, kCloudGlyph, kCloudSide);
    SideTexts local = ChoiceSide(panel, "Local", 380, kComputerGlyph, kLocalSide);
    // The cloud card's texts must go to the cloud fields and the local card's to the local ones. A
    // mix-up would show the player one save's figures above the button that picks the other.
    login.cloudSaveTimestampText = cloud.date;
    login.cloudMoneyText = cloud.money;
    login.cloudGoldText = cloud.gold;
    login.localSaveTimestampText = local.date;
    login.localMoneyText = local.money;
    login.localGoldText = local.gold;
    // Each choice closes the pop-up as it passes the choice on.
    kv::ui::Button* useCloud = Say(PrimaryButton(panel, "UseCloud", "", At(40, 420, 300, 60)), kUseCloud);
    // Two listeners on one click: the pop-up closes itself and the login script hears which save
    // was chosen. The other button does the same for the local save.
    useCloud->onClick.Add(popup, &OpenClosePopUp::CloseMenu);
    useCloud->onClick.Add(&login, &CloudLoginSystem::OnClickChooseCloudData);
    kv::ui::Button* useLocal = Say(SecondaryButton(panel, "UseLocal", "", At(380, 420, 300, 60)), kUseLocal);
    useLocal->onClick.Add(popup, &OpenClosePopUp::CloseMenu);
    useLocal->onClick.Add(&login, &CloudLoginSystem::OnClickChooseLocalData);
    return popup;
}

}  // namespace

CloudLoginSystem* BuildSignInCorner(GameObject* parent, Slot slot) {
    // Created inactive so that the login script isn't enabled while its references are still
    // unset.
    GameObject* corner = GameObject::Create("SignInCorner", parent, false);
    corner->AddComponent<kv::ui::RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    auto* login = corner->AddComponent<CloudLoginSystem>();

    // The button and the mark both fill the corner, so either can stand in the same place.
    const Slot whole{{0.5f, 0.5f}, {0, 0}, slot.size};
    kv::ui::Button* button =
        Say(PrimaryButton(corner, "SignIn", "", whole), WithGlyph(kCloudGlyph, {"Save to cloud", "Simpan ke cloud"}));
    button->onClick.Add(login, &CloudLoginSystem::OnClickLogin);
    login->loginBtn = &button->gameObject();
    // Neither the button nor the mark shows until the record is known.
    button->gameObject().SetActive(false);

    // Created inactive and left so; the login script gets it as its indicator.
    GameObject* mark = GameObject::Create("SignedIn", corner, false);
    mark->AddComponent<kv::ui::RectTransform>()->Place(whole.anchor, whole.position, whole.size);
    auto* face = mark->AddComponent<kv::ui::Image>();
    face->sprite = kv::ui::RoundedPanelSprite(int(kButtonRadius));
    face->type = kv::ui::ImageType::Sliced;
    face->color = Shade(UiColors().panel, 0.3f);
    kv::ui::Text* signedIn =
        Label(mark, "Label", "", {{0.5f, 0.5f}, {0, 0}, slot.size}, TextRole::Body, kv::ui::TextAnchor::MiddleCenter);
    signedIn->color = Paint(Tone::AccentTeal, -0.2f);
    Say(signedIn, WithGlyph(kCloudDoneGlyph, {"Saved in the cloud", "Tersimpan di cloud"}));
    login->loggedInIndicator = mark;

    // The pop-ups aren't children of the corner, so hiding the corner doesn't hide an open pop-up,
    // and their place on screen doesn't depend on the corner's slot.
    GameObject* canvas = &MakeScreenCanvas("CloudPopups", kOverLoaderSortOrder)->gameObject();
    // The choice first: the pop-up that follows it shows above it while it closes.
    login->loginDataExistsConfirmPopup = DataExistsPopup(canvas, *login);
    login->loginSuccessPopup = MessagePopup(canvas, "LoginSuccessPopup", kSuccessTitle, kSuccessBody);
    login->accountChangesDetectedPopup = MessagePopup(canvas, "AccountChangedPopup", kChangedTitle, kChangedBody);
    // Done last: when the corner goes live, the login script already has its button, mark, texts
    // and pop-ups.
    corner->SetActive(true);
    return login;
}

}  // namespace kav::content
