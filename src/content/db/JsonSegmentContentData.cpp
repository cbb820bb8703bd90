/*
 * Converts the segment database's records to and from Data trees. Each ToData and FromData goes
 * through writeFields or readFields, which walk the key list in eachField and hand each field to
 * the read or write overload for its type. Lists and the road segment call ToData and FromData of
 * the records they hold, so converting a collection carries on down to traps and decor. For a
 * list, an absent key, a null and an empty list differ: the field stays untouched, becomes none,
 * or is present with no entries.
 */
#include "content/db/JsonSegmentContentData.h"

#include "roads/road/RoadRecords.h"

namespace Tarvo {

namespace {

// Readers overwrite a field only when the record has its key.

template <class T>
void read(const Data& record, std::string_view key, T& field) {
    const Data* value = record.Find(key);
    if (!value)
        return;
    // bool also counts as an integral type, so it has to be tested first or it would be read
    // through AsInteger. Integers and enums are cast without a range check: a value that no
    // enumerator has stays in the field as it was read.
    if constexpr (std::is_same_v<T, bool>)
        field = value->AsBool();
    else if constexpr (std::is_same_v<T, float>)
        field = static_cast<float>(value->AsNumber());
    else if constexpr (std::is_integral_v<T>)
        field = static_cast<T>(value->AsInteger());
    else if constexpr (std::is_enum_v<T>)
        field = static_cast<T>(value->AsInteger());
    else if constexpr (std::is_same_v<T, std::string>)
        field = value->IsNull() ? std::string() : value->AsText();
    else
        static_assert(sizeof(T) == 0, "no reader for this field");
}

template <class T>
void read(const Data& record, std::string_view key, std::optional<std::vector<std::shared_ptr<T>>>& field) {
    const Data* value = record.Find(key);
    if (!value)
        return;
    if (value->IsNull()) {
        field.reset();
        return;
    }
    // Starts from an empty list, so reading replaces the former entries instead of appending to
    // them.
    field.emplace();
    for (const Data& item : value->AsList()) {
        // Each item gets a new record, so a key it lacks leaves that record's default and not the
        // value of the entry that stood there before. Whoever still holds a former entry sees no
        // change in it.
        auto entry = std::make_shared<T>();
        entry->FromData(item);
        field->push_back(std::move(entry));
    }
}

// Corridors are stored as plain integers and have no FromData, so they need this overload beside
// the one for lists of records.
void read(const Data& record, std::string_view key, std::optional<std::vector<SubdivisionCorridor>>& field) {
    const Data* value = record.Find(key);
    if (!value)
        return;
    if (value->IsNull()) {
        field.reset();
        return;
    }
    field.emplace();
    for (const Data& item : value->AsList())
        field->push_back(static_cast<SubdivisionCorridor>(item.AsInteger()));
}

// A float widens to double without loss, so the cast back in read gives the same value. Enums are
// written as their integer values, which makes the order of their enumerators part of the stored
// format.
template <class T>
Data write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
        return Data(value);
    else if constexpr (std::is_same_v<T, float>)
        return Data(static_cast<double>(value));
    else if constexpr (std::is_enum_v<T>)
        return Data(static_cast<std::int64_t>(value));
    else
        return Data(static_cast<std::int64_t>(value));
}

template <class T>
Data write(const std::optional<std::vector<std::shared_ptr<T>>>& list) {
    if (!list)
        return Data();
    Data::List items;
    // An empty pointer is written as null, so the entries after it keep their positions.
    for (const auto& item : *list)
        items.push_back(item ? item->ToData() : Data());
    return Data(std::move(items));
}

Data write(const std::optional<std::vector<SubdivisionCorridor>>& list) {
    if (!list)
        return Data();
    Data::List items;
    for (const SubdivisionCorridor corridor : *list)
        items.push_back(write(corridor));
    return Data(std::move(items));
}

void read(const Data& record, std::string_view key, std::shared_ptr<JsonSegmentData>& field) {
    const Data* value = record.Find(key);
    if (!value)
        return;
    if (value->IsNull()) {
        field.reset();
        return;
    }
    // An existing segment is read into, not replaced: keys missing from the data keep their
    // values, and others sharing the pointer see the change. The entries of lists, in contrast,
    // are made anew.
    if (!field)
        field = std::make_shared<JsonSegmentData>();
    field->FromData(*value);
}

Data write(const std::shared_ptr<JsonSegmentData>& segment) {
    return segment ? segment->ToData() : Data();
}

/// Each record's keys and fields, in the order they are written: the one list serves reading and writing.
template <class Record, class Visit>
void eachField(Record& r, Visit&& visit) {
    using Kind = std::remove_const_t<Record>;
    // Record is const when writing and mutable when reading; Kind drops the const so that both
    // take the same branch. The keys are the stored format: after renaming one, data written under
    // the former key is no longer found and the field silently keeps what it had.
    if constexpr (std::is_same_v<Kind, JsonFragmentSubdivision>) {
        visit("corridor", r.corridor);
        visit("coinType", r.coinType);
        visit("speederType", r.speederType);
        visit("path", r.path);
    } else if constexpr (std::is_same_v<Kind, JsonTrapData>) {
        visit("level", r.level);
        visit("size", r.size);
        visit("modelId", r.modelId);
        visit("type", r.type);
        visit("collision", r.collision);
        visit("corridors", r.corridors);
    } else if constexpr (std::is_same_v<Kind, JsonDecorData>) {
        visit("level", r.level);
        visit("modelId", r.modelId);
        visit("name", r.name);
        visit("xFromAnchor", r.xFromAnchor);
        visit("yFromAnchor", r.yFromAnchor);
        visit("xRotFromForward", r.xRotFromForward);
        visit("yRotFromForward", r.yRotFromForward);
        visit("zRotFromForward", r.zRotFromForward);
    } else if constexpr (std::is_same_v<Kind, JsonRunnerOnSegment>) {
        visit("runnerType", r.runnerType);
        visit("trigger", r.trigger);
        visit("startSectionIndex", r.startSectionIndex);
        visit("endSectionIndex", r.endSectionIndex);
        visit("startRatio", r.startRatio);
        visit("endRatio", r.endRatio);
        visit("corridor", r.corridor);
    } else if constexpr (std::is_same_v<Kind, JsonSegmentContentFragment>) {
        visit("fragmentIndex", r.fragmentIndex);
        visit("sectionIndex", r.sectionIndex);
        visit("sectionRatio", r.sectionRatio);
        visit("allowTrapMerge", r.allowTrapMerge);
        visit("fragmentLength", r.fragmentLength);
        visit("difficulty", r.difficulty);
        visit("name", r.name);
        visit("subdivisions", r.subdivisions);
        visit("traps", r.traps);
        visit("decor", r.decor);
    } else if constexpr (std::is_same_v<Kind, JsonSegmentContentData>) {
        visit("dbId", r.dbId);
        visit("nextSegmentDbId", r.nextSegmentDbId);
        visit("nextSegmentIdProba", r.nextSegmentIdProba);
        visit("level", r.level);
        visit("difficulty", r.difficulty);
        visit("segment", r.segment);
        visit("fragments", r.fragments);
        visit("runners", r.runners);
        visit("isRoadInitSegment", r.isRoadInitSegment);
        visit("contentType", r.contentType);
        visit("canMirror", r.canMirror);
    } else if constexpr (std::is_same_v<Kind, JsonSegmentContentDataCollection>) {
        visit("segmentContents", r.segmentContents);
    } else {
        // The condition depends on Kind, so it fails only when a record type without a branch is
        // used.
        static_assert(sizeof(Kind) == 0, "no fields for this record");
    }
}

template <class Record>
Data writeFields(const Record& record) {
    Data::Record members;
    // Each listed key is written, even for a default value, and a list that is none becomes null.
    // Reading the result into a used record therefore overwrites each of its listed fields.
    eachField(record,
              [&](std::string_view key, const auto& field) { members.emplace_back(std::string(key), write(field)); });
    return Data(std::move(members));
}

/// Overwrites only the fields whose keys the data has.
template <class Record>
void readFields(const Data& data, Record& record) {
    // Reading {"level": 3} into a record whose difficulty is 20 sets the level and leaves the 20.
    // The read overloads have to stand above this template, as one declared further down in the
    // unnamed namespace would not be found.
    eachField(record, [&](std::string_view key, auto& field) { read(data, key, field); });
}

} // namespace

