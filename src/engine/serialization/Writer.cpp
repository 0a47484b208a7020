/*
 * Serializes a Document to NRBF bytes, breadth first from its root. Run takes objects off a queue
 * and writes each one's record; Member writes a reference to a class object or array and queues it
 * when it is new, while strings and value types are written in place. All ids come from one
 * counter, so the order of look-ups and library records decides the numbers in the output, and
 * moving a call changes the bytes. A library's record has to be out before the record that names
 * it begins.
 */
#include "engine/serialization/Records.hpp"

#include <cassert>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace kv::nrbf {

using detail::Record;

namespace {

// Follows the standard formatter's id counter: every look-up of an object moves it on, except a
// repeat look-up of the object just looked up; a new object takes the counter's value, a value
// type its negative, and a library the next id too.
class Writer {
public:
    // nodeIds_ is indexed by Node::index, and 0 there means that the node has no id yet.
    explicit Writer(const Document& doc) : doc_(doc), nodeIds_(doc.nodeCount(), 0) {
        out_.reserve(doc.nodeCount() * 24 + 4096);
        stringIds_.reserve(doc.nodeCount());
    }

    std::vector<std::uint8_t> Run() {
        assert(doc_.root != nullptr && doc_.root->kind == Node::Kind::Class);
        // The first look-up, so the root gets id 1. The header needs the id before any object is
        // written.
        std::int32_t rootId = LookUp(doc_.root, nullptr);
        Byte(Record::SerializedStreamHeader);
        Int(rootId);
        Int(-1);
        Int(1);
        Int(0);
        queue_.push_back(doc_.root);
        // A node is queued only by the look-up that gives it its id, so each body is written once
        // and cycles come to an end.
        while (!queue_.empty()) {
            const Node* n = queue_.front();
            queue_.pop_front();
            if (n->kind == Node::Kind::Class)
                WriteClass(*n, nodeIds_[n->index]);
            else
                WriteArray(*n, nodeIds_[n->index]);
        }
        Byte(Record::MessageEnd);
        // out_ is a member, so without the move it would be copied. It leaves the writer spent:
        // Run is for one call.
        return std::move(out_);
    }

private:
    // Returns the node's id; *isNew tells whether this look-up gave it one.
    std::int32_t LookUp(const Node* n, bool* isNew) {
        bool fresh = false;
        std::int32_t id;
        // With the counter at 2, looking up A, A, B, A gives 2, 2, 3, 2 and leaves the counter at
        // 5, so the next new object is 5 and id 4 is never used. Such gaps are part of the
        // numbering.
        if (n == previousNode_) {
            id = nodeIds_[n->index];
        } else {
            std::int32_t& slot = nodeIds_[n->index];
            fresh = slot == 0;
            if (fresh) slot = counter_;
            id = slot;
            ++counter_;
            previousNode_ = n;
            // Nodes and strings share one notion of the last object looked up, so a node in
            // between makes the next look-up of the same string count again.
            previousString_ = nullptr;
        }
        if (isNew != nullptr) *isNew = fresh;
        return id;
    }

    // Strings are one object per distinct text, as literals are.
    std::int32_t LookUpString(const std::string& text, bool* isNew) {
        // Compares the text and not the address, because two string nodes with equal text are one
        // object on the wire.
        if (previousString_ != nullptr && *previousString_ == text) {
            *isNew = false;
            return previousStringId_;
        }
        // The key is a view into the document's own text, so the document must stay unchanged
        // while the writer runs. For a known text the stored id is kept, yet the counter still
        // moves.
        auto [it, fresh] = stringIds_.try_emplace(std::string_view(text), counter_);
        ++counter_;
        *isNew = fresh;
        previousString_ = &text;
        previousStringId_ = it->second;
        previousNode_ = nullptr;
        return it->second;
    }

    // Writes the library's record on first use, so it must not be called halfway through another
    // record. A known name neither writes anything nor touches the counter or the last look-up.
    std::int32_t Library(const std::string& name) {
        auto it = libraryIds_.find(name);
        if (it != libraryIds_.end()) return it->second;
        std::int32_t id = counter_++;
        previousNode_ = nullptr;
        previousString_ = nullptr;
        libraryIds_.emplace(name, id);
        Byte(Record::BinaryLibrary);
        Int(id);
        String(name);
        return id;
    }

