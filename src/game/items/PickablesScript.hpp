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
    BuildItemRef itemToPlace;
    std::shared_ptr<const ShopItemPC> Shopitem;  // may be empty
    kv::Vector3 positionOnCam;
    kv::Vector3 rotationOnCam;  // degrees
    bool isInTrashArea = false;
    float timer = 0;
    kv::TemplateRef trashedEffect;
    float destroyOnThrowDelay = -1;  // -1: a throw never destroys it
    kv::Event<> onThrowDestroy;
    kv::Ref<EntityEnumFlag> otherEntityEnumFlag;
    kv::Ref<EntityEnumFlag> selfEntityEnumFlag;
    kv::Ref<ComputerSetScript> partsDetector;

    bool IsPartOfSet() const { return _isPartOfSet; }
    void SetIsPartOfSet(bool v) { _isPartOfSet = v; }
    const std::vector<int>& ObjLayers() const { return _objLayers; }
    void SetObjLayers(std::vector<int> v) { _objLayers = std::move(v); }

    void Thrown();
    void SpawnDestroyParticle(bool onGround);

private:
    bool _isPartOfSet = false;
    std::vector<int> _objLayers;
};

}  // namespace kav
