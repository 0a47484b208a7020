/*
 * Parses YAML text into a plain DataNode tree and reads checked values out of it. Convert copies
 * the yaml-cpp nodes once, with their line numbers, so the loaders never touch the library. The
 * getters build on one another: Find looks a key up, Require adds a check of presence and kind,
 * and the typed getters add parsing and ranges. Problems are appended to a list that the caller
 * owns and may share between readers.
 */
#include "content/data/DataFile.hpp"

#include "content/kit/Palette.hpp"

#include <yaml-cpp/yaml.h>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace kav::content {

std::string DataProblem::ToString() const { return file + ":" + std::to_string(line) + ": " + reason; }

namespace {

// Recursion copies the whole tree. The library counts lines from 0, hence the + 1. An empty value
// such as "key:" keeps the default kind Null.
DataNode Convert(const YAML::Node& n) {
    DataNode out;
    out.line = n.Mark().line + 1;
    switch (n.Type()) {
        case YAML::NodeType::Scalar:
            out.kind = DataNode::Kind::Scalar;
            out.scalar = n.Scalar();
            break;
        case YAML::NodeType::Sequence:
            out.kind = DataNode::Kind::List;
            for (const auto& item : n) out.items.push_back(Convert(item));
            break;
        case YAML::NodeType::Map:
            out.kind = DataNode::Kind::Map;
            for (const auto& kv : n) out.entries.emplace_back(kv.first.Scalar(), Convert(kv.second));
            break;
        default:
            break;
    }
    return out;
}

const char* KindName(DataNode::Kind k) {
    switch (k) {
        case DataNode::Kind::Scalar:
            return "a value";
        case DataNode::Kind::List:
            return "a list";
        case DataNode::Kind::Map:
            return "a map";
        default:
            return "nothing";
    }
}

}  // namespace

// Only records the problem and does not throw, so the caller must skip the entry or supply a
// fallback itself.
void DataReader::Fail(int line, std::string reason) { problems_.push_back({file_, line, std::move(reason)}); }

std::optional<DataNode> DataReader::Parse(const std::string& text) {
    try {
        return Convert(YAML::Load(text));
    } catch (const YAML::Exception& e) {
        Fail(e.mark.line + 1, e.msg);
        return std::nullopt;
    }
}

std::optional<DataNode> DataReader::ParseFile() {
    std::ifstream in(file_);
    if (!in) {
        Fail(0, "cannot be read");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

// The result points into the given map and is valid only while that document lives. If a key
// occurs twice, the first entry is returned.
const DataNode* DataReader::Find(const DataNode& map, const std::string& key) const {
    for (const auto& [k, v] : map.entries)
        if (k == key) return &v;
    return nullptr;
}

const DataNode* DataReader::Require(const DataNode& map, const std::string& key, DataNode::Kind kind) {
    const DataNode* n = Find(map, key);
    if (!n) {
        Fail(map.line, "missing '" + key + "'");
        return nullptr;
    }
    if (n->kind != kind) {
        Fail(n->line, "'" + key + "' should be " + KindName(kind) + ", not " + KindName(n->kind));
        return nullptr;
    }
    return n;
}

std::string DataReader::String(const DataNode& map, const std::string& key) {
    const DataNode* n = Require(map, key, DataNode::Kind::Scalar);
    return n ? n->scalar : std::string{};
}

// A missing or wrongly shaped number becomes min, which keeps the fallback inside the allowed
// range.
float DataReader::Number(const DataNode& map, const std::string& key, float min, float max) {
    const DataNode* n = Require(map, key, DataNode::Kind::Scalar);
    return n ? NumberValue(*n, key, min, max) : min;
}

float DataReader::NumberValue(const DataNode& value, const std::string& what, float min, float max) {
    if (value.kind != DataNode::Kind::Scalar) {
        Fail(value.line, "'" + what + "' should be a number");
        return min;
    }
    float v = 0;
    const char* end = value.scalar.data() + value.scalar.size();
    auto [ptr, ec] = std::from_chars(value.scalar.data(), end, v);
    // The whole text must be used up: "12s" stops at the s and is refused. A number too large for
    // a float, such as 1e99, also ends here, through ec.
    if (ec != std::errc{} || ptr != end) {
        Fail(value.line, "'" + what + "' should be a number, not '" + value.scalar + "'");
        return min;
    }
    if (v < min || v > max) {
        Fail(value.line, fmt::format("'{}' is {} but must lie in [{}, {}]", what, v, min, max));
        // With the range [10, 3600], 4000 is reported and returned as 3600.
        return std::clamp(v, min, max);
    }
    return v;
}

kv::Color DataReader::Tone(const DataNode& map, const std::string& key) {
    const DataNode* n = Require(map, key, DataNode::Kind::Scalar);
    return n ? ToneValue(*n, key) : kv::Color::White();
}

kv::Color DataReader::ToneValue(const DataNode& value, const std::string& what) {
    if (value.kind != DataNode::Kind::Scalar) {
        Fail(value.line, "'" + what + "' should be a palette colour");
        return kv::Color::White();
    }
    if (auto t = FindTone(value.scalar)) return Paint(*t);
    Fail(value.line, "'" + value.scalar + "' is not a palette colour");
    return kv::Color::White();
}

// Goes through all entries, so several typos are reported in one pass. The line given is that of
// the value, as the tree keeps none for keys.
void DataReader::Only(const DataNode& map, std::initializer_list<const char*> keys) {
    for (const auto& [k, v] : map.entries) {
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) Fail(v.line, "unknown key '" + k + "'");
    }
}

}  // namespace kav::content
