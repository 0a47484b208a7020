#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kav {

// The file operations of the save store, one call per step of an atomic write, so that a test can
// make any one of them fail. Each returns false with the reason in *error.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual bool CreateFolders(const std::filesystem::path& folder, std::string* error) = 0;
    virtual bool Exists(const std::filesystem::path& file) = 0;
    // The whole file; a file longer than limit is refused unread.
    virtual bool ReadAll(const std::filesystem::path& file, std::size_t limit, std::vector<std::uint8_t>* bytes,
                         std::string* error) = 0;
    virtual int Create(const std::filesystem::path& file, std::string* error) = 0;  // truncates; -1 on failure
    virtual bool Write(int handle, std::span<const std::uint8_t> bytes, std::string* error) = 0;
    virtual bool Sync(int handle, std::string* error) = 0;
    virtual bool Close(int handle, std::string* error) = 0;
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) = 0;
    virtual bool Remove(const std::filesystem::path& file, std::string* error) = 0;
    virtual bool SyncFolder(const std::filesystem::path& folder, std::string* error) = 0;
};

// The real file system.
std::unique_ptr<SaveFiles> MakeDiskFiles();

}  // namespace kav
