#pragma once
#include "game/npc/NPCCanvasScript.hpp"

#include <string>
#include <vector>

namespace kv {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

class LanguageText;

// The world canvas above a quest giver: a marker while a quest is on offer, then a bubble with the
// quest's text, icon and progress, then its completed face.
class NPCQuestCanvasScript final : public NPCCanvasScript {
public:
    kv::Ref<kv::GameObject> availableQuestMarker;
    kv::Ref<kv::GameObject> questDescriptionBubble;
    kv::Ref<kv::GameObject> onProgress;           // with the count
    kv::Ref<kv::GameObject> onProgressImageOnly;  // for quests that hide the count
    kv::Ref<LanguageText> descText;
    std::vector<kv::Ref<kv::ui::Image>> icon;
    kv::Ref<kv::ui::Text> progressText;
    kv::Ref<kv::GameObject> completed;

    const std::string& questID() const { return _questID; }
    void SetQuestAvailable();
    void SetQuestOnProgress(const std::string& id);
    void UpdateProgress(const std::string& id);
    void QuestFinished(const std::string& id);

private:
    void ShowProgressObjects(bool hidden);

    std::string _questID;
};

}  // namespace kav
