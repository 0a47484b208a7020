#pragma once
#include "engine/services/GameServices.hpp"
#include "engine/services/LocalServices.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace kv {

// The game services as a file in the data folder, "game-services.json": whether this folder's
// player signed in, as whom, and the progress of each achievement. Signing in takes the machine's
// account, so that every data folder of one person is one player. The work is done in the call;
// the service's face hands the answers to the game afterwards.
class LocalGameServices final : public GameServicesBackend {
public:
    LocalGameServices(std::filesystem::path dataFolder, PlayerAccount account);

    LocalFaults faults;

    std::filesystem::path File() const { return dataFolder_ / "game-services.json"; }
    double ProgressOf(const std::string& achievementId) const;

    void Connect(Replies replies) override { replies_ = std::move(replies); }
    bool IsSignedIn() override;
    void SignIn() override;
    void ReportProgress(std::string achievementId, double percent,
                        std::function<void(AchievementReport)> done) override;

private:
    void Load();
    bool Write(std::string* error);

    std::filesystem::path dataFolder_;
    PlayerAccount account_;
    Replies replies_;
    bool loaded_ = false;
    bool signedIn_ = false;
    PlayerAccount signedInAs_;
    std::map<std::string, double> progress_;
};

}  // namespace kv
