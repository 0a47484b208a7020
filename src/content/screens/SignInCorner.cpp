#include "content/screens/SignInCorner.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/BalanceChip.hpp"
#include "content/screens/UtilityScreens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "game/menus/CloudLoginSystem.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav::content {

using namespace theme;
using kv::GameObject;

namespace {

constexpr char32_t kCloudGlyph = 0xE2BD;
constexpr char32_t kCloudDoneGlyph = 0xE2BF;
constexpr char32_t kComputerGlyph = 0xE30A;
constexpr char32_t kCalendarGlyph = 0xE878;

struct Words {
    const char* en;
    const char* id;
    std::string operator()(Language l) const { return l == Language::English ? en : id; }
};

constexpr Words kSignIn{"Save to cloud", "Simpan ke cloud"};
constexpr Words kSignedIn{"Saved in the cloud", "Tersimpan di cloud"};
constexpr Words kSuccessTitle{"Signed in", "Berhasil masuk"};
constexpr Words kSuccessBody{
    "Your cafe is kept in the cloud now. Sign in on another computer and carry on where you left off.",
    "Warnetmu sekarang tersimpan di cloud. Masuk di komputer lain dan lanjut main dari situ."};
constexpr Words kChangedTitle{"Another account", "Akun berganti"};
constexpr Words kChangedBody{"You signed in with another account, so that account's cafe is loaded now.",
                             "Kamu masuk pakai akun lain, jadi warnet punya akun itu yang dimuat sekarang."};
constexpr Words kOk{"OK", "Oke"};
constexpr Words kExistsTitle{"A save is waiting in the cloud", "Ada simpanan di cloud"};
constexpr Words kExistsBody{"Which cafe do you want to play? The other one is replaced.",
                            "Mau main pakai warnet yang mana? Yang satunya bakal ditimpa."};
constexpr Words kCloudSide{"In the cloud", "Di cloud"};
constexpr Words kLocalSide{"On this computer", "Di komputer ini"};
constexpr Words kUseCloud{"Use the cloud's", "Pakai yang di cloud"};
constexpr Words kUseLocal{"Keep this one", "Pakai yang ini"};

Language CurrentLanguage() {
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    return save ? save->GetLanguage() : Language::Indonesia;
}

// From a panel's upper left corner: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

// A modal pop-up: a backdrop that takes every click, and a panel with a title strip. Inactive.
GameObject* Popup(GameObject* canvas, const std::string& name, const std::string& title, kv::Vector2 size,
                  GameObject** panelOut) {
    GameObject* root = GameObject::Create(name, canvas, false);
    root->AddComponent<kv::ui::RectTransform>()->Stretch();
    auto* backdrop = root->AddComponent<kv::ui::Image>();
    backdrop->color = UiColors().backdrop;
    backdrop->raycastTarget = true;
    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, size});
    TitleBar(panel, title);
    *panelOut = panel;
    return root;
}

// A pop-up that only tells something, closed by its button.
GameObject* MessagePopup(GameObject* canvas, const std::string& name, const Words& title, const Words& body,
                         Language lang) {
    GameObject* panel = nullptr;
    GameObject* root = Popup(canvas, name, title(lang), {560, 300}, &panel);
    Label(panel, "Body", body(lang), At(40, 86, 480, 110), TextRole::Body, kv::ui::TextAnchor::MiddleCenter);
    kv::ui::Button* ok = PrimaryButton(panel, "Ok", kOk(lang), {{0.5f, 0}, {0, 30}, {220, 56}}, kv::Key::Return);
    ok->onClick.Add(ok, [popup = kv::Ref<GameObject>(root)] {
        if (GameObject* p = popup.get()) p->SetActive(false);
    });
    return root;
}

// One side of the data-exists choice: where the save is, its date, its money and its gold.
struct SideTexts {
    kv::ui::Text* date;
    kv::ui::Text* money;
    kv::ui::Text* gold;
};

SideTexts ChoiceSide(GameObject* panel, const char* name, float x, char32_t glyph, const Words& where, Language lang) {
    GameObject* card = GameObject::Create(name, panel, false);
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
    Label(card, "Where", where(lang), At(74, 14, 210, 48), TextRole::Heading);
    SideTexts texts{};
    kv::ui::Text* calendar = Label(card, "Calendar", IconGlyph(kCalendarGlyph), At(22, 70, 32, 36), TextRole::Body,
                                   kv::ui::TextAnchor::MiddleCenter);
    calendar->color = UiColors().textMuted;
    texts.date = Label(card, "Date", "", At(62, 70, 214, 36), TextRole::Body);
    texts.date->color = UiColors().textMuted;
    texts.money = Chip(card, Balance::Money, 0, At(20, 118, 260, 48))->amountText.get();
    texts.gold = Chip(card, Balance::Gold, 0, At(20, 180, 260, 48))->amountText.get();
    return texts;
}

