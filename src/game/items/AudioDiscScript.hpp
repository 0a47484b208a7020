#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"

#include <string>

namespace kv {
class MeshRenderer;
}

namespace kav {

// On disc items: the disc id, whose record gives the label's picture or colour and the song the
// jukebox plays.
class AudioDiscScript final : public kv::Component {
public:
    kv::Ref<kv::MeshRenderer> discMesh;
    int materialIdx = 0;                        // the label's material slot
    kv::TemplateRef destroyPlayingAudioEffect;  // shown where the jukebox takes the disc

    const std::string& AudioID() const { return _audioID; }
    void SetAudioID(std::string id);  // and refreshes the look
    // A disc id without a record keeps the template's look.
    void SetData();
    void AssignAudioData(std::string id);  // a bought or brewed disc
    // The jukebox's end of a disc: its effect where it was, then it is gone.
    void DestroyWithEffect();

    void Start() override;

private:
    std::string _audioID;
};

}  // namespace kav