    void WriteClass(const Node& n, std::int32_t id) {
        const ClassInfo& info = *n.info;
        // Classes are told apart by the address of their ClassInfo, not by name; two equal infos
        // would each be written in full.
        auto meta = metadataIds_.find(&info);
        if (meta != metadataIds_.end()) {
            Byte(Record::ClassWithId);
            Int(id);
            Int(meta->second);
        } else {
            // Later objects of the class name this id, which is negative when the first one was a
            // value type.
            metadataIds_.emplace(&info, id);
            std::int32_t library = info.library.empty() ? 0 : Library(info.library);
            // Writes the members' libraries ahead of the class record, because AdditionalInfo
            // needs their ids once the record is under way.
            for (const TypeInfo& t : info.memberTypes)
                if (t.binary == BinaryType::Class) Library(t.library);
            Byte(library != 0 ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
            Int(id);
            String(info.name);
            Int(static_cast<std::int32_t>(info.memberNames.size()));
            for (const std::string& m : info.memberNames) String(m);
            for (const TypeInfo& t : info.memberTypes) out_.push_back(static_cast<std::uint8_t>(t.binary));
            for (const TypeInfo& t : info.memberTypes) AdditionalInfo(t);
            // The library id goes last, after all the member details, and only the record kind
            // with a library has it.
            if (library != 0) Int(library);
        }
        for (std::size_t i = 0; i < n.values.size(); ++i) {
            // A declared primitive needs no record byte or type, as the class metadata gives the
            // type. This relies on values and memberTypes matching in number and order.
            if (info.memberTypes[i].binary == BinaryType::Primitive)
                Primitive(n.values[i]);
            else
                Member(n.values[i]);
        }
    }

    void WriteArray(const Node& n, std::int32_t id) {
        auto length = static_cast<std::int32_t>(n.values.size());
        switch (n.element->binary) {
            case BinaryType::Primitive:
                Byte(Record::ArraySinglePrimitive);
                Int(id);
                Int(length);
                out_.push_back(static_cast<std::uint8_t>(n.element->primitive));
                for (const Value& v : n.values) Primitive(v);
                return;
            // String and Object arrays have records of their own that imply the element type.
            // Other non-primitive elements need the general BinaryArray, which spells it out.
            case BinaryType::String:
                Byte(Record::ArraySingleString);
                break;
            case BinaryType::Object:
                Byte(Record::ArraySingleObject);
                break;
            default: {
                // Has to come before the record byte below, for the id that AdditionalInfo looks
                // up.
                if (n.element->binary == BinaryType::Class) Library(n.element->library);
                Byte(Record::BinaryArray);
                Int(id);
                out_.push_back(0);  // single-dimensional, zero-based
                Int(1);
                Int(length);
                out_.push_back(static_cast<std::uint8_t>(n.element->binary));
                AdditionalInfo(*n.element);
                Elements(n);
                return;
            }
        }
        Int(id);
        Int(length);
        Elements(n);
    }

    // Nulls are held back and written as one run before the next element that is not null. Three
    // nulls, x and a null become a run of 3, x and a single ObjectNull; the last call covers nulls
    // at the end.
    void Elements(const Node& n) {
        std::int32_t nulls = 0;
        for (const Value& v : n.values) {
            if (v.isNull()) {
                ++nulls;
                continue;
            }
            Nulls(nulls);
            nulls = 0;
            Member(v);
        }
        Nulls(nulls);
    }

    // Picks the shortest form: one byte for a single null, two for 2 to 255, five from 256 up. A
    // count of 256 would no longer fit the one-byte field.
    void Nulls(std::int32_t count) {
        if (count == 0) return;
        if (count == 1) {
            Byte(Record::ObjectNull);
        } else if (count < 256) {
            Byte(Record::ObjectNullMultiple256);
            out_.push_back(static_cast<std::uint8_t>(count));
        } else {
            Byte(Record::ObjectNullMultiple);
            Int(count);
        }
    }

    void Member(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
            case Value::Kind::Reference:
                // A Reference is written as null too. A document that Read filled holds none,
                // since the reader resolves them all.
                Byte(Record::ObjectNull);
                return;
            case Value::Kind::Primitive:
                // A primitive in a slot not declared primitive must bring its own type byte.
                Byte(Record::MemberPrimitiveTyped);
                out_.push_back(static_cast<std::uint8_t>(v.primitive));
                Primitive(v);
                return;
            case Value::Kind::Node:
                break;
        }
        const Node& n = *v.node;
        bool isNew = false;
        if (n.kind == Node::Kind::String) {
            // The first use of a text writes the string in place, and later uses refer to it by
            // id.
            std::int32_t id = LookUpString(n.text, &isNew);
            if (isNew) {
                Byte(Record::BinaryObjectString);
                Int(id);
                String(n.text);
            } else {
                Byte(Record::MemberReference);
                Int(id);
            }
            return;
        }
        if (n.kind == Node::Kind::Class && n.valueType) {
            // Value types have no identity, so each use is written out in full under a fresh id
            // and never queued. With the counter at 7 the id is -7 and the counter moves to 8.
            WriteClass(n, -counter_++);
            return;
        }
        std::int32_t id = LookUp(&n, &isNew);
        // Only the reference is written now. The body follows when Run reaches the node, so
        // references to class objects and arrays often point forwards.
        if (isNew) queue_.push_back(&n);
        Byte(Record::MemberReference);
        Int(id);
    }

