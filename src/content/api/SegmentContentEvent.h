#pragma once

#include "content/api/ContentTypes.h"
#include "core/events/IEventData.h"
#include "engine/base/Handle.h"
#include "engine/math/Math.h"
#include "roads/api/RoadTypes.h"

#include <cstdint>
#include <string_view>

namespace Tarvo {

class SegmentContentData;
class SegmentContentFragment;

/// The segment content's requests and notices, and the record that they carry. Each sender keeps one and reuses it.
struct SegmentContentEvent : IEventData {
    /// Travels under another name than its constant's.
    static constexpr std::string_view EVT_CTR_GENERATE_SEGMENT_CONTENT = "EVT_CTR_SUBDIVIDE_SEGMENT";
    static constexpr std::string_view EVT_CTR_RELEASE_SUBDIVISIONS = "EVT_CTR_RELEASE_SUBDIVISIONS";
    static constexpr std::string_view EVT_CTR_PLACE_CONTENT_ON_SEGMENT = "EVT_CTR_PLACE_CONTENT_ON_SEGMENT";
    static constexpr std::string_view EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT =
        "EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT";
    static constexpr std::string_view EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT =
        "EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT";
    static constexpr std::string_view EVT_CTR_PLACE_CONTENT_ON_FRAGMENT = "EVT_CTR_PLACE_CONTENT_ON_FRAGMENT";
    static constexpr std::string_view EVT_CTR_RELEASE_CONTENT = "EVT_CTR_RELEASE_CONTENT";
    static constexpr std::string_view EVT_DID_RELEASE_SUBDIVISIONS = "EVT_DID_RELEASE_SUBDIVISIONS";
    static constexpr std::string_view EVT_DID_UPDATE_POSITIONS_IN_FRAGMENT = "EVT_DID_UPDATE_POSITIONS_IN_FRAGMENT";
    static constexpr std::string_view EVT_DID_SUBDIVIDE_SEGMENT = "EVT_DID_SUBDIVIDE_SEGMENT";
    static constexpr std::string_view EVT_LOADING_SUCCESS = "EVT_LOADING_SUCCESS";
    static constexpr std::string_view EVT_LOADING_FAILURE = "EVT_LOADING_FAILURE";

    std::int64_t SegmentUID = 0;
    Handle<SegmentContentData> ContentData;
    Tarvo::SegmentType SegmentType = Tarvo::SegmentType::ROAD;
    /// The coin or speeder road object that asks for its release; built with the placement.
    Handle<Object> CoinComponent;
    Handle<Object> SpeederComponent;
    std::int64_t FragmentUID = 0;
    Handle<SegmentContentFragment> FragmentMutable;
    bool RegisterInFrustum = false;
    SubdivisionPath Path = SubdivisionPath::NONE;
    /// A coin's contact point.
    Vec3 Position{0, 0, 0};
};

} // namespace Tarvo
