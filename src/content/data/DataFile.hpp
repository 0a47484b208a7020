#pragma once
#include "engine/core/Math.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kav::content {

// One thing wrong in a data file: where it is and why. A problem at load stops the game.
struct DataProblem {
    std::string file;
    int line = 0;  // from 1
    std::string reason;
    std::string ToString() const;
};

// A parsed YAML document: scalars, lists and maps, each knowing the line it came from.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };
    Kind kind = Kind::Null;
    int line = 0;
    std::string scalar;
    std::vector<DataNode> items;                            // a list's items
    std::vector<std::pair<std::string, DataNode>> entries;  // a map's entries, in file order
};

// Reads typed values from a document, writing each bad entry to the problem list with its line.
// Getters return a fallback after a problem so that one pass reports every fault of a file.
class DataReader {
public:
    DataReader(std::string file, std::vector<DataProblem>& problems) : file_(std::move(file)), problems_(problems) {}

    // Null when the file cannot be read or parsed (the problem is recorded).
    std::optional<DataNode> Parse(const std::string& text);
    std::optional<DataNode> ParseFile();

    const DataNode* Find(const DataNode& map, const std::string& key) const;
    const DataNode* Require(const DataNode& map, const std::string& key, DataNode::Kind kind);
    std::string String(const DataNode& map, const std::string& key);
    float Number(const DataNode& map, const std::string& key, float min, float max);
    kv::Color Tone(const DataNode& map, const std::string& key);
    // The same for a value standing alone (a list's item); `what` names it in a problem.
    float NumberValue(const DataNode& value, const std::string& what, float min, float max);
    kv::Color ToneValue(const DataNode& value, const std::string& what);
    // Keys that the map may hold; any other is a problem (catches typos).
    void Only(const DataNode& map, std::initializer_list<const char*> keys);

    void Fail(int line, std::string reason);
    const std::string& file() const { return file_; }
    bool ok() const { return problems_.size() == start_; }

private:
    std::string file_;
    std::vector<DataProblem>& problems_;
    std::size_t start_ = problems_.size();
};

}  // namespace kav::content
