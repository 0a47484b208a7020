#pragma once
#include "engine/scene/Runtime.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kv {

enum class UpdateStatus { Unknown, Available, NotAvailable, InProgress, Downloaded };

struct UpdateInfo {
    UpdateStatus status = UpdateStatus::Unknown;
    std::string version;  // of the newer build, when there is one
};

struct UpdatePromptOptions {
    bool forced = false;
    std::string title, message;
    bool allowInstallIfDownloaded = false;
};

// Ways the local version can be made to fail, for tests.
struct UpdateFaults {
    bool unavailable = false;
    bool requestFails = false;
};

// Whether a newer version of the game exists, and the prompt that offers it. The local version
// learns of one only from "update.json" in the player's folder ({"status": "available" or
// "downloaded", "version": "0.2.0"}); without it there is none. Nothing is downloaded or run: the
// prompt says where a newer build would come from and reports that it was not installed.
class Updates : public RuntimeService {
public:
    explicit Updates(Runtime& rt) : rt_(rt) {}

    static constexpr const char* kFileName = "update.json";

    bool IsAvailable() const { return !faults.unavailable; }
    // `done` gets the information, or an error and no information.
    void RequestUpdateInfo(std::function<void(const UpdateInfo* info, const std::string& error)> done);
    // `done` gets a progress from 0 to 1, or an error.
    void PromptUpdate(const UpdatePromptOptions& options,
                      std::function<void(float progress, const std::string& error)> done);

    // Every prompt shown in this run, in order.
    const std::vector<UpdatePromptOptions>& prompts() const { return prompts_; }
    UpdateFaults faults;

private:
    Runtime& rt_;
    std::vector<UpdatePromptOptions> prompts_;
};

}  // namespace kv
