/*
 * Keeps a wall in the registry's `occluders` from OnEnable until OnDisable, and does no culling
 * itself.
 */
#include "engine/render/Occluder.hpp"

#include "engine/render/RenderRegistry.hpp"

namespace kv {

void Occluder::OnEnable() { RenderRegistry::Add(RT().Service<RenderRegistry>().occluders, this); }
void Occluder::OnDisable() { RenderRegistry::Remove(RT().Service<RenderRegistry>().occluders, this); }

}  // namespace kv
