#include "content/screens/SignInCorner.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/BalanceChip.hpp"
#include "content/screens/UtilityScreens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "game/menus/CloudLoginSystem.hpp"
#include "game/save/SaveLoadDataManager.hpp"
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

// Keeps the corner's and its pop-ups' words in the player's language, following each change.
class SignInWords final : public kv::Component {
public:
    // Letters text with words now and at every change of language, after a prefix (a glyph).
    void Say(kv::ui::Text* text, const Words& words, std::string prefix = {}) {
        lines_.push_back({text, words, std::move(prefix)});
        Show(lines_.back(), CurrentLanguage());
    }
    void Say(kv::ui::Button* button, const Words& words, std::string prefix = {}) {
        kv::Transform* face = button->transform().Find("Face");
        kv::Transform* label = face ? face->Find("Label") : nullptr;
        if (auto* text = label ? label->gameObject().GetComponent<kv::ui::Text>() : nullptr)
            Say(text, words, std::move(prefix));
    }

    void OnEnable() override {
        ShowAll(CurrentLanguage());
        if (SaveLoadDataManager* save = SaveLoadDataManager::Instance())
            save->onLanguagedChanged.Add(this, &SignInWords::ShowAll);
    }
    void OnDisable() override {
        if (SaveLoadDataManager::HasInstance())
            SaveLoadDataManager::Instance()->onLanguagedChanged.Remove(this, &SignInWords::ShowAll);
    }

private:
    struct Line {
        kv::Ref<kv::ui::Text> text;
        Words words;
        std::string prefix;
    };
    static Language CurrentLanguage() {
        SaveLoadDataManager* save = SaveLoadDataManager::Instance();
        return save ? save->GetLanguage() : Language::Indonesia;
    }
    static void Show(const Line& line, Language lang) {
        if (kv::ui::Text* t = line.text.get()) t->SetText(line.prefix + line.words(lang));
    }
    void ShowAll(Language lang) {
        for (const Line& line : lines_) Show(line, lang);
    }

    std::vector<Line> lines_;
};

// From a panel's upper left corner: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

// The panel pops up from a little smaller and shrinks away, on real time: menus work paused.
TweenAnimationData PanelScale(kv::Vector3 from, kv::Vector3 to, float duration, TweenEase ease) {
    TweenAnimationData a;
    a.animationType = AnimationType::Scale;
    a.valueFromUsed = ValueUsed::Custom;
    a.valueFrom = from;
    a.valueToUsed = ValueUsed::Custom;
    a.valueTo = to;
    a.duration = duration;
    a.ignoreTimeScale = true;
    a.easing = ease;
    return a;
}

// A modal pop-up: a backdrop that takes every click, and a panel with a title strip. Closed.
OpenClosePopUp* Popup(GameObject* canvas, const std::string& name, SignInWords& say, const Words& title,
                      kv::Vector2 size, GameObject** panelOut) {
    GameObject* root = GameObject::Create(name, canvas, false);
    root->AddComponent<kv::ui::RectTransform>()->Stretch();
    auto* backdrop = root->AddComponent<kv::ui::Image>();
    backdrop->color = UiColors().backdrop;
    backdrop->raycastTarget = true;
    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, size});
    say.Say(TitleBar(panel, ""), title);
    auto* motion = panel->AddComponent<AnimationOpenClose>();
    motion->targetGameObject = panel;
    constexpr kv::Vector3 kSmall{0.85f, 0.85f, 1}, kFull{1, 1, 1};
    motion->animOpen = PanelScale(kSmall, kFull, 0.2f, TweenEase::OutBack);
    motion->animClose = PanelScale(kFull, kSmall, 0.12f, TweenEase::InSine);
    auto* popup = root->AddComponent<OpenClosePopUp>();
    popup->anims.emplace_back(motion);
    *panelOut = panel;
    return popup;
}

// A pop-up that only tells something, closed by its button.
OpenClosePopUp* MessagePopup(GameObject* canvas, const std::string& name, SignInWords& say, const Words& title,
                             const Words& body) {
    GameObject* panel = nullptr;
    OpenClosePopUp* popup = Popup(canvas, name, say, title, {560, 300}, &panel);
    say.Say(Label(panel, "Body", "", At(40, 86, 480, 110), TextRole::Body, kv::ui::TextAnchor::MiddleCenter), body);
    kv::ui::Button* ok = PrimaryButton(panel, "Ok", "", {{0.5f, 0}, {0, 30}, {220, 56}}, kv::Key::Return);
    say.Say(ok, kOk);
    ok->onClick.Add(ok, [self = kv::Ref<OpenClosePopUp>(popup)] {
        if (OpenClosePopUp* p = self.get()) p->CloseMenu();
    });
    return popup;
}

