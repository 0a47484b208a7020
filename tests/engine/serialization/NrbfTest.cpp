#include "engine/serialization/Nrbf.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

using namespace kv::nrbf;

namespace {

std::vector<std::uint8_t> Sample() {
    std::ifstream in(KV_FIXTURES "/save/sample.savSn", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Little builders for hand-made streams.
struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& U8(int v) {
        b.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Bytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& Str(std::string_view s) {
        U8(static_cast<int>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    // A system class "C" with one member "m" of kind Object.
    Bytes& ObjectClass(std::int32_t id) { return U8(4).I32(id).Str("C").I32(1).Str("m").U8(2); }
};

bool Refused(const std::vector<std::uint8_t>& bytes) {
    Document doc;
    std::string error;
    bool ok = Read(bytes, &doc, &error);
    return !ok && !error.empty() && doc.root == nullptr;
}

}  // namespace

// The reader keeps the graph's sharing and the writer re-derives every id, inline value type,
// shared string, reused metadata record and null run: the formatter's file comes back byte for byte.
TEST(Nrbf, SampleReadsAndWritesBackByteForByte) {
    std::vector<std::uint8_t> sample = Sample();
    ASSERT_FALSE(sample.empty());
    Document doc;
    std::string error;
    ASSERT_TRUE(Read(sample, &doc, &error)) << error;
    ASSERT_NE(doc.root, nullptr);
    EXPECT_EQ(doc.root->info->name, "PlayerSaveData");
    // The empty lists share the list type's one empty array, a forward reference in the file.
    const Node* updates = doc.root->Member("ListUpdates")->node;
    const Node* paintCans = doc.root->Member("ListPaintCans")->node;
    EXPECT_EQ(updates->Member("_items")->node, paintCans->Member("_items")->node);
    EXPECT_TRUE(doc.root->Member("LanguageUsed")->node->valueType);
    EXPECT_EQ(Write(doc), sample);
}

TEST(Nrbf, MalformedStreamsAreRefusedQuickly) {
    auto start = std::chrono::steady_clock::now();
    std::vector<std::uint8_t> sample = Sample();
    for (std::size_t n = 0; n < sample.size(); ++n)
        ASSERT_TRUE(Refused({sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(n)})) << "prefix " << n;

    const std::int32_t kHuge = 0x7FFFFFFF;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes deep;
    deep.Header();
    for (int i = 1; i <= 100000; ++i) deep.U8(16).I32(i).I32(1);  // arrays nested inline
    Case cases[] = {
        {"a huge null run", Bytes().Header().U8(16).I32(1).I32(kHuge).U8(14).I32(kHuge).U8(11)},
        {"a huge primitive array", Bytes().Header().U8(15).I32(1).I32(kHuge).U8(8).U8(11)},
        {"a huge string", Bytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).U8(11)},
        {"a string length of six groups",
         Bytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(1)},
        {"a huge member count", Bytes().Header().U8(4).I32(1).Str("C").I32(kHuge).U8(11)},
        {"a negative length", Bytes().Header().U8(17).I32(1).I32(-1).U8(11)},
        {"a null run past the end", Bytes().Header().U8(17).I32(1).I32(2).U8(13).U8(3).U8(11)},
        {"a reference to nothing", Bytes().Header().ObjectClass(1).U8(9).I32(7).U8(11)},
        {"a missing root", Bytes().Header(5).ObjectClass(1).U8(10).U8(11)},
        {"a repeated id", Bytes().Header().ObjectClass(1).U8(10).U8(6).I32(1).Str("x").U8(11)},
        {"metadata never seen", Bytes().Header().U8(1).I32(1).I32(9).U8(11)},
        {"a library never seen", Bytes().Header().U8(5).I32(1).Str("C").I32(0).I32(3).U8(11)},
        {"an unknown member type", Bytes().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(9).U8(11)},
        {"an unknown primitive", Bytes().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(0).U8(4).U8(11)},
        {"a method call", Bytes().Header().U8(21).U8(11)},
        {"a two-dimensional array", Bytes().Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(1).U8(11)},
        {"a null at the top", Bytes().Header().U8(10).U8(11)},
        {"records nested too deep", deep},
    };
    for (const Case& c : cases) EXPECT_TRUE(Refused(c.bytes.b)) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));  // a hang, not a slow machine
}

// Every byte of the sample in turn made 0xFF or 0x00: the reader may accept or refuse, never crash.
TEST(Nrbf, DamagedSampleNeverCrashes) {
    std::vector<std::uint8_t> sample = Sample();
    for (std::uint8_t fill : {0x00, 0xFF})
        for (std::size_t i = 0; i < sample.size(); ++i) {
            std::vector<std::uint8_t> damaged = sample;
            damaged[i] = fill;
            Document doc;
            std::string error;
            bool ok = Read(damaged, &doc, &error);
            EXPECT_EQ(ok, doc.root != nullptr);
        }
}

// A graph may refer to itself; the reader resolves the cycle without following it.
TEST(Nrbf, CyclesResolveToTheSameNode) {
    Bytes b;
    b.Header().ObjectClass(1).U8(9).I32(1).U8(11);
    Document doc;
    std::string error;
    ASSERT_TRUE(Read(b.b, &doc, &error)) << error;
    EXPECT_EQ(doc.root->values[0].node, doc.root);
}
