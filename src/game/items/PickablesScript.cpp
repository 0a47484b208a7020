#include "game/items/PickablesScript.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/EntityEnumFlag.hpp"

namespace kav {

// The layers are recorded before anything carries the item, so that a throw or a placement can
// give back exactly these.
void PickablesScript::Awake() {
    std::vector<int> layers{gameObject().layer()};
    for (kv::Transform* child : transform().children()) layers.push_back(child->gameObject().layer());
    _objLayers = std::move(layers);
    selfEntityEnumFlag = GetComponent<EntityEnumFlag>();
    if (CompareTag("Table")) partsDetector = GetComponentInChildren<ComputerSetScript>();
}

void PickablesScript::OnTriggerEnter(kv::Collider& other) {
    if (!other.CompareTag(kDropAreaTag)) return;
    // An area's flags may sit above the collider that makes its volume.
    otherEntityEnumFlag = other.GetComponentInParent<EntityEnumFlag>();
}

void PickablesScript::OnTriggerStay(kv::Collider& other) {
    if (!other.CompareTag(kDropAreaTag)) return;
    isInTrashArea = true;
    if (ComputerSetScript* seat = partsDetector.get()) seat->gameObject().SetActive(false);
}

void PickablesScript::OnTriggerExit(kv::Collider& other) {
    if (!other.CompareTag(kDropAreaTag)) return;
    otherEntityEnumFlag = nullptr;
    isInTrashArea = false;
    timer = 0;
}

void PickablesScript::Update() {
    if (!isInTrashArea || !otherEntityEnumFlag) return;
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    timer += kv::RT().time().deltaTime;
    if (timer < gm->trashPartsDuration) return;
    SpawnDestroyParticle(true);
    // Once consumed it is gone, whatever else touches it before the end of the frame.
    isInTrashArea = false;
    if (EntityEnumFlag* area = otherEntityEnumFlag.get()) ConsumeInDropArea(*this, *area);
    kv::Destroy(&gameObject());
}

void PickablesScript::SpawnDestroyParticle(bool onGround) {
    if (!trashedEffect) return;
    const kv::Vector3 at = transform().position();
    if (kv::GameObject* effect = kv::Instantiate(trashedEffect))
        effect->transform().SetPosition({at.x, onGround ? 0.1f : at.y, at.z});
}

void PickablesScript::Thrown() {
    if (destroyOnThrowDelay == -1) return;
    kv::tween::DelayedCall(&gameObject(), destroyOnThrowDelay, [self = kv::Ref<PickablesScript>(this)] {
        if (PickablesScript* p = self.get()) p->DestroyAfterThrow();
    });
}

void PickablesScript::DestroyAfterThrow() {
    SpawnDestroyParticle(false);
    onThrowDestroy.Invoke();
    kv::Destroy(&gameObject());
}

}  // namespace kav
