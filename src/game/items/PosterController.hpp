#pragma once
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/items/PosterData.hpp"

#include <string>

namespace kv {
class MeshRenderer;
}

namespace kav {

// On poster and painting items: the picture shown, looked up by id in the registry. A special
// poster shows its cover and hides a picture until it is first placed.
class PosterController final : public kv::Component {
public:
    PosterType posterType = PosterType::Square;
    bool isRare = false;  // decides the list a special poster's hidden picture comes from
    int _materialChildIndex = 2;
    kv::Ref<kv::MeshRenderer> _posterMeshRenderer;

    const std::string& PosterID() const { return _posterID; }
    void SetPosterID(std::string id);  // and shows its picture; none for an id without a record
    void SetPosterTexture(const kv::TextureRef& texture);
    bool IsSpecial() const { return _isSpecial; }
    void SetIsSpecial(bool v) { _isSpecial = v; }
    const std::string& SpecialPosterID() const { return _specialPosterID; }
    void SetSpecialPosterID(std::string id) { _specialPosterID = std::move(id); }
    // Shows the hidden picture; with the drama sound when asked.
    void ChangeTextureWhenPlaced(bool isDrama);
    // Makes it special with a fresh hidden picture of its shape and rarity.
    void MakeSpecial();
    // The placing hand's reveal: a special poster shows its picture once and is special no more.
    void Placed();

    void Start() override;

private:
    std::string _posterID = "poster-c-1";
    bool _isSpecial = false;
    std::string _specialPosterID = "poster-c-1";
};

}  // namespace kav
