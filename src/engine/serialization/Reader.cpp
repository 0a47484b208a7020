/*
 * Parses an NRBF byte stream into a Document in one forward pass, then replaces the object ids
 * left in the tree with node pointers. Run drives the pass: each record byte picks a handler, and
 * handlers recurse through ReadNested and ReadElements for values that are records themselves. All
 * of them share the cursor at_, so the order of the read calls is the wire layout and cannot be
 * changed. Nodes, class metadata and libraries are kept by id as they appear, because later
 * records name them by id alone. Input size, nesting depth and memory are checked against Limits
 * along the way, and a failed check unwinds through Malformed to Read.
 */
#include "engine/serialization/Records.hpp"

#include <fmt/format.h>

#include <unordered_map>

namespace kv::nrbf {

using detail::Record;

namespace {

// Thrown inside the reader only, to unwind a malformed stream; Read() turns it into false.
struct Malformed {
    std::string what;
};

// Being noreturn, it can end a function that returns a value, as in the default case of
// ReadRecord.
[[noreturn]] void Fail(std::string what) { throw Malformed{std::move(what)}; }

// Node and ClassInfo pointers are held while the document keeps growing, so the Document must not
// move either of them when more are added.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, Document* doc, const Limits& limits)
        : bytes_(bytes), doc_(*doc), limits_(limits) {
        objects_.reserve(bytes.size() / 32);
    }

