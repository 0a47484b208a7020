#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/core/Language.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace kv::ui {
class Button;
class Text;
}  // namespace kv::ui

namespace kav {

class AnimationOpenClose;

// The bilingual two-button prompt in front of a rewarded ad ("Watch an ad?"), also the game's
// generic confirmation box. Made on first use from the template "UI/RewardedAdConfirmPopup", it
// lives for the rest of the run. While open it holds the pointer free of the look.
class RewardedAdConfirmPopup final : public kv::Component {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view RESOURCE_PATH = "UI/RewardedAdConfirmPopup";
    static const LanguageTexts TEXT_TITLE;
    static const LanguageTexts TEXT_BODY_REWARD;
    static const LanguageTexts TEXT_BODY_NO_REWARD;
    static const LanguageTexts TEXT_WATCH;
    static const LanguageTexts TEXT_CANCEL;

    // Set by the template.
    kv::Ref<kv::ui::Text> titleText, bodyText, watchLabel, cancelLabel;
    kv::Ref<kv::ui::Button> watchButton, cancelButton;
    // Played on opening and closing; the first is the main one, whose close hides the prompt.
    std::vector<kv::Ref<AnimationOpenClose>> anims;

    static bool IsOpen();
    // The ad prompt with the standard texts.
    static void Show(const LanguageTexts& reward, Callback onWatch, Callback onCancel);
    // The same prompt with four caller-given texts; onOk takes the place of onWatch.
    static void ShowCustom(const LanguageTexts& title, const LanguageTexts& body, const LanguageTexts& okLabel,
                           const LanguageTexts& cancelLabel, Callback onOk, Callback onCancel);

    void OnClickWatch();
    void OnClickCancel();
    void OnDestroy() override;

    // The body for a reward text: the reward line in its colour, or the bonus line when empty.
    static LanguageTexts BodyFor(const LanguageTexts& reward);

private:
    static RewardedAdConfirmPopup* Create();
    static Language CurrentLanguage();
    void Open(const LanguageTexts& reward, Callback onWatch, Callback onCancel);
    void OpenCustom(const LanguageTexts& title, const LanguageTexts& body, const LanguageTexts& ok,
                    const LanguageTexts& cancel, Callback onWatch, Callback onCancel);
    void Close();
    void HoldCursor(bool hold);

    Callback onWatch_, onCancel_;
    bool isOpen_ = false;
};

}  // namespace kav
