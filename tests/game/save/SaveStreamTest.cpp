/*
 * Tests the reader and writer of the save stream in both directions, and the shapes the reader
 * refuses. The fixtures hold one record twice, as the formatter's binary file and as JSON, so that
 * either form can be checked against the other. For shapes the fixtures do not have, Members
 * builds an object graph by hand, and FromDoc writes it to bytes and reads them back as a save.
 */
#include "engine/serialization/Nrbf.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/SaveStream.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

using namespace kav;
namespace nrbf = kv::nrbf;

namespace {

std::string Fixture(const char* name) {
    std::ifstream in(std::string(KV_FIXTURES "/save/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> SampleBytes() {
    std::string s = Fixture("sample.savSn");
    return {s.begin(), s.end()};
}

PlayerSaveData SampleRecord() {
    std::string error;
    std::optional<PlayerSaveData> r = SaveFromJson(Fixture("sample.json"), &error);
    EXPECT_TRUE(r) << error;
    return r.value_or(PlayerSaveData{});
}

std::optional<PlayerSaveData> FromDoc(const nrbf::Document& doc) {
    std::string error;
    return SaveFromBytes(nrbf::Write(doc), &error);
}

// A hand-made record: PlayerSaveData with the given members, each of one type.
struct Members {
    // Owns the nodes that the values point to, so the strings, arrays and classes given to a
    // member have to be added to this same document.
    nrbf::Document doc;
    nrbf::ClassInfo info{"Game.PlayerSaveData", "Other, Version=1.0", {}, {}};
    std::vector<nrbf::Value> values;
    void Add(std::string name, nrbf::TypeInfo type, nrbf::Value v) {
        info.memberNames.push_back(std::move(name));
        info.memberTypes.push_back(std::move(type));
        values.push_back(v);
    }
    // Comes after the last Add: the class is made from info as it stands here, and the copy needs
    // a slot in the root for every value. The reference points into this Members and must not
    // outlive it.
    nrbf::Document& Finish() {
        doc.root = doc.AddClass(doc.AddClassInfo(info));
        std::copy(values.begin(), values.end(), doc.root->values.begin());
        return doc;
    }
};

const nrbf::TypeInfo kFloat{nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Single, {}, {}};
const nrbf::TypeInfo kObject{};

}  // namespace

TEST(SaveStream, SampleFileReadsToTheSampleRecord) {
    std::string error;
    std::optional<PlayerSaveData> fromFile = SaveFromBytes(SampleBytes(), &error);
    ASSERT_TRUE(fromFile) << error;
    PlayerSaveData expected = SampleRecord();
    EXPECT_EQ(*fromFile, expected);
    EXPECT_EQ(fromFile->KaveloHandObjects.size(), 8u);
    EXPECT_FALSE(fromFile->KaveloHandObjects[0].has_value());
    EXPECT_EQ(fromFile->ListSavedWallPaintData[0].appliedPaintID, std::nullopt);
    // The cloud form of the record is the sample's JSON, member for member.
    EXPECT_EQ(nlohmann::json::parse(SaveToJson(*fromFile)), nlohmann::json::parse(Fixture("sample.json")));
}

// Our bytes for the sample record are the formatter's file, but for the lists' change counters,
// which the record does not keep: ours count one change per item.
TEST(SaveStream, OurBytesAreTheFormattersForTheSameRecord) {
    std::vector<std::uint8_t> sample = SampleBytes();
    nrbf::Document doc;
    std::string error;
    ASSERT_TRUE(nrbf::Read(sample, &doc, &error)) << error;
    // Sets each change counter to its list's size, so a list of 3 items gets _version 3, as in our
    // bytes. The test on Member makes the index from Find valid; a class with _version must have
    // _size too, since that pointer is dereferenced.
    for (std::size_t i = 0; i < doc.nodeCount(); ++i)
        if (nrbf::Node& n = doc.node(i); (n.kind == nrbf::Node::Kind::Class && n.Member("_version") != nullptr))
            n.values[static_cast<std::size_t>(n.info->Find("_version"))] = *n.Member("_size");
    EXPECT_EQ(SaveToBytes(SampleRecord()), nrbf::Write(doc));
}

TEST(SaveStream, RecordsRoundTripThroughBothForms) {
    PlayerSaveData busy = SampleRecord();
    busy.QuestDatas.push_back({"Chapter3-37", 12, false});
    busy.ListUpdates = {"KaveloRival", "Alien"};
    busy.timeStamp.reset();
    for (const PlayerSaveData& r : {PlayerSaveData{}, busy}) {
        std::string error;
        EXPECT_EQ(SaveFromBytes(SaveToBytes(r), &error), r) << error;
        EXPECT_EQ(SaveFromJson(SaveToJson(r), &error), r) << error;
    }
}

// Members by name in any order, from any namespace and library; absent ones, null lists and
// floats that are not finite take the defaults.
TEST(SaveStream, OlderAndForeignShapedRecordsFillInDefaults) {
    Members m;
    m.Add("KaveloName", kObject, nrbf::Value::Of(m.doc.AddString("Warnet")));
    m.Add("ListSkills", kObject, {});
    m.Add("Money", kFloat, nrbf::Value::Single(std::nanf("")));
    m.Add("CurrentTime", kFloat, nrbf::Value::Single(INFINITY));
    m.Add("SatpamDuration", kFloat, nrbf::Value::Single(12.5f));
    m.Add("SomethingNewer", kFloat, nrbf::Value::Single(1));
    std::optional<PlayerSaveData> r = FromDoc(m.Finish());
    ASSERT_TRUE(r);
    PlayerSaveData expected;
    expected.KaveloName = "Warnet";
    expected.SatpamDuration = 12.5f;
    EXPECT_EQ(*r, expected);
    // No such member was written, yet the list comes back at its full length, so an index below
    // kBlueprintCount is valid even for a record that lacks it.
    EXPECT_EQ(r->IsBluePrintCollected.size(), kBlueprintCount);

    // The same defaults are expected from the JSON form. 1e300 fits a double but not a float,
    // whose largest value is about 3.4e38.
    std::string error;
    std::optional<PlayerSaveData> j = SaveFromJson(
        R"({"Money": null, "QuestDatas": null, "Gold": "7", "CurrentTime": 1e300, "KaveloName": null})", &error);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ(j->Money, 0);
    EXPECT_TRUE(j->QuestDatas.empty());
    EXPECT_EQ(j->Gold, "7");
    EXPECT_EQ(j->CurrentTime, PlayerSaveData{}.CurrentTime) << "a number beyond a float";
    EXPECT_EQ(j->KaveloName, PlayerSaveData{}.KaveloName) << "a null name";

    // A quest entry written without its progress has not been started.
    j = SaveFromJson(R"({"QuestDatas": [{"QuestID": "Satpam1"}]})", &error);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ(j->QuestDatas, (std::vector<QuestData>{{"Satpam1", -1, false}}));
}

TEST(SaveStream, OnlyTheRecordsOwnTypesAreRead) {
    // Tells that the read failed but not why, so each case below has to be sound apart from the
    // one thing it tests.
    auto refused = [](nrbf::Document& doc) { return !FromDoc(doc).has_value(); };
    {
        Members m;
        m.Add("Money", kObject, nrbf::Value::Of(m.doc.AddString("lots")));
        EXPECT_TRUE(refused(m.Finish())) << "a float member holding a string";
    }
    {
        Members m;
        const nrbf::ClassInfo* evil = m.doc.AddClassInfo({"System.Diagnostics.Process", "", {}, {}});
        m.Add("KaveloName", kObject, nrbf::Value::Of(m.doc.AddClass(evil)));
        EXPECT_TRUE(refused(m.Finish())) << "a foreign class";
    }
    {
        Members m;  // a list whose items are the list itself
        const nrbf::ClassInfo* list =
            m.doc.AddClassInfo({"System.Collections.Generic.List`1[[System.String, mscorlib]]",
                                "",
                                {"_items", "_size", "_version"},
                                {kObject,
                                 {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32, {}, {}},
                                 {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32, {}, {}}}});
        // The node is made before its values are set so that _items can point back to it. A reader
        // that followed the items without a check would not come to an end.
        nrbf::Node* n = m.doc.AddClass(list);
        n->Set({nrbf::Value::Of(n), nrbf::Value::Int32(1), nrbf::Value::Int32(1)});
        m.Add("ListSkills", kObject, nrbf::Value::Of(n));
        EXPECT_TRUE(refused(m.Finish())) << "a cycle";
    }
    {
        Members m;  // a count beyond the list's array
        const nrbf::ClassInfo* list =
            m.doc.AddClassInfo({"System.Collections.Generic.List`1[[System.String, mscorlib]]",
                                "",
                                {"_items", "_size"},
                                {kObject, {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32, {}, {}}}});
        nrbf::Node* n = m.doc.AddClass(list);
        // The array has 2 slots while _size says 3, so a reader going by the count alone would
        // step past the last item.
        n->Set({nrbf::Value::Of(m.doc.AddArray({nrbf::BinaryType::String, {}, {}, {}}, 2)), nrbf::Value::Int32(3)});
        m.Add("ListSkills", kObject, nrbf::Value::Of(n));
        EXPECT_TRUE(refused(m.Finish())) << "a size beyond the items";
    }
    {
        Members m;  // a type name nested far deeper than any of the record's
        // 300000 repeats of 8 characters give a name of 2.4 million characters with no bracket
        // closed. A parser that recursed once per level could run out of stack before it refused
        // the name.
        std::string name;
        for (int i = 0; i < 300000; ++i) name += "List`1[[";
        m.Add("KaveloName", kObject, nrbf::Value::Of(m.doc.AddClass(m.doc.AddClassInfo({name, "", {}, {}}))));
        EXPECT_TRUE(refused(m.Finish())) << "a deeply nested type name";
    }
    {
        // QuestData is a type the record itself holds in a list, but it is not accepted as the
        // root.
        nrbf::Document doc;  // a root of another type
        doc.root = doc.AddClass(doc.AddClassInfo({"QuestData", "Kavelori", {}, {}}));
        EXPECT_TRUE(refused(doc)) << "a root that is not the record";
    }
}

// Chapter1-1 is the beginning of Chapter1-10, so a match by prefix or substring would take it for
// present and leave it out. The entry already there keeps its place, its progress of 4 and its
// flag; the missing ones follow in the order of the defaults.
TEST(PlayerSaveData, DefaultQuestsAreMatchedByEqualId) {
    PlayerSaveData defaults;
    defaults.QuestDatas = {{"Chapter1-1", 0, false}, {"Chapter1-10", 0, false}, {"Chapter3-1", 0, false}};
    PlayerSaveData old;
    old.QuestDatas = {{"Chapter1-10", 4, true}};
    old.CheckQuestData(defaults);
    std::vector<QuestData> expected = {{"Chapter1-10", 4, true}, {"Chapter1-1", 0, false}, {"Chapter3-1", 0, false}};
    EXPECT_EQ(old.QuestDatas, expected);
}
