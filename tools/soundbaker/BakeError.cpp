/*
 * Reads typed values out of one YAML map and turns a fault into a BakeError that carries its line.
 * The reading methods record the keys they are asked for in read_, and RejectUnknown checks the
 * map against that set, so it has to run after the last read. Has records nothing, so a key that
 * is only tested with it still counts as unknown.
 */
#include "BakeError.hpp"

#include <fmt/format.h>

namespace kv::bake {

Fields::Fields(const YAML::Node& node, const std::string& file) : node_(node), file_(file) {
    if (!node_.IsMap()) Fail("expected a map of fields");
}

bool Fields::Has(const std::string& key) const { return static_cast<bool>(node_[key]); }

double Fields::Parse(const std::string& key, double lo, double hi) {
    read_.insert(key);
    YAML::Node v = node_[key];
    double x = 0;
    try {
        x = v.as<double>();
    } catch (const YAML::Exception&) {
        FailAt(v, fmt::format("'{}' must be a number", key));
    }
    // Both limits are themselves allowed. A fallback given to Number does not pass through here,
    // so it is not held to the range.
    if (x < lo || x > hi) FailAt(v, fmt::format("'{}' is {}, outside {} to {}", key, x, lo, hi));
    return x;
}

double Fields::Number(const std::string& key, double fallback, double lo, double hi) {
    read_.insert(key);
    return Has(key) ? Parse(key, lo, hi) : fallback;
}

double Fields::Number(const std::string& key, double lo, double hi) {
    if (!Has(key)) Fail(fmt::format("missing '{}'", key));
    return Parse(key, lo, hi);
}

bool Fields::Flag(const std::string& key, bool fallback) {
    read_.insert(key);
    if (!Has(key)) return fallback;
    try {
        return node_[key].as<bool>();
    } catch (const YAML::Exception&) {
        FailAt(node_[key], fmt::format("'{}' must be true or false", key));
    }
}

std::string Fields::Text(const std::string& key, const std::string& fallback) {
    read_.insert(key);
    if (!Has(key)) return fallback;
    // Refuses a list or map here, while the key can still be named in the message.
    if (!node_[key].IsScalar()) FailAt(node_[key], fmt::format("'{}' must be text", key));
    return node_[key].as<std::string>();
}

YAML::Node Fields::Node(const std::string& key) {
    read_.insert(key);
    return node_[key];
}

void Fields::RejectUnknown() const {
    for (const auto& entry : node_) {
        auto key = entry.first.as<std::string>();
        // Points at the key and not its value, so the line is the one with the misspelling.
        if (!read_.count(key)) FailAt(entry.first, fmt::format("unknown field '{}'", key));
    }
}

}  // namespace kv::bake
