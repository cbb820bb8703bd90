#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"
#include "presentation/countries/CountriesNames.h"

namespace Tarvo {

/// The answer of the IP-geolocation service.
struct LocationData {
    std::string status;
    std::string country;
    std::string countryCode;
    std::string region;
    std::string regionName;
    std::string city;
    std::string zip;
    std::string lat;
    std::string lon;
    std::string timezone;
    std::string isp;
    std::string org;
    std::string query;
};

namespace CountriesFlags {

/// The record is null when the flag, which means failure, is set.
using LocationCallback = Callback<const LocationData*, bool>;

/// Empty when there is no such flag, and for any text but two ASCII letters: codes come from the network.
Handle<Sprite> LoadFlag(std::string_view code);
Handle<Sprite> LoadFlag(CountriesNames country);

/// Asks the service of the configuration's `geolocationUrl` where the device is, in a routine of the host.
void GetLocation(Component& host, LocationCallback callback);

} // namespace CountriesFlags

} // namespace Tarvo
