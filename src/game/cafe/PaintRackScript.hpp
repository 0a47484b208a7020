#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/cafe/PaintDataItem.hpp"
#include "game/core/Language.hpp"

#include <string>
#include <vector>

namespace kv {
class MeshRenderer;
namespace ui {
class Text;
}
}  // namespace kv

namespace kav {

// A rack in the paint shop (tag "PaintRack" on the pickables layer): sells one paint, delivered
// as a can to one of the shop's delivery points; a random rack gives a random can for an ad.
class PaintRackScript final : public kv::Component {
public:
    static constexpr std::string_view kTag = "PaintRack";
    static inline const LanguageTexts TEXT_NO_MONEY{"CLERK:\"OOPS, YOUR MONEY ISN'T ENOUGH\"",
                                                    "PEGAWAI:\"ADUH, DUITMU KURANG CUKUP\""};

    PaintDataItemRef data;
    kv::Ref<kv::ui::Text> _text;  // the price
    kv::Ref<kv::MeshRenderer> paintCanMesh;
    int materialIdxColor = 0;
    int materialIdxTexture = 1;
    bool _isRandom = false;
    std::vector<PaintDataItemRef> _randomColours;
    std::string interactionNameEn, interactionNameId;
    kv::Color itemNameTextColor{0.5803922f, 1, 0.5254902f, 0.78431374f};

    void InteractPaint();
    void BuyPaint();
    void GetFreePaint();
    void SetPaintData();

    void Start() override;
};

// The rack's price text: "Sp", "Lp" or "Gold " and the digits; nothing for Wp.
std::string RackPriceText(float price, MoneyType type);

}  // namespace kav
