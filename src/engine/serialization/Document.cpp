#include "engine/serialization/Nrbf.hpp"

#include <bit>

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

const ClassInfo* Document::AddClassInfo(ClassInfo info) { return &classes_.emplace_back(std::move(info)); }

Node* Document::Add(Node::Kind kind) {
    Node& n = nodes_.emplace_back();
    n.kind = kind;
    n.index = static_cast<std::uint32_t>(nodes_.size() - 1);
    return &n;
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
    n->values.resize(info->memberNames.size());
    return n;
}

Node* Document::AddArray(TypeInfo element, std::size_t length) {
    Node* n = Add(Node::Kind::Array);
    n->element = std::move(element);
    n->values.resize(length);
    return n;
}

}  // namespace kv::nrbf
