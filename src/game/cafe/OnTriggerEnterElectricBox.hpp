#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/player/ITriggerEvent.hpp"

#include <string>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

// The cafe's fuse box. During a power cut the player opens its wire panel and joins each wire to
// the terminal of the same name; the last join brings the power back. The box stays shut until
// the first cut since the cafe was loaded.
class OnTriggerEnterElectricBox final : public kv::Component, public ITriggerEvent {
public:
    kv::Ref<kv::GameObject> WirePanel;                     // shown while the box is open
    kv::Ref<kv::Transform> WireLeftPanel, WireRightPanel;  // the wire holders and the terminals
    int _switchCount = 4;                                  // joins that bring the power back
    int _onCount = 0;                                      // joins since the wires were last reset
    kv::Event<> OnElectricBoxOpen;                         // opened or closed during a cut: every wire resets
    bool _cannotOpenElectricBox = true;
    bool _isElectricBoxOpen = false;
    bool _isInteractionToggleEnter = false;
    std::string interactionNameEn;
    std::string interactionNameId;
    kv::Color interactionNameTextColor{0.6666667f, 1, 0.9529412f, 0.78431374f};

    bool IsInteractionToggleEnter() const override { return _isInteractionToggleEnter; }
    const std::string& InteractionNameEn() const override { return interactionNameEn; }
    const std::string& InteractionNameId() const override { return interactionNameId; }
    kv::Color InteractionNameTextColor() const override { return interactionNameTextColor; }
    // Opens or closes the panel; nothing before the first cut.
    void Execute() override;

    // A wire reports a join; exactly _switchCount of them end the cut.
    void SwitchChange(int points);
    // Swaps each child's world position with that of a child drawn at random.
    void RandomizeWires(kv::Transform& wire);

    void Awake() override;
};

}  // namespace kav
