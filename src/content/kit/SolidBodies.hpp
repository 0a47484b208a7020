#pragma once

namespace kv {
class GameObject;
}

namespace kav::content {

// The scene's walkable mesh, baked from the navigation sources that the solids of its pieces add.
kv::GameObject* AddWalkableMesh(kv::GameObject* parent);

}  // namespace kav::content
