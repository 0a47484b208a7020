/*
 * Keeps a light in the registry's `lights` from OnEnable until OnDisable.
 */
#include "engine/render/Light.hpp"

#include "engine/render/RenderRegistry.hpp"

namespace kv {

void Light::OnEnable() { RenderRegistry::Add(RT().Service<RenderRegistry>().lights, this); }
void Light::OnDisable() { RenderRegistry::Remove(RT().Service<RenderRegistry>().lights, this); }

}  // namespace kv
