/*
 * Loads flag sprites by two-letter country code and asks a web service for the device's location.
 * The location request runs as a polling routine on the caller's component and reports once
 * through the callback, with either a filled record or a failure flag.
 */
#include "presentation/countries/CountriesFlags.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "platform/online/WebRequest.h"

namespace Tarvo {

namespace {

constexpr Seconds POLL_INTERVAL{0.1f};

// Pairs each field name in the answer with its member; a new field needs a member and a row here.
constexpr std::pair<std::string_view, std::string LocationData::*> LOCATION_FIELDS[]{
    {"status", &LocationData::status},
    {"country", &LocationData::country},
    {"countryCode", &LocationData::countryCode},
    {"region", &LocationData::region},
    {"regionName", &LocationData::regionName},
    {"city", &LocationData::city},
    {"zip", &LocationData::zip},
    {"lat", &LocationData::lat},
    {"lon", &LocationData::lon},
    {"timezone", &LocationData::timezone},
    {"isp", &LocationData::isp},
    {"org", &LocationData::org},
    {"query", &LocationData::query},
};

// Both parameters are taken by value, since the routine outlives the call that started it.
Routine locate(std::string url, CountriesFlags::LocationCallback callback) {
    const WebRequest request(url);
    while (!request.IsDone())
        co_await POLL_INTERVAL;

    const WebRequest::Result& answer = request.GetResult();
    if (!answer.error.empty()) {
        Log::Warning("Error While Sending: {}", answer.error);
        callback(nullptr, true);
        co_return;
    }
    LocationData location;
    // A field missing from the answer leaves its string empty and does not count as failure.
    for (const auto& [name, member] : LOCATION_FIELDS)
        if (const auto field = answer.fields.find(name); field != answer.fields.end())
            location.*member = field->second;
    // The record lives in this routine, so a callback must copy what it wants to keep.
    callback(&location, false);
}

} // namespace

Handle<Sprite> CountriesFlags::LoadFlag(std::string_view code) {
    if (code.size() != 2)
        return nullptr;
    std::string path = CoreGameConfig::Instance()->FlagsResourcesPath();
    for (const char letter : code) {
        // The files have lower-case names.
        const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        // Rejecting other characters keeps separators and dots out of the path; "US" adds "us" to
        // it.
        if (lower < 'a' || lower > 'z')
            return nullptr;
        path += lower;
    }
    return The<Assets>().Load<Sprite>(path);
}

Handle<Sprite> CountriesFlags::LoadFlag(CountriesNames country) {
    return LoadFlag(NameOf(country));
}

void CountriesFlags::GetLocation(Component& host, LocationCallback callback) {
    host.StartRoutine(locate(CoreGameConfig::Instance()->geolocationUrl, std::move(callback)));
}

} // namespace Tarvo
