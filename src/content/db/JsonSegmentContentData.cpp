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
    field.emplace();
    for (const Data& item : value->AsList()) {
        auto entry = std::make_shared<T>();
        entry->FromData(item);
        field->push_back(std::move(entry));
    }
}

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

} // namespace

Data JsonFragmentSubdivision::ToData() const {
    return Data::Record{{"corridor", write(corridor)},
                        {"coinType", write(coinType)},
                        {"speederType", write(speederType)},
                        {"path", write(path)}};
}

void JsonFragmentSubdivision::FromData(const Data& record) {
    read(record, "corridor", corridor);
    read(record, "coinType", coinType);
    read(record, "speederType", speederType);
    read(record, "path", path);
}

Data JsonTrapData::ToData() const {
    return Data::Record{{"level", write(level)}, {"size", write(size)},           {"modelId", write(modelId)},
                        {"type", write(type)},   {"collision", write(collision)}, {"corridors", write(corridors)}};
}

void JsonTrapData::FromData(const Data& record) {
    read(record, "level", level);
    read(record, "size", size);
    read(record, "modelId", modelId);
    read(record, "type", type);
    read(record, "collision", collision);
    read(record, "corridors", corridors);
}

Data JsonDecorData::ToData() const {
    return Data::Record{{"level", write(level)},
                        {"modelId", write(modelId)},
                        {"name", write(name)},
                        {"xFromAnchor", write(xFromAnchor)},
                        {"yFromAnchor", write(yFromAnchor)},
                        {"xRotFromForward", write(xRotFromForward)},
                        {"yRotFromForward", write(yRotFromForward)},
                        {"zRotFromForward", write(zRotFromForward)}};
}

void JsonDecorData::FromData(const Data& record) {
    read(record, "level", level);
    read(record, "modelId", modelId);
    read(record, "name", name);
    read(record, "xFromAnchor", xFromAnchor);
    read(record, "yFromAnchor", yFromAnchor);
    read(record, "xRotFromForward", xRotFromForward);
    read(record, "yRotFromForward", yRotFromForward);
    read(record, "zRotFromForward", zRotFromForward);
}

Data JsonRunnerOnSegment::ToData() const {
    return Data::Record{{"runnerType", write(runnerType)},
                        {"trigger", write(trigger)},
                        {"startSectionIndex", write(startSectionIndex)},
                        {"endSectionIndex", write(endSectionIndex)},
                        {"startRatio", write(startRatio)},
                        {"endRatio", write(endRatio)},
                        {"corridor", write(corridor)}};
}

void JsonRunnerOnSegment::FromData(const Data& record) {
    read(record, "runnerType", runnerType);
    read(record, "trigger", trigger);
    read(record, "startSectionIndex", startSectionIndex);
    read(record, "endSectionIndex", endSectionIndex);
    read(record, "startRatio", startRatio);
    read(record, "endRatio", endRatio);
    read(record, "corridor", corridor);
}

Data JsonSegmentContentFragment::ToData() const {
    return Data::Record{{"fragmentIndex", write(fragmentIndex)},
                        {"sectionIndex", write(sectionIndex)},
                        {"sectionRatio", write(sectionRatio)},
                        {"allowTrapMerge", write(allowTrapMerge)},
                        {"fragmentLength", write(fragmentLength)},
                        {"difficulty", write(difficulty)},
                        {"name", write(name)},
                        {"subdivisions", write(subdivisions)},
                        {"traps", write(traps)},
                        {"decor", write(decor)}};
}

void JsonSegmentContentFragment::FromData(const Data& record) {
    read(record, "fragmentIndex", fragmentIndex);
    read(record, "sectionIndex", sectionIndex);
    read(record, "sectionRatio", sectionRatio);
    read(record, "allowTrapMerge", allowTrapMerge);
    read(record, "fragmentLength", fragmentLength);
    read(record, "difficulty", difficulty);
    read(record, "name", name);
    read(record, "subdivisions", subdivisions);
    read(record, "traps", traps);
    read(record, "decor", decor);
}

void JsonSegmentContentFragment::Reset() {
    fragmentIndex = 0;
    sectionIndex = 0;
    sectionRatio = 0;
    fragmentLength = 0;
    allowTrapMerge = false;
    name.clear();
    subdivisions.reset();
    traps.reset();
    decor.reset();
}

bool JsonSegmentContentData::HasKnownContentType() const {
    return contentType >= 0 && contentType < static_cast<int>(ENUM_ENTRIES<SegmentContentType>.size());
}

Data JsonSegmentContentData::ToData() const {
    return Data::Record{{"dbId", write(dbId)},
                        {"nextSegmentDbId", write(nextSegmentDbId)},
                        {"nextSegmentIdProba", write(nextSegmentIdProba)},
                        {"level", write(level)},
                        {"difficulty", write(difficulty)},
                        {"segment", segment ? segment->ToData() : Data()},
                        {"fragments", write(fragments)},
                        {"runners", write(runners)},
                        {"isRoadInitSegment", write(isRoadInitSegment)},
                        {"contentType", write(contentType)},
                        {"canMirror", write(canMirror)}};
}

void JsonSegmentContentData::FromData(const Data& record) {
    read(record, "dbId", dbId);
    read(record, "nextSegmentDbId", nextSegmentDbId);
    read(record, "nextSegmentIdProba", nextSegmentIdProba);
    read(record, "level", level);
    read(record, "difficulty", difficulty);
    if (const Data* value = record.Find("segment")) {
        if (value->IsNull()) {
            segment.reset();
        } else {
            if (!segment)
                segment = std::make_shared<JsonSegmentData>();
            segment->FromData(*value);
        }
    }
    read(record, "fragments", fragments);
    read(record, "runners", runners);
    read(record, "isRoadInitSegment", isRoadInitSegment);
    read(record, "contentType", contentType);
    read(record, "canMirror", canMirror);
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
    return Data::Record{{"segmentContents", write(segmentContents)}};
}

void JsonSegmentContentDataCollection::FromData(const Data& record) {
    read(record, "segmentContents", segmentContents);
}

void JsonSegmentContentDataCollection::Clear() {
    if (segmentContents)
        segmentContents->clear();
}

} // namespace Tarvo