// One side of the data-exists choice: where the save is, its date, its money and its gold.
struct SideTexts {
    kv::ui::Text* date;
    kv::ui::Text* money;
    kv::ui::Text* gold;
};

SideTexts ChoiceSide(GameObject* panel, const char* name, float x, char32_t glyph, SignInWords& say,
                     const Words& where) {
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
    say.Say(Label(card, "Where", "", At(74, 14, 210, 48), TextRole::Heading), where);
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

OpenClosePopUp* DataExistsPopup(GameObject* canvas, CloudLoginSystem& login, SignInWords& say) {
    GameObject* panel = nullptr;
    OpenClosePopUp* popup = Popup(canvas, "DataExistsPopup", say, kExistsTitle, {720, 520}, &panel);
    say.Say(Label(panel, "Body", "", At(40, 80, 640, 56), TextRole::Body, kv::ui::TextAnchor::MiddleCenter),
            kExistsBody);
    SideTexts cloud = ChoiceSide(panel, "Cloud", 40, kCloudGlyph, say, kCloudSide);
    SideTexts local = ChoiceSide(panel, "Local", 380, kComputerGlyph, say, kLocalSide);
    login.cloudSaveTimestampText = cloud.date;
    login.cloudMoneyText = cloud.money;
    login.cloudGoldText = cloud.gold;
    login.localSaveTimestampText = local.date;
    login.localMoneyText = local.money;
    login.localGoldText = local.gold;
    // Each choice closes the pop-up as it passes the choice on.
    auto choose = [self = kv::Ref<OpenClosePopUp>(popup), system = kv::Ref<CloudLoginSystem>(&login)](bool cloudData) {
        if (OpenClosePopUp* p = self.get()) p->CloseMenu();
        if (CloudLoginSystem* s = system.get()) cloudData ? s->OnClickChooseCloudData() : s->OnClickChooseLocalData();
    };
    kv::ui::Button* useCloud = PrimaryButton(panel, "UseCloud", "", At(40, 420, 300, 60));
    say.Say(useCloud, kUseCloud);
    useCloud->onClick.Add(useCloud, [choose] { choose(true); });
    kv::ui::Button* useLocal = SecondaryButton(panel, "UseLocal", "", At(380, 420, 300, 60));
    say.Say(useLocal, kUseLocal);
    useLocal->onClick.Add(useLocal, [choose] { choose(false); });
    return popup;
}

}  // namespace

CloudLoginSystem* BuildSignInCorner(GameObject* parent, Slot slot) {
    GameObject* corner = GameObject::Create("SignInCorner", parent, false);
    corner->AddComponent<kv::ui::RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    auto* login = corner->AddComponent<CloudLoginSystem>();
    auto* say = corner->AddComponent<SignInWords>();

    const Slot whole{{0.5f, 0.5f}, {0, 0}, slot.size};
    kv::ui::Button* button = PrimaryButton(corner, "SignIn", "", whole);
    say->Say(button, kSignIn, IconGlyph(kCloudGlyph) + "  ");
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
    kv::ui::Text* signedIn =
        Label(mark, "Label", "", {{0.5f, 0.5f}, {0, 0}, slot.size}, TextRole::Body, kv::ui::TextAnchor::MiddleCenter);
    signedIn->color = Paint(Tone::AccentTeal, -0.2f);
    say->Say(signedIn, kSignedIn, IconGlyph(kCloudDoneGlyph) + "  ");
    login->loggedInIndicator = mark;
    // Neither shows until the record is known.
    button->gameObject().SetActive(false);

    kv::ui::Canvas* popups = MakeScreenCanvas("CloudPopups", kOverLoaderSortOrder);
    GameObject* canvas = &popups->gameObject();
    // The choice first: the pop-up that follows it shows above it while it closes.
    login->loginDataExistsConfirmPopup = DataExistsPopup(canvas, *login, *say);
    login->loginSuccessPopup = MessagePopup(canvas, "LoginSuccessPopup", *say, kSuccessTitle, kSuccessBody);
    login->accountChangesDetectedPopup = MessagePopup(canvas, "AccountChangedPopup", *say, kChangedTitle, kChangedBody);
    corner->SetActive(true);
    return login;
}

}  // namespace kav::content
