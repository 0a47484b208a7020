#pragma once

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {
class LanguageText;
class NPCMayorScript;
class OnTriggerPayMoney;
}  // namespace kav

namespace kav::content {

struct CafeScene;
struct StaffBody;

// Chapter 1 in the cafe scene: its script with its people, triggers and cutscenes from
// data/chapter1.yaml, the mayor's fight in the first arena, the two timelines and the closing
// pictures. Call after AddStory.
void AddChapter1(CafeScene& scene);

// A speech bubble over a person, `height` metres above his feet, turned to the player; hidden.
kv::GameObject* AddSpeechBubble(kv::GameObject* person, float height, LanguageText** text);
// A story NPC on a built body, standing at `spot`, walking and speaking through its script, with a
// quest giver of the chapter-1 chain unless `giver` is false.
NPCMayorScript* MakeStoryNPC(StaffBody body, kv::GameObject* parent, kv::Transform* spot, const char* talkEn,
                             const char* talkId, bool giver = true);
// A pay-to-pass volume at a spot of the parent's, with its price on a sign; switched off.
OnTriggerPayMoney* AddPayTrigger(kv::GameObject* parent, const char* name, kv::Transform* at, float price,
                                 const char* labelEn, const char* labelId);

}  // namespace kav::content
