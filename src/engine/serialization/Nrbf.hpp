#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The binary object stream of the save files: a typed tree of classes, arrays and strings, read
// with every size checked against the input and written record for record as the standard
// formatter writes it.
namespace kv::nrbf {

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// What a member or an array element holds, as its class or array record declares it.
struct TypeInfo {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the name of its library
    bool operator==(const TypeInfo&) const = default;
};

// One class's metadata, shared by all its objects.
struct ClassInfo {
    std::string name;
    std::string library;  // empty for a system class
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;
    int Find(std::string_view member) const;  // -1 when absent
};

struct Node;

// A member or an array element: null, a primitive, or a string, class or array node.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Node, Reference };  // Reference: while reading
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    std::uint64_t bits = 0;  // the primitive's little-endian payload, or the id a Reference names
    Node* node = nullptr;

    static Value Bool(bool b) { return Primitive(PrimitiveType::Boolean, b ? 1 : 0); }
    static Value Int32(std::int32_t v) { return Primitive(PrimitiveType::Int32, static_cast<std::uint32_t>(v)); }
    static Value Single(float v);
    static Value Primitive(PrimitiveType type, std::uint64_t payload);
    static Value Of(Node* n);

    bool isNull() const { return kind == Kind::Null; }
    bool Is(PrimitiveType type) const { return kind == Kind::Primitive && primitive == type; }
    bool AsBool() const { return bits != 0; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    float AsSingle() const;
};

struct Node {
    enum class Kind : std::uint8_t { String, Class, Array };
    Kind kind = Kind::String;
    std::uint32_t index = 0;            // its place in the document
    std::string text;                   // String
    const ClassInfo* info = nullptr;    // Class
    bool valueType = false;             // Class: written inline under a negative id (structs, enums)
    const TypeInfo* element = nullptr;  // Array: the type of its elements
    std::span<Value> values;            // Class: the members in info's order; Array: the elements

    void Set(std::initializer_list<Value> all);  // all the members or elements at once

    const Value* Member(std::string_view name) const;  // nullptr when the class lacks it
};

// Owns the nodes of one stream; nodes point at each other and at the document's class infos.
class Document {
public:
    Document() = default;
    Document(Document&&) = default;
    Document& operator=(Document&&) = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const ClassInfo* AddClassInfo(ClassInfo info);
    Node* AddString(std::string text);
    Node* AddClass(const ClassInfo* info, bool valueType = false);  // members start null
    Node* AddArray(TypeInfo element, std::size_t length);           // elements start null

    Node* root = nullptr;
    std::size_t nodeCount() const { return nodeCount_; }
    Node& node(std::size_t i) { return nodeBlocks_[i / kBlock][i % kBlock]; }
    const Node& node(std::size_t i) const { return nodeBlocks_[i / kBlock][i % kBlock]; }

private:
    // Nodes and values live in blocks, so that none moves while the document grows.
    static constexpr std::size_t kBlock = 256, kValueBlock = 1024;
    Node* Add(Node::Kind kind);
    std::span<Value> Values(std::size_t count);
    std::vector<std::unique_ptr<Node[]>> nodeBlocks_;
    std::size_t nodeCount_ = 0;
    std::vector<std::unique_ptr<Value[]>> valueBlocks_;
    Value* nextValue_ = nullptr;
    std::size_t valuesLeft_ = 0;
    std::deque<ClassInfo> classes_;
    std::deque<TypeInfo> elementTypes_;
};

// What a reader will take from one stream before it calls the stream unreadable.
struct Limits {
    std::size_t maxDepth = 64;          // records nested inline
    std::size_t maxMemory = 32u << 20;  // bytes of the tree: nodes, values, names and strings
    std::size_t maxBytes = 64u << 20;   // the stream itself
};

// Parses a whole stream. On failure returns false with one line in *error and leaves *out empty:
// every length, count, depth and reference is checked, so no input crashes, hangs or allocates
// beyond the limits.
bool Read(std::span<const std::uint8_t> bytes, Document* out, std::string* error, const Limits& limits = {});

// The stream of doc from its root class: object ids, inline value types, shared strings, reused
// class metadata, null runs and the order of deferred objects follow the standard formatter.
std::vector<std::uint8_t> Write(const Document& doc);

}  // namespace kv::nrbf
