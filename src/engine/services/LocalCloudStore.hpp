#pragma once
#include "engine/services/CloudStore.hpp"
#include "engine/services/LocalServices.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace kv {

// The cloud as a folder that several data folders share: each user's values are one JSON file,
// "<folder>/<user id>/store.json", replaced atomically. The work is done on the main thread, in
// the call; the store's face hands the answers to the game afterwards, as a real store's come.
class LocalCloudStore final : public CloudStoreBackend {
public:
    LocalCloudStore(std::filesystem::path folder, PlayerAccount account);

    LocalFaults faults;

    // Another player signs in on this device: the local copy is theirs from now on, and is
    // synchronised at once.
    void SwitchAccount(PlayerAccount account);
    std::filesystem::path UserFile() const;

    void Connect(Replies replies) override { replies_ = std::move(replies); }
    bool IsAvailable() override;
    void Synchronize() override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string value) override;

private:
    bool ReadCloud(std::map<std::string, std::string>* values);

    std::filesystem::path folder_;
    PlayerAccount account_;
    bool accountAnnounced_ = false;
    std::map<std::string, std::string, std::less<>> values_;  // as last synchronised, plus own writes
    std::set<std::string, std::less<>> written_;              // keys written since
    Replies replies_;
};

}  // namespace kv
