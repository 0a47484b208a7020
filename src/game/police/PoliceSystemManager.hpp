#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Routine.hpp"

#include <vector>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class OnTriggerNPCPrisoner;
class PoliceNPCScript;

// The town's police: big casino wins, a rude cafe name or punching officers end in an arrest, a
// fine and the cell, from which a fellow prisoner helps the player out for money or a watched ad.
// Counts and chances start fresh with each cafe scene; the record keeps only whether an arrest is
// under way and whether the player sits in the cell, and the cafe resumes there on load.
class PoliceSystemManager final : public kv::Component {
public:
    int triggerTiapMainBrapaKali = 2;  // big wins counted before the first roll
    int currMainCount = 0;
    int minMoneyToTriggerCat1 = 100'000'000;
    float startingChanceKetangkepCat1 = 30;  // percent
    float chanceKetangkepCat1 = 30;
    float payPolicePercentCat1 = 5;
    int minMoneyToTriggerCat2 = 1'000'000'000;
    float startingChanceKetangkepCat2 = 30;
    float chanceKetangkepCat2 = 30;
    float payPolicePercentCat2 = 30;
    float chancePercentAdditionEveryFail = 5;  // points added to both chances after a roll that misses
    kv::Ref<kv::GameObject> ketangkepPopUp;
    float ketangkepPopUpDur = 0;  // set by the scene
    kv::Ref<PoliceNPCScript> police;
    kv::Ref<kv::Transform> playerKetangkepPos, policeStartPos, policeEndPos;
    float payPrisonerCost = 5'000'000;
    float payPrisonerAdditionalPercent = 5;  // share of the money added to the escape price
    std::vector<kv::Ref<OnTriggerNPCPrisoner>> prisoner;
    kv::Ref<kv::Transform> playerJailPos, playerFreePos;
    kv::TemplateRef _toiletPrefab;  // given once, on the first jailing
    kv::Ref<kv::Transform> _spawnPos;
    int policeHitCountToPrison = 3;          // at least 1
    kv::Ref<kv::GameObject> teleportBtnApp;  // hidden while the player is in the cell

    // Punches landed on officers; reaching the limit jails the player at once.
    int PoliceHitCount() const { return _policeHitCount; }
    void SetPoliceHitCount(int value);

    // One big casino win, counted only from the first money category up; may call the police.
    void AddMainCount();
    // 0 below the first bound, 1 from it, 2 from the second.
    int CheckCategory() const;
    // The fine for the money held now, by its category.
    float GetFine() const;
    // The escape price for the money held now.
    float GetTotalPrisonerCost() const;

    void Ketangkep();
    void MasukPenjara();
    void Bebas(bool isAds);
    void TeleportPlayer(const kv::Transform& target);

    // After the desk's screen, which opens the cafe as it starts: a resumed arrest closes it again.
    int ExecutionOrder() const override { return 100; }
    void Start() override;

private:
    void OnArrestFadedIn();
    void OnJailFadedIn();
    void OnReleaseFadedIn();
    void SetTeleportButton(bool shown);

    int _policeHitCount = 0;
};

}  // namespace kav
