#pragma once
#include <yaml-cpp/yaml.h>

#include <set>
#include <stdexcept>
#include <string>

namespace kv::bake {

// A fault in a recipe, told as "file:line: reason" so the build points at it.
struct BakeError : std::runtime_error {
    BakeError(const std::string& file, int line, const std::string& reason)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

// Reads one YAML map, naming the file and line of anything missing, misspelt or out of range.
class Fields {
public:
    Fields(const YAML::Node& node, const std::string& file);

    int line() const { return node_.Mark().line + 1; }
    [[noreturn]] void Fail(const std::string& reason) const { throw BakeError(file_, line(), reason); }
    [[noreturn]] void FailAt(const YAML::Node& at, const std::string& reason) const {
        throw BakeError(file_, at.Mark().line + 1, reason);
    }

    bool Has(const std::string& key) const;
    double Number(const std::string& key, double fallback, double lo, double hi);
    double Number(const std::string& key, double lo, double hi);  // required
    bool Flag(const std::string& key, bool fallback);
    std::string Text(const std::string& key, const std::string& fallback);
    YAML::Node Node(const std::string& key);  // null when absent
    const std::string& file() const { return file_; }
    // Fails on a key that no Number, Flag, Text or Node asked for.
    void RejectUnknown() const;

private:
    double Parse(const std::string& key, double lo, double hi);
    YAML::Node node_;
    std::string file_;
    std::set<std::string> read_;
};

}  // namespace kv::bake
