/*
 * Builds a bare confirm popup for store tests, with its texts and buttons wired straight into the
 * popup's fields.
 */
#pragma once
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"

namespace kav::storetest {

// The confirm prompt with nothing to look at: texts to read and buttons to press.
inline kv::TemplateRef PromptTemplate() {
    return kv::MakeTemplate("Prompt", [] {
        // The root is created inactive and returned that way, so the popup does not run before its
        // fields are filled. Each child hangs under it, so the whole prompt goes with its root.
        kv::GameObject* go = kv::GameObject::Create("Prompt", nullptr, false);
        auto* p = go->AddComponent<RewardedAdConfirmPopup>();
        auto text = [go](const char* name) { return kv::GameObject::Create(name, go)->AddComponent<kv::ui::Text>(); };
        p->titleText = text("Title");
        p->bodyText = text("Body");
        p->watchLabel = text("WatchLabel");
        p->cancelLabel = text("CancelLabel");
        p->watchButton = kv::GameObject::Create("Watch", go)->AddComponent<kv::ui::Button>();
        p->cancelButton = kv::GameObject::Create("Cancel", go)->AddComponent<kv::ui::Button>();
        return go;
    });
}

}  // namespace kav::storetest
