#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace kav {

// A clock text showing the scene clock's hour and minute, as "07:05".
class TimeDisplay : public kv::Component {
public:
    kv::Ref<kv::ui::Text> text;

    void UpdateTimeDisplay(int hour, int minute, float timeOfDay);
    static std::string Format(int hour, int minute);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kav