    void Run() {
        if (bytes_.size() > limits_.maxBytes) Fail("stream too large");
        if (Byte() != static_cast<std::uint8_t>(Record::SerializedStreamHeader)) Fail("no stream header");
        std::int32_t rootId = Int();
        Int();  // header id
        // The two reads run left to right, major version first, and the second is skipped when the
        // first already fails.
        if (Int() != 1 || Int() != 0) Fail("unknown stream version");
        for (;;) {
            auto record = static_cast<Record>(Byte());
            if (record == Record::MessageEnd) break;
            if (record == Record::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            Value v = ReadRecord(record, 0);
            // Nulls, references, lone primitives and strings make sense only inside an object or
            // an array, so they are refused here.
            if (v.kind != Value::Kind::Node || v.node->kind == Node::Kind::String)
                Fail("a top-level record that is not an object");
        }
        // References may point forwards, to an object whose record comes later, so they can be
        // resolved only after MessageEnd. The same goes for the root id, which the header gives
        // before any object has been read.
        for (std::size_t i = 0; i < doc_.nodeCount(); ++i)
            for (Value& v : doc_.node(i).values)
                if (v.kind == Value::Kind::Reference) v = Value::Of(Resolve(static_cast<std::int32_t>(v.bits)));
        doc_.root = Resolve(rootId);
    }

private:
    // Only ids above zero are ever in objects_, so a reference to a negative id or to zero fails
    // here too.
    Node* Resolve(std::int32_t id) {
        auto it = objects_.find(id);
        if (it == objects_.end()) Fail(fmt::format("reference to missing object {}", id));
        return it->second;
    }

    // Value types carry negative ids and are never referred to, so only the others are kept.
    void Register(std::int32_t id, Node* n) {
        // Zero is refused, a positive id must be new, and a negative one passes without being
        // stored: 7 seen twice fails, -7 seen twice does not.
        if (id == 0 || (id > 0 && !objects_.emplace(id, n).second))
            Fail(fmt::format("bad or repeated object id {}", id));
    }

    // Charges the tree's memory before it is taken.
    void Spend(std::size_t bytes) {
        // spent_ never exceeds maxMemory, so the subtraction cannot wrap, whereas adding bytes to
        // spent_ first could.
        if (bytes > limits_.maxMemory - spent_) Fail("stream too large");
        spent_ += bytes;
    }
    void SpendValues(std::size_t count) {
        // Dividing the limit keeps the product on the next line from overflowing for a huge count.
        if (count > limits_.maxMemory / sizeof(Value)) Fail("stream too large");
        Spend(sizeof(Node) + count * sizeof(Value));
    }

    void ReadLibrary() {
        std::int32_t id = Int();
        std::string name = String();
        if (!libraries_.emplace(id, std::move(name)).second) Fail("repeated library id");
    }

    const std::string& Library(std::int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail(fmt::format("missing library {}", id));
        return it->second;
    }

    // One record in a member's or an element's place, or at the top level.
    Value ReadRecord(Record record, std::size_t depth) {
        // Bounds the recursion and so the native stack. Top-level records have depth 0 and each
        // nested one adds 1, so with a maxDepth of 2 a member of a member is still read and one
        // level further fails.
        if (depth > limits_.maxDepth) Fail("records nested too deep");
        switch (record) {
            case Record::ObjectNull:
                return {};
            case Record::MemberReference: {
                Value v;
                v.kind = Value::Kind::Reference;
                // The id waits in bits, without sign extension, until the last loop of Run casts
                // it back and looks it up.
                v.bits = static_cast<std::uint32_t>(Int());
                return v;
            }
            case Record::MemberPrimitiveTyped: {
                auto type = static_cast<PrimitiveType>(Byte());
                return ReadPrimitive(type);
            }
            case Record::BinaryObjectString: {
                std::int32_t id = Int();
                Spend(sizeof(Node));
                Node* n = doc_.AddString(String());
                Register(id, n);
                return Value::Of(n);
            }
            case Record::ClassWithId:
                return ReadClassWithId(depth);
            case Record::ClassWithMembersAndTypes:
                return ReadClassWithTypes(true, depth);
            case Record::SystemClassWithMembersAndTypes:
                return ReadClassWithTypes(false, depth);
            case Record::BinaryArray:
                return ReadBinaryArray(depth);
            case Record::ArraySinglePrimitive: {
                std::int32_t id = Int();
                std::size_t length = Length();
                auto type = static_cast<PrimitiveType>(Byte());
                std::size_t size = detail::PrimitiveSize(type);
                // Char has size 0 because its length varies, so it has to be let through by name.
                if (size == 0 && type != PrimitiveType::Char) Fail("unknown primitive type");
                // Every element takes at least one byte, so this cheap bound stops a huge length
                // before the array is allocated. It is not exact: ten Int32 values with 12 bytes
                // left pass here and fail in Need at the fourth.
                if (length > Remaining()) Fail("array longer than the stream");
                SpendValues(length);
                Node* n = doc_.AddArray(TypeInfo{BinaryType::Primitive, type, {}, {}}, length);
                Register(id, n);
                for (Value& v : n->values) v = ReadPrimitive(type);
                return Value::Of(n);
            }
            case Record::ArraySingleObject:
            case Record::ArraySingleString: {
                std::int32_t id = Int();
                std::size_t length = Length();
                TypeInfo element{record == Record::ArraySingleString ? BinaryType::String : BinaryType::Object,
                                 PrimitiveType::None,
                                 {},
                                 {}};
                return ReadElements(id, std::move(element), length, depth);
            }
            default:
                // Class records without member types end up here, since their values cannot be
                // parsed without the types. So do null runs, which are accepted only between array
                // elements.
                Fail(fmt::format("unexpected record {}", static_cast<int>(record)));
        }
    }

    // A member's or element's value record, after any library records in front of it.
    Value ReadNested(std::size_t depth) {
        for (;;) {
            auto record = static_cast<Record>(Byte());
            if (record != Record::BinaryLibrary) return ReadRecord(record, depth + 1);
            ReadLibrary();
        }
    }

    Value ReadClassWithTypes(bool hasLibrary, std::size_t depth) {
        std::int32_t id = Int();
        ClassInfo info;
        info.name = String();
        std::size_t count = Length();
        // Each member name takes at least its one length byte, so a larger count cannot be
        // genuine.
        if (count > Remaining()) Fail("more members than the stream holds");
        if (count > limits_.maxMemory / sizeof(TypeInfo)) Fail("stream too large");
        Spend(sizeof(ClassInfo) + count * (sizeof(std::string) + sizeof(TypeInfo)));
        info.memberNames.resize(count);
        info.memberTypes.resize(count);
        for (std::string& name : info.memberNames) name = String();
        for (TypeInfo& t : info.memberTypes) {
            t.binary = static_cast<BinaryType>(Byte());
            if (t.binary > BinaryType::PrimitiveArray) Fail("unknown member type");
        }
        // A second loop is needed because the wire holds all the type bytes first and the details
        // after them. For an Int32 member followed by a String member that is two type bytes, then
        // one byte for the primitive type and nothing for the string.
        for (TypeInfo& t : info.memberTypes) ReadAdditionalInfo(&t);
        if (hasLibrary) info.library = Library(Int());
        const ClassInfo* shared = doc_.AddClassInfo(std::move(info));
        // Stored before the members are read, so that records nested in them can already name this
        // class. The check for repeats is needed besides the one in Register, which keeps no
        // negative ids, while a value type's metadata is filed under one.
        if (!metadata_.emplace(id, shared).second) Fail("repeated class id");
        return ReadMembers(id, shared, depth);
    }

    // Carries no names or types, just its own id and the id of the earlier object whose record
    // held them. All such objects share one ClassInfo.
    Value ReadClassWithId(std::size_t depth) {
        std::int32_t id = Int();
        auto it = metadata_.find(Int());
        if (it == metadata_.end()) Fail("class metadata not seen before");
        return ReadMembers(id, it->second, depth);
    }

    Value ReadMembers(std::int32_t id, const ClassInfo* info, std::size_t depth) {
        // Charged per object, because a short ClassWithId record can call for as many values as
        // its class has members.
        SpendValues(info->memberTypes.size());
        Node* n = doc_.AddClass(info, id < 0);
        Register(id, n);
        for (std::size_t i = 0; i < info->memberTypes.size(); ++i) {
            const TypeInfo& t = info->memberTypes[i];
            // A member declared primitive is stored as bare bytes with no record byte in front.
            // Any other member starts with a record.
            n->values[i] = t.binary == BinaryType::Primitive ? ReadPrimitive(t.primitive) : ReadNested(depth);
        }
        return Value::Of(n);
    }

    Value ReadBinaryArray(std::size_t depth) {
        std::int32_t id = Int();
        std::uint8_t shape = Byte();
        if (shape != 0 && shape != 3) Fail("only single-dimensional arrays are read");
        if (Int() != 1) Fail("only single-dimensional arrays are read");
        std::size_t length = Length();
        // The lower bound is on the wire only for shape 3. For shape 0 the next byte is already
        // the element type, so the read must stay behind the first condition.
        if (shape == 3 && Int() != 0) Fail("only zero-based arrays are read");
        TypeInfo element;
        element.binary = static_cast<BinaryType>(Byte());
        if (element.binary > BinaryType::PrimitiveArray) Fail("unknown element type");
        ReadAdditionalInfo(&element);
        // Primitive elements are packed without record bytes, so ReadElements could not read them.
        if (element.binary == BinaryType::Primitive) {
            if (length > Remaining()) Fail("array longer than the stream");
            SpendValues(length);
            Node* n = doc_.AddArray(element, length);
            Register(id, n);
            for (Value& v : n->values) v = ReadPrimitive(element.primitive);
            return Value::Of(n);
        }
        return ReadElements(id, std::move(element), length, depth);
    }

    // Elements that are records; runs of nulls may stand for many, so the count is charged first.
    Value ReadElements(std::int32_t id, TypeInfo element, std::size_t length, std::size_t depth) {
        SpendValues(length);
        Node* n = doc_.AddArray(std::move(element), length);
        Register(id, n);
        std::size_t i = 0;
        while (i < length) {
            auto record = static_cast<Record>(Byte());
            if (record == Record::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
                std::size_t nulls = record == Record::ObjectNullMultiple256 ? Byte() : Length();
                // i never passes length, so the subtraction cannot wrap. With length 5 and i at 2,
                // a run of 3 fills the array and a run of 4 fails.
                if (nulls == 0 || nulls > length - i) Fail("null run past the array's end");
                // The skipped elements keep the value AddArray gave them.
                i += nulls;
                continue;
            }
            n->values[i++] = ReadRecord(record, depth + 1);
        }
        return Value::Of(n);
    }

    // Reads what follows a type byte: a primitive type, a class name, or a class name and a
    // library id. Other kinds have nothing here, and no byte may be taken for them.
    void ReadAdditionalInfo(TypeInfo* t) {
        switch (t->binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t->primitive = static_cast<PrimitiveType>(Byte());
                if (detail::PrimitiveSize(t->primitive) == 0 && t->primitive != PrimitiveType::Char)
                    Fail("unknown primitive type");
                break;
            case BinaryType::SystemClass:
                t->className = String();
                break;
            case BinaryType::Class:
                t->className = String();
                // The library's record must already have been read, or Library fails.
                t->library = Library(Int());
                break;
            default:
                break;
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        if (type == PrimitiveType::Char) return Value::Primitive(type, Utf8Char());
        std::size_t size = detail::PrimitiveSize(type);
        // MemberPrimitiveTyped passes its type byte on unchecked, so an unknown type is caught
        // here.
        if (size == 0) Fail("unknown primitive type");
        Need(size);
        std::uint64_t bits = 0;
        // Little-endian, and zero-extended whatever the type: the Int16 bytes FE FF give 0xFFFE,
        // not a negative number. Floating-point values stay as their bit pattern. Each byte is
        // widened before the shift, which can reach 56.
        for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += size;
        return Value::Primitive(type, bits);
    }

    std::uint32_t Utf8Char() {
        std::uint8_t lead = Byte();
        if (lead < 0x80) return lead;
        std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // A lead of 0x80 to 0xBF is a continuation byte out of place, and 0xF8 or above starts no
        // character.
        if (extra == 0 || lead >= 0xF8) Fail("bad character");
        // The mask keeps the payload bits of the lead. For E2 82 AC extra is 2 and the mask 0x0F,
        // giving 2, then 0x82, then 0x20AC.
        std::uint32_t cp = lead & (0x3F >> extra);
        for (std::size_t i = 0; i < extra; ++i) {
            std::uint8_t b = Byte();
            if ((b & 0xC0) != 0x80) Fail("bad character");
            cp = (cp << 6) | (b & 0x3F);
        }
        return cp;
    }

    // Every advance of at_ follows a Need for as many bytes, so at_ stays within the size and this
    // cannot wrap.
    std::size_t Remaining() const { return bytes_.size() - at_; }
    void Need(std::size_t n) const {
        if (n > Remaining()) Fail("stream ends early");
    }

    std::uint8_t Byte() {
        Need(1);
        return bytes_[at_++];
    }

    std::int32_t Int() {
        Need(4);
        // The top byte is widened to unsigned first, as shifting it by 24 in an int could
        // overflow. FF FF FF FF comes out as -1.
        std::uint32_t v =
            bytes_[at_] | (bytes_[at_ + 1] << 8) | (bytes_[at_ + 2] << 16) | (std::uint32_t{bytes_[at_ + 3]} << 24);
        at_ += 4;
        return static_cast<std::int32_t>(v);
    }

    std::size_t Length() {
        std::int32_t n = Int();
        if (n < 0) Fail("negative length");
        return static_cast<std::size_t>(n);
    }

    // The length comes in 7-bit groups, lowest first, with the high bit marking that more follow:
    // AC 02 is 44 + 2 * 128 = 300. Five bytes are the most allowed.
    std::string String() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("bad string length");
            std::uint8_t b = Byte();
            length |= std::uint32_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) break;
        }
        // Both checks come before the copy, so a false length allocates nothing.
        Need(length);
        Spend(length);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return s;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    Document& doc_;
    const Limits& limits_;
    std::size_t spent_ = 0;
    std::unordered_map<std::int32_t, Node*> objects_;
    // Keyed by the id of the object whose record brought the class, which is negative for a value
    // type.
    std::unordered_map<std::int32_t, const ClassInfo*> metadata_;
    std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace

// Builds into a local document, so *out never holds a half-read tree: it is replaced on success
// and emptied on malformed input. *error is written only on failure. Just Malformed is caught;
// anything else, such as std::bad_alloc, passes through to the caller.
bool Read(std::span<const std::uint8_t> bytes, Document* out, std::string* error, const Limits& limits) {
    Document doc;
    try {
        Reader(bytes, &doc, limits).Run();
    } catch (const Malformed& m) {
        *error = m.what;
        *out = Document();
        return false;
    }
    *out = std::move(doc);
    return true;
}

}  // namespace kv::nrbf
