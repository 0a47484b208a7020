/*
 * Carries out the save store's file steps with POSIX calls, apart from folder creation, which uses
 * std::filesystem. Create hands out a raw descriptor that the caller passes to Write and Sync and
 * must end with Close. For an atomic replacement the order is create, write, sync, close, rename,
 * then sync the folder. Failures come back as a false result or a -1 descriptor, with the reason
 * in the error text.
 */
#include "game/save/SaveFiles.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kav {

namespace {

// Reads errno, so it must be called before anything else can overwrite it. The constant false
// result lets callers write "call succeeded || Failed(...)".
bool Failed(std::string* error, const char* what, const std::filesystem::path& file) {
    *error = fmt::format("{} {}: {}", what, file.string(), std::strerror(errno));
    return false;
}

bool Failed(std::string* error, const char* what) {
    *error = fmt::format("{}: {}", what, std::strerror(errno));
    return false;
}

class DiskFiles final : public SaveFiles {
public:
    bool CreateFolders(const std::filesystem::path& folder, std::string* error) override {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec) return true;
        *error = fmt::format("cannot create {}: {}", folder.string(), ec.message());
        return false;
    }

    bool Exists(const std::filesystem::path& file) override {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0;
    }

    bool ReadAll(const std::filesystem::path& file, std::size_t limit, std::vector<std::uint8_t>* bytes,
                 std::string* error) override {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Failed(error, "cannot open", file);
        struct stat st {};
        // The size is checked before any memory is reserved, so an oversized file costs no
        // allocation.
        if (::fstat(fd, &st) != 0 || static_cast<std::uintmax_t>(st.st_size) > limit) {
            *error = fmt::format("{} is not a save file of a readable size", file.string());
            ::close(fd);
            return false;
        }
        // Earlier contents of the buffer survive a failed open or size check, but not a later read
        // error, which can leave part of the file in it.
        bytes->clear();
        bytes->reserve(static_cast<std::size_t>(st.st_size));
        std::uint8_t chunk[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // The message is built before close, which may change errno.
                Failed(error, "cannot read", file);
                ::close(fd);
                return false;
            }
            if (n == 0) break;
            // The file can grow after fstat, so the limit is checked again per chunk: with a limit
            // of 100, 90 bytes held and 20 more read, the load is refused before the 20 are added.
            if (bytes->size() + static_cast<std::size_t>(n) > limit) {
                *error = fmt::format("{} grew past a readable size", file.string());
                ::close(fd);
                return false;
            }
            bytes->insert(bytes->end(), chunk, chunk + n);
        }
        ::close(fd);
        return true;
    }

    int Create(const std::filesystem::path& file, std::string* error) override {
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) Failed(error, "cannot create", file);
        return fd;
    }

    // One write call may take only part of the data: if 4 of 10 bytes go out, the loop continues
    // with the remaining 6. An empty span succeeds without a call.
    bool Write(int fd, std::span<const std::uint8_t> bytes, std::string* error) override {
        while (!bytes.empty()) {
            ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return Failed(error, "cannot write");
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool Sync(int fd, std::string* error) override { return ::fsync(fd) == 0 || Failed(error, "cannot sync"); }
    bool Close(int fd, std::string* error) override { return ::close(fd) == 0 || Failed(error, "cannot close"); }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) override {
        return ::rename(from.c_str(), to.c_str()) == 0 || Failed(error, "cannot replace", to);
    }

    // A file that does not exist counts as a failure here, since unlink reports it as an error.
    bool Remove(const std::filesystem::path& file, std::string* error) override {
        return ::unlink(file.c_str()) == 0 || Failed(error, "cannot delete", file);
    }

    // Syncing a file does not by itself make its directory entry durable, so a rename may be lost
    // in a power cut until the folder is synced as well.
    bool SyncFolder(const std::filesystem::path& folder, std::string* error) override {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return Failed(error, "cannot open", folder);
        bool ok = ::fsync(fd) == 0 || Failed(error, "cannot sync", folder);
        ::close(fd);
        return ok;
    }
};

}  // namespace

std::unique_ptr<SaveFiles> MakeDiskFiles() { return std::make_unique<DiskFiles>(); }

}  // namespace kav
