/*
 * Puts the game's content into a Runtime: the data is loaded and checked once, then scenes and
 * templates are registered as builders that run later, on demand. The builders capture the loaded
 * ContentData by shared_ptr, which keeps it alive after registration has returned. Names and paths
 * are gathered in a ContentIndex, partly here and partly by the helpers that are handed it.
 * Loading comes before any registration, so a failed load leaves the Runtime untouched.
 */
#include "content/Content.hpp"

#include "content/kit/GameLayers.hpp"

#include "content/characters/Customers.hpp"
#include "content/characters/Person.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/characters/Threats.hpp"
#include "content/data/ContentData.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/places/BuildDemoScene.hpp"
#include "content/places/MainMenuScene.hpp"
#include "content/places/StreetScene.hpp"
#include "content/quests/QuestBook.hpp"
#include "content/screens/StoreScreens.hpp"
#include "content/screens/UtilityScreens.hpp"
#include "content/sound/AudioManagerTemplate.hpp"
#include "engine/animation/Animator.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <memory>

namespace kav::content {

namespace {

// One kind of person to register: the template path, and the role and body size its builder passes
// on.
struct PersonTemplate {
    const char* path;
    PersonRole role;
    BodySize size;
};
constexpr PersonTemplate kPeople[]{
    {"Characters/Customer", PersonRole::Customer, BodySize::Adult},
    {"Characters/ChildCustomer", PersonRole::Customer, BodySize::Child},
    {"Characters/Schoolkid", PersonRole::Schoolkid, BodySize::Child},
    {"Characters/Guard", PersonRole::Guard, BodySize::Adult},
    {"Characters/Mother", PersonRole::Mother, BodySize::Adult},
    {"Characters/RichMan", PersonRole::RichMan, BodySize::Adult},
};

// Objects are named by the last part of their template's path: paths use '/' as object paths do.
std::string LeafName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

}  // namespace

std::optional<ContentIndex> RegisterContent(kv::Runtime& rt, const std::string& dataDir) {
    auto data = std::make_shared<ContentData>();
    std::vector<DataProblem> problems;
    if (!LoadContentData(dataDir, *data, problems)) {
        // Logs the whole list of problems, so several mistakes in the data can be mended after one
        // run.
        for (const DataProblem& p : problems) kv::Log::Error("{}", p.ToString());
        return std::nullopt;
    }
    // Completes the new player's record before any builder can read it; the save manager's
    // template below hands it out.
    data->newGame.QuestDatas = NewGameQuests(*data);
    ContentIndex index;
    DefineLayers(rt);
    RegisterUtilityScreens(rt.resources());
    index.templates.push_back(kUIUtilityManagerTemplate);
    RegisterQuestBook(rt, data);
    index.templates.push_back(kQuestBookTemplate);
    // The lambda holds its own share of the data, since the scene is built long after this
    // function's local pointer is gone.
    rt.RegisterScene("street", [data](kv::Runtime& r) { BuildStreetScene(r, *data); });
    index.scenes.push_back("street");
    rt.RegisterScene(kMainMenuScene, [data](kv::Runtime& r) { BuildMainMenuScene(r, *data); });
    index.scenes.push_back(kMainMenuScene);
    rt.RegisterScene(kBuildDemoScene, [data](kv::Runtime& r) { BuildBuildDemoScene(r, *data); });
    index.scenes.push_back(kBuildDemoScene);
    // An aliasing shared_ptr: it points at the sounds alone but shares ownership of the whole
    // ContentData, so the rows are neither copied nor freed while the audio manager's template
    // holds them.
    RegisterAudioManager(rt, std::shared_ptr<const std::vector<SoundRow>>(data, &data->sounds));
    index.templates.push_back(kAudioManagerTemplate);
    RegisterStoreScreens(rt, data, index);
    RegisterItems(rt, *data, index);
    RegisterCustomers(rt, *data, index);
    RegisterThreats(rt, *data);
    // RegisterThreats is not given the index, so its paths are listed by hand; a new threat has to
    // be added here to appear in the index.
    for (std::string_view path :
         {threats::kKid, threats::kTeacher, threats::kBomber, threats::kGhost, threats::kThiefSpirit})
        index.templates.emplace_back(path);

    // The save manager starts a new player from the data's record.
    rt.resources().AddTemplate("Managers/SaveLoadDataManager", kv::MakeTemplate("SaveLoadDataManager", [data] {
                                   kv::GameObject* root = kv::GameObject::Create("SaveLoadDataManager", nullptr, false);
                                   root->AddComponent<SaveLoadDataManager>()->defaultSaveData = data->newGame;
                                   return root;
                               }));
    index.templates.push_back("Managers/SaveLoadDataManager");

    // People come with the rig's animator; their look is drawn when each one is made.
    person::Register(rt.resources());
    for (const PersonTemplate& p : kPeople) {
        // The builder keeps its own copy of the row, because it runs after the loop has ended.
        const PersonTemplate t = p;
        rt.resources().AddTemplate(
            t.path, kv::MakeTemplate(t.path, [t, data] {
                // Draws from the Runtime's shared random source, so anything that drew from it
                // earlier in the run changes the look that comes out.
                const PersonLook look = RandomLook(t.role, data->looks, kv::RT().random());
                // The object's name is the path's last part: Characters/Guard gives Guard.
                kv::GameObject* root = BuildPerson(LeafName(t.path), t.role, t.size, look);
                root->AddComponent<kv::Animator>()->controller =
                    kv::RT().resources().Load<kv::AnimatorController>(std::string(person::kController));
                return root;
            }));
        index.templates.push_back(t.path);
    }
    return index;
}

}  // namespace kav::content
