#include "engine/services/LocalServices.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace kv {

namespace {

// An id that is safe as a folder name on any file system.
std::string FolderSafe(const std::string& name) {
    std::string id;
    for (unsigned char c : name) id += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? char(c) : '_';
    if (id.find_first_not_of('.') == std::string::npos) id.clear();
    return id;
}

}  // namespace

PlayerAccount LocalPlayerAccount() {
    std::string login, fullName;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        login = found->pw_name ? found->pw_name : "";
        // The first field of the comment is the person's name, when the machine knows it.
        fullName = found->pw_gecos ? found->pw_gecos : "";
        fullName = fullName.substr(0, fullName.find(','));
    }
    if (login.empty())
        if (const char* user = std::getenv("USER")) login = user;
    PlayerAccount account;
    account.id = FolderSafe(login);
    account.displayName = fullName.empty() ? login : fullName;
    return account;
}

}  // namespace kv
