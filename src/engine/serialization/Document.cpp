/*
 * Builds the tree in memory: Document hands out nodes and runs of values from blocks it owns, and
 * Value packs a primitive into 64 bits or points at a node. Pointers and spans stay valid as the
 * document grows.
 */
#include "engine/serialization/Nrbf.hpp"

#include <algorithm>
#include <bit>
#include <cassert>

namespace kv::nrbf {

Value Value::Single(float v) { return Primitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)); }

Value Value::Primitive(PrimitiveType type, std::uint64_t payload) {
    Value v;
    v.kind = Kind::Primitive;
    v.primitive = type;
    v.bits = payload;
    return v;
}

Value Value::Of(Node* n) {
    Value v;
    // A null pointer becomes a Null value, so a Node value made here has a node to follow.
    if (n == nullptr) return v;
    v.kind = Kind::Node;
    v.node = n;
    return v;
}

float Value::AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }

int ClassInfo::Find(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

const Value* Node::Member(std::string_view name) const {
    if (kind != Kind::Class || info == nullptr) return nullptr;
    int i = info->Find(name);
    return i < 0 ? nullptr : &values[static_cast<std::size_t>(i)];
}

// Adding at the end of a deque moves no element, so the pointers nodes hold stay good.
const ClassInfo* Document::AddClassInfo(ClassInfo info) { return &classes_.emplace_back(std::move(info)); }

void Node::Set(std::initializer_list<Value> all) {
    assert(all.size() == values.size());
    std::copy(all.begin(), all.end(), values.begin());
}

Node* Document::Add(Node::Kind kind) {
    // Node 256 finds one full block, adds a second and takes its slot 0.
    if (nodeCount_ == nodeBlocks_.size() * kBlock) nodeBlocks_.push_back(std::make_unique<Node[]>(kBlock));
    Node& n = node(nodeCount_);
    n.kind = kind;
    n.index = static_cast<std::uint32_t>(nodeCount_++);
    return &n;
}

std::span<Value> Document::Values(std::size_t count) {
    if (count == 0) return {};
    // Runs above 128 values get a block of their own and leave the current one untouched.
    if (count > kValueBlock / 8) return {valueBlocks_.emplace_back(std::make_unique<Value[]>(count)).get(), count};
    // With 100 left, a run of 120 starts a new block, leaving 904; the old 100 stay unused.
    if (count > valuesLeft_) {
        nextValue_ = valueBlocks_.emplace_back(std::make_unique<Value[]>(kValueBlock)).get();
        valuesLeft_ = kValueBlock;
    }
    std::span<Value> run(nextValue_, count);
    nextValue_ += count;
    valuesLeft_ -= count;
    return run;
}

Node* Document::AddString(std::string text) {
    Node* n = Add(Node::Kind::String);
    n->text = std::move(text);
    return n;
}

Node* Document::AddClass(const ClassInfo* info, bool valueType) {
    Node* n = Add(Node::Kind::Class);
    n->info = info;
    n->valueType = valueType;
    // Sized from the member names, so a position found by ClassInfo::Find indexes the values
    // directly.
    n->values = Values(info->memberNames.size());
    return n;
}

Node* Document::AddArray(TypeInfo element, std::size_t length) {
    Node* n = Add(Node::Kind::Array);
    n->element = &elementTypes_.emplace_back(std::move(element));
    n->values = Values(length);
    return n;
}

}  // namespace kv::nrbf
