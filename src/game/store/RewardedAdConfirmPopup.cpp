/*
 * Keeps one prompt object and reopens it with new texts and callbacks. Show and ShowCustom fetch
 * it through Create, which builds it when there is none, and both end in OpenCustom, which stores
 * the callbacks, fills the texts and starts the opening animations. A click takes its callback
 * out, closes the prompt and only then runs the callback. isOpen_ turns false as soon as closing
 * begins, so this flag, not the object's active state, decides whether a click counts.
 */
#include "game/store/RewardedAdConfirmPopup.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LanguageText.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <fmt/format.h>

namespace kav {

const LanguageTexts RewardedAdConfirmPopup::TEXT_TITLE{"Watch an ad?", "Tonton iklan?"};
const LanguageTexts RewardedAdConfirmPopup::TEXT_BODY_REWARD{"Watch a short video ad to get:",
                                                             "Tonton iklan singkat untuk dapat:"};
const LanguageTexts RewardedAdConfirmPopup::TEXT_BODY_NO_REWARD{"Watch a short video ad to get a bonus.",
                                                                "Tonton iklan singkat untuk dapat bonus."};
const LanguageTexts RewardedAdConfirmPopup::TEXT_WATCH{"Watch Ad", "Tonton Iklan"};
const LanguageTexts RewardedAdConfirmPopup::TEXT_CANCEL{"Cancel", "Batal"};

namespace {

// The one prompt of a run.
struct PopupSlot {
    kv::Ref<RewardedAdConfirmPopup> instance;
};
kv::Ref<RewardedAdConfirmPopup>& Slot() { return kv::RT().Statics<PopupSlot>().instance; }

// A language text keeps the pair, so that it follows a later change of language.
void SetTexts(kv::ui::Text* text, const LanguageTexts& pair, Language lang) {
    // The cast of a null text gives null, so an unset label passes through both checks untouched.
    if (auto* bilingual = dynamic_cast<LanguageText*>(text)) bilingual->stringText = pair;
    if (text) text->SetText(TextFor(pair, lang));
}

}  // namespace

bool RewardedAdConfirmPopup::IsOpen() {
    RewardedAdConfirmPopup* p = Slot().get();
    return p && p->isOpen_;
}

LanguageTexts RewardedAdConfirmPopup::BodyFor(const LanguageTexts& reward) {
    LanguageTexts body;
    // The order must match the language texts above, English first and Indonesian second, because
    // push_back fixes each entry's position. Emptiness is judged per language, so one body can
    // name the reward while the other falls back to the bonus line.
    for (Language lang : {Language::English, Language::Indonesia}) {
        const std::string& r = TextFor(reward, lang);
        body.push_back(r.empty() ? TextFor(TEXT_BODY_NO_REWARD, lang)
                                 : fmt::format("{}\n<color=#FFE14D>{}</color>", TextFor(TEXT_BODY_REWARD, lang), r));
    }
    return body;
}

void RewardedAdConfirmPopup::Show(const LanguageTexts& reward, Callback onWatch, Callback onCancel) {
    RewardedAdConfirmPopup* p = Create();
    if (!p) {
        kv::Log::Error(
            "[Iklan] Prefab Resources/UI/RewardedAdConfirmPopup tidak ada. Buat ulang lewat "
            "Tools/Sorvani/Iklan/Buat Ulang Popup Konfirmasi Iklan.");
        // Without a prompt nobody can answer, so the request counts as cancelled and the caller is
        // not left waiting.
        if (onCancel) onCancel();
        return;
    }
    p->Open(reward, std::move(onWatch), std::move(onCancel));
}

void RewardedAdConfirmPopup::ShowCustom(const LanguageTexts& title, const LanguageTexts& body,
                                        const LanguageTexts& okLabel, const LanguageTexts& cancelLabel, Callback onOk,
                                        Callback onCancel) {
    RewardedAdConfirmPopup* p = Create();
    if (!p) {
        kv::Log::Error("[Popup] Prefab Resources/UI/RewardedAdConfirmPopup tidak ada.");
        if (onCancel) onCancel();
        return;
    }
    p->OpenCustom(title, body, okLabel, cancelLabel, std::move(onOk), std::move(onCancel));
}

RewardedAdConfirmPopup* RewardedAdConfirmPopup::Create() {
    // The prompt made earlier is reused, even while it is open; OpenCustom then replaces its texts
    // and callbacks without running the old ones.
    if (RewardedAdConfirmPopup* p = Slot().get()) return p;
    kv::TemplateRef tmpl = kv::RT().resources().LoadTemplate(std::string(RESOURCE_PATH));
    if (!tmpl) return nullptr;
    kv::GameObject* go = kv::Instantiate(tmpl);
    RewardedAdConfirmPopup* p = go ? go->GetComponent<RewardedAdConfirmPopup>() : nullptr;
    if (!p) {
        // An instance lacking the component is of no use and would stay behind in the scene. The
        // slot is still empty at this point, so the next call tries again.
        if (go) kv::Destroy(go);
        return nullptr;
    }
    go->SetActive(false);  // closed until Open
    go->SetName(std::string(RESOURCE_PATH.substr(RESOURCE_PATH.rfind('/') + 1)));
    kv::RT().DontDestroyOnLoad(go);
    Slot() = p;
    // Added once, at creation. Doing it on each opening would add the handlers again to the same
    // buttons.
    if (kv::ui::Button* b = p->watchButton.get()) b->onClick.Add(p, &RewardedAdConfirmPopup::OnClickWatch);
    if (kv::ui::Button* b = p->cancelButton.get()) b->onClick.Add(p, &RewardedAdConfirmPopup::OnClickCancel);
    return p;
}

Language RewardedAdConfirmPopup::CurrentLanguage() {
    if (!SaveLoadDataManager::HasInstance()) return Language::English;
    const Language lang = SaveLoadDataManager::Instance()->GetLanguage();
    // A language other than Indonesian falls back to English, the same answer as when there is no
    // save manager yet.
    return lang == Language::Indonesia ? Language::Indonesia : Language::English;
}

void RewardedAdConfirmPopup::Open(const LanguageTexts& reward, Callback onWatch, Callback onCancel) {
    OpenCustom(TEXT_TITLE, BodyFor(reward), TEXT_WATCH, TEXT_CANCEL, std::move(onWatch), std::move(onCancel));
}

void RewardedAdConfirmPopup::OpenCustom(const LanguageTexts& title, const LanguageTexts& body, const LanguageTexts& ok,
                                        const LanguageTexts& cancel, Callback onWatch, Callback onCancel) {
    onWatch_ = std::move(onWatch);
    onCancel_ = std::move(onCancel);
    isOpen_ = true;
    HoldCursor(true);
    const Language lang = CurrentLanguage();
    SetTexts(titleText.get(), title, lang);
    SetTexts(bodyText.get(), body, lang);
    SetTexts(watchLabel.get(), ok, lang);
    SetTexts(cancelLabel.get(), cancel, lang);
    gameObject().SetActive(true);
    for (auto& anim : anims)
        if (AnimationOpenClose* a = anim.get()) {
            a->gameObject().SetActive(true);
            a->AnimationOpen();
        }
}

// Whoever asked, a player looking around must be able to reach the two buttons.
void RewardedAdConfirmPopup::HoldCursor(bool hold) {
    if (kv::Input* in = runtime().FindService<kv::Input>()) in->HoldCursorFree(this, hold);
}

// Gives the pointer back if the prompt is destroyed while open, when Close has not run.
void RewardedAdConfirmPopup::OnDestroy() { HoldCursor(false); }

void RewardedAdConfirmPopup::Close() {
    onWatch_ = nullptr;
    onCancel_ = nullptr;
    isOpen_ = false;
    HoldCursor(false);
    // The first animation decides when the object is hidden. If the list is empty or its first
    // entry is unset, there is no end to wait for and the object is hidden at once.
    AnimationOpenClose* main = anims.empty() ? nullptr : anims.front().get();
    if (!main) {
        gameObject().SetActive(false);
        return;
    }
    // The closing animation may end after the prompt is gone, so its callback holds a Ref and
    // checks it instead of using this.
    kv::Ref<RewardedAdConfirmPopup> self(this);
    main->AnimationClose({}, {}, [self] {
        // Opened again while it was closing: it stays.
        if (RewardedAdConfirmPopup* p = self.get(); p && !p->isOpen_) p->gameObject().SetActive(false);
    });
    for (std::size_t i = 1; i < anims.size(); ++i)
        if (AnimationOpenClose* a = anims[i].get()) a->AnimationClose();
}

void RewardedAdConfirmPopup::OnClickWatch() {
    if (!isOpen_) return;
    // Taken out before Close, which clears both callbacks. It runs after Close so that it may open
    // the prompt again: isOpen_ is then true, and the end of the old closing animation leaves the
    // object active.
    Callback cb = std::move(onWatch_);
    Close();
    if (cb) cb();
}

void RewardedAdConfirmPopup::OnClickCancel() {
    if (!isOpen_) return;
    Callback cb = std::move(onCancel_);
    Close();
    if (cb) cb();
}

}  // namespace kav
