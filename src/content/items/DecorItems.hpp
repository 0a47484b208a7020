#pragma once
#include "content/data/ItemsData.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"

#include <string_view>

namespace kv {
class GameObject;
}

namespace kav::content {

// The parts of posters, paint cans and discs that their ids dress, with their rules: a poster's
// picture, a can's paint band and lid, a disc's label. `origin` is where the item's model was
// drawn back to, as its other parts are. Other items get nothing.
void AddDecorParts(kv::GameObject* root, const ItemRow& row, kv::Vector3 origin);

// A poster's look alone, for a stand to show: the frame of that model and the picture in it, its
// back at the node's origin, its face towards +z.
kv::GameObject* AddPosterLook(kv::GameObject* parent, std::string_view model, const kv::TextureRef& picture,
                              kv::Vector3 at, kv::Vector3 euler);
// The picture a poster model shows until something else is asked of it; null for other models.
kv::TextureRef PosterPictureOf(std::string_view model);
// A disc's label ring, white for its property block to dress.
kv::MeshRef DiscLabelMesh();

}  // namespace kav::content
