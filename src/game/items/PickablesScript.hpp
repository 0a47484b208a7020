#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/items/BuildItem.hpp"

#include <memory>
#include <vector>

namespace kav {

class ComputerSetScript;
class EntityEnumFlag;
class ShopItemPC;

// On every object the player can carry: the definition it is placed and saved as, the shop entry
// it was sold as, its pose in the hand, the layers it had when made, and what a drop area or a
// throw does to it.
class PickablesScript : public kv::Component {
public:
    // Drop areas are trigger volumes with this tag and a flag word saying what they are.
    static constexpr std::string_view kDropAreaTag = "TrashArea";

    BuildItemRef itemToPlace;
    std::shared_ptr<const ShopItemPC> Shopitem;  // may be empty
    kv::Vector3 positionOnCam;
    kv::Vector3 rotationOnCam;  // degrees
    bool isInTrashArea = false;
    float timer = 0;  // seconds spent in the drop area
    kv::TemplateRef trashedEffect;
    float destroyOnThrowDelay = -1;  // -1: a throw never destroys it
    kv::Event<> onThrowDestroy;
    kv::Ref<EntityEnumFlag> otherEntityEnumFlag;  // the drop area's flags, while inside one
    kv::Ref<EntityEnumFlag> selfEntityEnumFlag;
    kv::Ref<ComputerSetScript> partsDetector;  // a table's seat

    bool IsPartOfSet() const { return _isPartOfSet; }
    void SetIsPartOfSet(bool v) { _isPartOfSet = v; }
    const std::vector<int>& ObjLayers() const { return _objLayers; }
    void SetObjLayers(std::vector<int> v) { _objLayers = std::move(v); }

    // Arms the destruction some time after a throw, when the item has one.
    void Thrown();
    // The consumed look: at the item's x and z, on the ground or at its own height.
    void SpawnDestroyParticle(bool onGround);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(kv::Collider& other) override;
    void OnTriggerStay(kv::Collider& other) override;
    void OnTriggerExit(kv::Collider& other) override;

private:
    void DestroyAfterThrow();

    bool _isPartOfSet = false;
    std::vector<int> _objLayers;
};

// What the drop area whose flags are `area` does with an item it consumes, by the area's whole
// first flag word.
void ConsumeInDropArea(PickablesScript& item, const EntityEnumFlag& area);

}  // namespace kav