GameObject* DataExistsPopup(GameObject* canvas, CloudLoginSystem& login, Language lang) {
    GameObject* panel = nullptr;
    GameObject* root = Popup(canvas, "DataExistsPopup", kExistsTitle(lang), {720, 520}, &panel);
    Label(panel, "Body", kExistsBody(lang), At(40, 80, 640, 56), TextRole::Body, kv::ui::TextAnchor::MiddleCenter);
    SideTexts cloud = ChoiceSide(panel, "Cloud", 40, kCloudGlyph, kCloudSide, lang);
    SideTexts local = ChoiceSide(panel, "Local", 380, kComputerGlyph, kLocalSide, lang);
    login.cloudSaveTimestampText = cloud.date;
    login.cloudMoneyText = cloud.money;
    login.cloudGoldText = cloud.gold;
    login.localSaveTimestampText = local.date;
    login.localMoneyText = local.money;
    login.localGoldText = local.gold;
    // Each choice closes the pop-up as it passes the choice on.
    auto choose = [popup = kv::Ref<GameObject>(root), system = kv::Ref<CloudLoginSystem>(&login)](bool cloudData) {
        if (GameObject* p = popup.get()) p->SetActive(false);
        if (CloudLoginSystem* s = system.get()) cloudData ? s->OnClickChooseCloudData() : s->OnClickChooseLocalData();
    };
    kv::ui::Button* useCloud = PrimaryButton(panel, "UseCloud", kUseCloud(lang), At(40, 420, 300, 60));
    useCloud->onClick.Add(useCloud, [choose] { choose(true); });
    kv::ui::Button* useLocal = SecondaryButton(panel, "UseLocal", kUseLocal(lang), At(380, 420, 300, 60));
    useLocal->onClick.Add(useLocal, [choose] { choose(false); });
    return root;
}

}  // namespace

CloudLoginSystem* BuildSignInCorner(GameObject* parent, Slot slot) {
    const Language lang = CurrentLanguage();
    GameObject* corner = GameObject::Create("SignInCorner", parent, false);
    corner->AddComponent<kv::ui::RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    auto* login = corner->AddComponent<CloudLoginSystem>();

    const Slot whole{{0.5f, 0.5f}, {0, 0}, slot.size};
    kv::ui::Button* button = PrimaryButton(corner, "SignIn", IconGlyph(kCloudGlyph) + "  " + kSignIn(lang), whole);
    button->onClick.Add(button, [system = kv::Ref<CloudLoginSystem>(login)] {
        if (CloudLoginSystem* s = system.get()) s->OnClickLogin();
    });
    login->loginBtn = &button->gameObject();

    GameObject* mark = GameObject::Create("SignedIn", corner, false);
    mark->AddComponent<kv::ui::RectTransform>()->Place(whole.anchor, whole.position, whole.size);
    auto* face = mark->AddComponent<kv::ui::Image>();
    face->sprite = kv::ui::RoundedPanelSprite(int(kButtonRadius));
    face->type = kv::ui::ImageType::Sliced;
    face->color = Shade(UiColors().panel, 0.3f);
    Label(mark, "Label", IconGlyph(kCloudDoneGlyph) + "  " + kSignedIn(lang), {{0.5f, 0.5f}, {0, 0}, slot.size},
          TextRole::Body, kv::ui::TextAnchor::MiddleCenter)
        ->color = Paint(Tone::AccentTeal, -0.2f);
    login->loggedInIndicator = mark;
    // Neither shows until the record is known.
    button->gameObject().SetActive(false);

    kv::ui::Canvas* popups = MakeScreenCanvas("CloudPopups", kOverLoaderSortOrder);
    GameObject* canvas = &popups->gameObject();
    login->loginSuccessPopup = MessagePopup(canvas, "LoginSuccessPopup", kSuccessTitle, kSuccessBody, lang);
    login->accountChangesDetectedPopup = MessagePopup(canvas, "AccountChangedPopup", kChangedTitle, kChangedBody, lang);
    login->loginDataExistsConfirmPopup = DataExistsPopup(canvas, *login, lang);
    corner->SetActive(true);
    return login;
}

}  // namespace kav::content
