#include "content/building/DropAreas.hpp"
#include "content/building/GhostLook.hpp"
#include "content/cafe/CafeScene.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Props.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/DataManager.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav::content {

namespace {

using kv::LayerMask;

// The ghost follows the view's centre; floors are Ground, tables are items on Pickables, walls
// and the ceiling have layers of their own. Fixed furniture on Default stops the ray.
void TunePlacer(ObjectPlacer& placer) {
    const LayerMask ground = LayerMask::Of(layer::Ground);
    placer.groundAndTableLayer = ground | LayerMask::Of(layer::Pickables);
    placer.groundOnlyLayer = ground;
    placer.wallLayer = LayerMask::Of(layer::Wall);
    placer.ceilingLayer = LayerMask::Of(layer::Ceiling);
    placer.raycastLayers = LayerMask::Of(kv::Layers::kDefault) | ground | LayerMask::Of(layer::Pickables) |
                           LayerMask::Of(layer::Wall) | LayerMask::Of(layer::Ceiling) |
                           LayerMask::Of(layer::InteractableNPC);
    placer.maxPlaceDistance = 6;
    placer.placeInScreenCenter = true;
    placer.useContinuousRotation = true;  // the rotate buttons turn the ghost while held
    placer.continuousRotationSpeed = 120;
    placer.snapRotationAngle = 45;
    placer.placeableMat = GhostPlaceableMaterial();
    placer.unplaceableMat = GhostUnplaceableMaterial();
}

void AddPlacer(CafeScene& scene) {
    auto* player = scene.player ? scene.player->GetComponentInChildren<::kav::PlayerScript>(true) : nullptr;
    if (!player) {
        kv::Log::Warning("The player has no PlayerScript: placing is off");
        return;
    }
    auto* placer = player->gameObject().AddComponent<ObjectPlacer>();
    TunePlacer(*placer);
    placer->SetEnabled(false);  // on while an item is in hand
    player->objPlacerScript = placer;
}

}  // namespace

void AddItemSystems(CafeScene& scene) {
    auto* registry = scene.managers->AddComponent<DataManager>();
    for (const CatalogueItem& c : ItemCatalogue())
        if (c.build) registry->_buildItems.push_back(c.build);

    kv::GameObject* items = AddNode(scene.root, "KaveloItems");
    if (GameManager* gm = scene.gameManager) {
        gm->KaveloItemParent = &items->transform();
        gm->trashPartsDuration = 3;
        gm->recycleMoneyReturnPercent = 50;
    }
    AddDropAreas(scene.root);
    AddPlacer(scene);
}

}  // namespace kav::content
