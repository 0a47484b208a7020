/*
 * Hands the component's link unchanged to the application service.
 */
#include "game/core/OpenUrlScript.hpp"

#include "engine/platform/Application.hpp"

namespace kav {

void OpenUrlScript::OpenUrl() { runtime().Service<kv::Application>().OpenURL(link); }

}  // namespace kav
