/*
 * Takes segments to their JSON records and back, and checks what is written, in which order, and
 * what is reused. The first test builds a real segment, since a record carries measured lengths
 * and cannot be made before the curve has been updated. The second reads a record from text
 * without any segment.
 */
#include "roads/road/RoadRecords.h"

#include "roads/road/RoadTestWorld.h"

namespace Tarvo {

TEST(RoadRecords, ABuiltSegmentWritesItselfBackWithItsMeasuredLengthsInKeyOrder) {
    RoadTestWorld world;
    const Handle<Segment> unbuilt = world.NewSegment();
    // Without measured lengths there is nothing valid to write, so the caller gets null and an
    // error and must check for it.
    EXPECT_EQ(unbuilt->GetJsonObjectMutable(), nullptr);
    EXPECT_THAT(world.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Curve has not been update yet")));

    const Handle<Segment> segment = world.BuildSegment(
        {{SectionType::STRAIGHT, SectionTopology::FLAT, 5}, {SectionType::CURVED_RIGHT, SectionTopology::FLAT, 24, 6}});
    segment->SetSegmentDbId("SEG_7");
    segment->SetNextSegmentDbId("SEG_8");
    // The probability is held between 0 and 100: 150 is written as 100 here, and -5 as 0 further
    // down.
    segment->SetNextSegmentDbProba(150);
    const Handle<JsonSegmentData> record = segment->GetJsonObjectMutable();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->nextSegmentIdProba, 100);
    ASSERT_TRUE(record->sections);
    ASSERT_EQ(record->sections->size(), 2u);
    // Designed as 5 m, built and measured as a whole tile.
    EXPECT_EQ((*record->sections)[0]->length, 12);
    EXPECT_NEAR((*record->sections)[1]->length, 24.376f, 0.0005f);

    // Reads the text back instead of the record, because the order of the keys exists only in what
    // was written.
    const Data written = Data::Parse(record->GetJsonString(), "record");
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.AsRecord())
        keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("dbId", "nextSegmentDbId", "nextSegmentIdProba", "segmentType", "sections"));
    const Data& curve = written["sections"].AsList()[1];
    keys.clear();
    for (const auto& [key, value] : curve.AsRecord())
        keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("type", "geometry", "topology", "length", "curver", "hiller"));
    // Enumerations are written as their numbers, so renumbering SectionType would change the
    // meaning of stored records. The reading test below relies on the same 2 for CURVED_RIGHT.
    EXPECT_EQ(curve["type"].AsInteger(), 2);
    EXPECT_EQ(curve["curver"].AsNumber(), 6);
    EXPECT_EQ(written["dbId"].AsText(), "SEG_7");

    // Written again, each section hands back its earlier record.
    const int sectionRecords = JsonSegmentSectionDataPool::GetUsedCount();
    segment->SetNextSegmentDbProba(-5);
    EXPECT_EQ(segment->GetJsonObjectMutable()->nextSegmentIdProba, 0);
    EXPECT_EQ(JsonSegmentSectionDataPool::GetUsedCount(), sectionRecords);
}

TEST(RoadRecords, ARecordReadFromTextHoldsItsSectionsAndTheirTotalLength) {
    RoadTestWorld world;
    JsonSegmentData record;
    // The last section gives only a length, which is enough for it to count: 10 + 20 + 5 = 35.
    record.FromJsonString(R"({"dbId": "A", "nextSegmentDbId": "", "nextSegmentIdProba": 30, "segmentType": 1,
        "sections": [{"type": 1, "length": 10}, {"type": 2, "length": 20, "curver": 3}, {"length": 5}]})");
    EXPECT_EQ(record.segmentType, SegmentType::GAP);
    EXPECT_EQ(record.GetTotalLength(), 35);
    EXPECT_EQ((*record.sections)[1]->type, SectionType::CURVED_RIGHT);
    record.Reset();
    // After a reset the list is absent, not merely empty, so code that goes through the sections
    // must test for it first. The total length copes with that and gives 0.
    EXPECT_FALSE(record.sections);
    EXPECT_EQ(record.GetTotalLength(), 0);
    EXPECT_EQ(record.dbId, "");
}

} // namespace Tarvo