Data JsonFragmentSubdivision::ToData() const {
    return writeFields(*this);
}

void JsonFragmentSubdivision::FromData(const Data& record) {
    readFields(record, *this);
}

Data JsonTrapData::ToData() const {
    return writeFields(*this);
}

void JsonTrapData::FromData(const Data& record) {
    readFields(record, *this);
}

Data JsonDecorData::ToData() const {
    return writeFields(*this);
}

void JsonDecorData::FromData(const Data& record) {
    readFields(record, *this);
}

Data JsonRunnerOnSegment::ToData() const {
    return writeFields(*this);
}

void JsonRunnerOnSegment::FromData(const Data& record) {
    readFields(record, *this);
}

Data JsonSegmentContentFragment::ToData() const {
    return writeFields(*this);
}

void JsonSegmentContentFragment::FromData(const Data& record) {
    readFields(record, *this);
}

void JsonSegmentContentFragment::Reset() {
    fragmentIndex = 0;
    sectionIndex = 0;
    sectionRatio = 0;
    fragmentLength = 0;
    allowTrapMerge = false;
    name.clear();
    // The lists go back to none, not to empty, so ToData writes them as null.
    subdivisions.reset();
    traps.reset();
    decor.reset();
}

bool JsonSegmentContentData::HasKnownContentType() const {
    // contentType is held as a plain integer, so a number without an enumerator survives loading
    // and can be tested here before a cast. With eight types, 0 to 7 pass, while -1 and 8 do not.
    return contentType >= 0 && contentType < static_cast<int>(ENUM_ENTRIES<SegmentContentType>.size());
}

Data JsonSegmentContentData::ToData() const {
    return writeFields(*this);
}

void JsonSegmentContentData::FromData(const Data& record) {
    readFields(record, *this);
}

void JsonSegmentContentData::Reset() {
    segment.reset();
    fragments.reset();
    runners.reset();
    nextSegmentDbId.clear();
    nextSegmentIdProba = 0;
    level = 0;
    difficulty = 0;
    isRoadInitSegment = false;
    contentType = static_cast<int>(SegmentContentType::NORMAL);
    canMirror = true;
}

Data JsonSegmentContentDataCollection::ToData() const {
    return writeFields(*this);
}

void JsonSegmentContentDataCollection::FromData(const Data& record) {
    readFields(record, *this);
}

void JsonSegmentContentDataCollection::Clear() {
    // Empties the list but keeps it present, so ToData then writes an empty list; one that was
    // none stays none and is written as null. Records that others still share live on.
    if (segmentContents)
        segmentContents->clear();
}

} // namespace Tarvo