    void AdditionalInfo(const TypeInfo& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.push_back(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                String(t.className);
                break;
            case BinaryType::Class:
                String(t.className);
                // at() throws std::out_of_range for an unknown library, so callers must have
                // passed it to Library first.
                Int(libraryIds_.at(t.library));
                break;
            default:
                break;
        }
    }

    // A Char holds a code point and is written as UTF-8: 0x20AC becomes E2 82 AC. Other types
    // write the low bytes of bits, lowest first, so an Int16 of 0xFFFE gives FE FF.
    void Primitive(const Value& v) {
        if (v.primitive == PrimitiveType::Char) {
            auto cp = static_cast<std::uint32_t>(v.bits);
            if (cp < 0x80) {
                out_.push_back(static_cast<std::uint8_t>(cp));
            } else if (cp < 0x800) {
                out_.push_back(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
                out_.push_back(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
            } else if (cp < 0x10000) {
                out_.push_back(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
                out_.push_back(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
                out_.push_back(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
            } else {
                out_.push_back(static_cast<std::uint8_t>(0xF0 | (cp >> 18)));
                out_.push_back(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
                out_.push_back(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
                out_.push_back(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
            }
            return;
        }
        std::uint8_t b[8];
        for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(v.bits >> (8 * i));
        // Only as many bytes as the type has on the wire are kept out of the eight.
        out_.insert(out_.end(), b, b + detail::PrimitiveSize(v.primitive));
    }

    void Byte(Record r) { out_.push_back(static_cast<std::uint8_t>(r)); }

    void Int(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }

    // Length-prefixed UTF-8, the length in 7-bit groups.
    void String(std::string_view s) {
        std::size_t n = s.size();
        // Runs at least once, so an empty string still writes its single zero length byte. A
        // length of 300 is written as AC 02.
        do {
            auto b = static_cast<std::uint8_t>(n & 0x7F);
            n >>= 7;
            out_.push_back(n != 0 ? (b | 0x80) : b);
        } while (n != 0);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    const Document& doc_;
    std::vector<std::uint8_t> out_;
    std::vector<std::int32_t> nodeIds_;
    std::unordered_map<std::string_view, std::int32_t> stringIds_;
    std::unordered_map<std::string, std::int32_t> libraryIds_;
    std::unordered_map<const ClassInfo*, std::int32_t> metadataIds_;
    // Nodes that have an id and may already be referred to, but whose record is still to be
    // written.
    std::deque<const Node*> queue_;
    // Starts at 1 because 0 means no id in nodeIds_, and the reader refuses it as an object id.
    std::int32_t counter_ = 1;
    // At most one of previousNode_ and previousString_ is set at a time; after a new library
    // neither is.
    const Node* previousNode_ = nullptr;
    const std::string* previousString_ = nullptr;
    std::int32_t previousStringId_ = 0;
};

}  // namespace

std::vector<std::uint8_t> Write(const Document& doc) { return Writer(doc).Run(); }

}  // namespace kv::nrbf
