/*
 * Turns section and segment records into Data and back, key by key, and clears them for their next
 * use. Reading touches only the fields whose keys are present, so a partial record leaves the
 * others at their earlier values. A segment nests its sections as a list; on reading, readSections
 * owns the new section records while sections holds handles to them in the same order.
 */
#include "roads/road/RoadRecords.h"

#include "engine/base/Data.h"

namespace Tarvo {

namespace {

template <class Enum>
void readEnum(const Data& record, std::string_view key, Enum& value) {
    if (const Data* found = record.Find(key))
        value = static_cast<Enum>(found->AsInteger());
}

void readFloat(const Data& record, std::string_view key, float& value) {
    if (const Data* found = record.Find(key))
        value = static_cast<float>(found->AsNumber());
}

// Unlike a missing key, which leaves the value alone, a key holding null empties the text.
void readText(const Data& record, std::string_view key, std::string& value) {
    if (const Data* found = record.Find(key))
        value = found->IsNull() ? std::string() : found->AsText();
}

} // namespace

Data JsonSegmentSectionData::ToData() const {
    return Data::Record{
        {"type", static_cast<int>(type)},         {"geometry", static_cast<int>(geometry)},
        {"topology", static_cast<int>(topology)}, {"length", static_cast<double>(length)},
        {"curver", static_cast<double>(curver)},  {"hiller", static_cast<double>(hiller)},
    };
}

void JsonSegmentSectionData::FromData(const Data& record) {
    readEnum(record, "type", type);
    readEnum(record, "geometry", geometry);
    readEnum(record, "topology", topology);
    readFloat(record, "length", length);
    readFloat(record, "curver", curver);
    readFloat(record, "hiller", hiller);
}

void JsonSegmentSectionData::Reset() {
    type = SectionType::NONE;
    geometry = SectionGeometry::NONE;
    topology = SectionTopology::NONE;
    length = 0;
    curver = 0;
    hiller = 0;
}

// Empty handles count as 0: sections of 5, none and 2.5 give 7.5.
float JsonSegmentData::GetTotalLength() const {
    float total = 0;
    if (sections)
        for (const Handle<JsonSegmentSectionData>& section : *sections)
            total += section ? section->length : 0;
    return total;
}

Data JsonSegmentData::ToData() const {
    // Stays a default Data when there is no section list, whereas a list with nothing in it is
    // written as an empty list, so reading can tell the two apart.
    Data list;
    if (sections) {
        Data::List items;
        // An empty handle still takes a slot, so the later sections keep their positions.
        for (const Handle<JsonSegmentSectionData>& section : *sections)
            items.push_back(section ? section->ToData() : Data());
        list = Data(std::move(items));
    }
    return Data::Record{
        {"dbId", dbId},
        {"nextSegmentDbId", nextSegmentDbId},
        {"nextSegmentIdProba", nextSegmentIdProba},
        {"segmentType", static_cast<int>(segmentType)},
        {"sections", std::move(list)},
    };
}

void JsonSegmentData::FromData(const Data& record) {
    readText(record, "dbId", dbId);
    readText(record, "nextSegmentDbId", nextSegmentDbId);
    if (const Data* found = record.Find("nextSegmentIdProba"))
        nextSegmentIdProba = static_cast<int>(found->AsInteger());
    readEnum(record, "segmentType", segmentType);
    const Data* list = record.Find("sections");
    // Without the key both the list and the records it points to are kept.
    if (!list)
        return;
    readSections.clear();
    if (list->IsNull()) {
        sections.reset();
        return;
    }
    sections.emplace();
    for (const Data& item : list->AsList()) {
        auto section = std::make_shared<JsonSegmentSectionData>();
        section->FromData(item);
        sections->emplace_back(section.get());
        readSections.push_back(std::move(section));
    }
}

void JsonSegmentData::Reset() {
    // The pool gets the records back while the list still names them; once it is dropped there is
    // nothing left to walk.
    if (sections)
        for (const Handle<JsonSegmentSectionData>& section : *sections)
            JsonSegmentSectionDataPool::ReleasePooledObject(section);
    sections.reset();
    readSections.clear();
    dbId.clear();
    nextSegmentDbId.clear();
    nextSegmentIdProba = 0;
    segmentType = SegmentType::ROAD;
}

} // namespace Tarvo
