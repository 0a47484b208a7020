#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kv::ui {
class InputField;
class Text;
}  // namespace kv::ui

namespace kav {

// The cafe's name: typed on the operator screen, shown as the player wrote it (never read as
// colour tags) and refused when it holds a word of the filter.
class KaveloNameScript final : public kv::Component {
public:
    kv::Ref<kv::ui::InputField> inputField;
    kv::Ref<kv::ui::Text> kaveloText;
    kv::Ref<kv::ui::Text> currentKaveloText;
    std::vector<std::string> badWords = DefaultBadWords();
    // Raised with the name each time it is shown, so that the sign outside can letter it.
    kv::Event<const std::string&> OnKaveloNameShown;

    static std::vector<std::string> DefaultBadWords();
    // The first filter word the name holds, in any letter case; empty when none.
    std::string_view FindBadWord(std::string_view name) const;

    void SelectInputField(const std::string& text);
    void DeselectInputField(const std::string& text);
    void ChangeName();
    void Initialize();

    void Start() override;

private:
    kv::Routine WaitThenInitialize();
    void Show(const std::string& name);
};

}  // namespace kav
