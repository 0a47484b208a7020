#pragma once
#include "engine/scene/Component.hpp"

#include <cstdint>

namespace kav {

// What kind of thing an object is, one bit each, as the rules test it.
enum class EntityEnum : std::int32_t {
    None = 0,
    Pentungan = 1,
    Toolbox = 2,
    TrashArea = 4,
    RecycleArea = 8,
    Sendal = 16,
    WishingWell = 32,
    Mangkok = 64,
    Trash = 128,
    BlackMarket = 256,
    StolenItem = 512,
    NoSave = 1024,
    Kamera = 2048,
    Salt = 4096,
    Disco = 8192,
    NormalPCSet = 16384,
    AlienPCSet = 32768,
    MouseHigh = 65536,
    MonitorHigh = 131072,
    KursiWC = 262144,
    PCHigh = 524288,
    AudioDisc = 1048576,
    PaintCan = 2097152,
    SprayCan = 4194304,
    Jam = 8388608,
    JamAlien = 16777216,
    SenjataAlien = 33554432,
    WitchPot = 67108864,
    GoldItem = 134217728,
    GoldPCSet = 268435456,
    Graveyard = 536870912,
    JamEmas = 1073741824,
    PelitoPCSet = INT32_MIN,  // the sign bit
};

// The second word, for quest and boss items.
enum class EntityEnum2 : std::int32_t {
    None = 0,
    Flower = 1,
    ItemCh3Quest12 = 2,
    Skull = 4,
    GoldenFlowerBossFight = 8,
    KepalaSarahQuest29 = 16,
    BombPintuRuko = 32,
    Broom = 64,
    ConsolePart = 128,
    Coffin = 256,
    BigfootSuntikDmg = 512,
    BigfootSuntikHeal = 1024,
};

// The two flag words of an item template, drop area or piece of furniture; set by the template,
// never changed in play.
class EntityEnumFlag final : public kv::Component {
public:
    std::int32_t _entityEnum = 0;   // EntityEnum bits
    std::int32_t _entityEnum2 = 0;  // EntityEnum2 bits

    std::int32_t EntityEnum() const { return _entityEnum; }
    std::int32_t EntityEnum2() const { return _entityEnum2; }
    bool Has(kav::EntityEnum bit) const { return (_entityEnum & static_cast<std::int32_t>(bit)) != 0; }
    bool Has(kav::EntityEnum2 bit) const { return (_entityEnum2 & static_cast<std::int32_t>(bit)) != 0; }
};

}  // namespace kav
