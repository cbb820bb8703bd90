/*
 * Turns a country enumerator into its English display name by indexing a fixed table. The table
 * has no keys, so its order is the only link between a name and its enumerator: adding, removing
 * or moving an entry in the enum needs the same change at the same place here. The names run in
 * the order of the two-letter country codes rather than alphabetically, which is why Germany (DE)
 * follows Czechia (CZ) and Switzerland (CH) comes before Côte d'Ivoire (CI).
 */
#include "presentation/countries/CountriesNames.h"

namespace Tarvo {

// The enumerator's value is the index, so values must count up from 0 without gaps: 0 gives "
// Andorra" and 5 gives " Albania". The array's size comes from the enum, so a surplus name fails
// to compile, but a missing one compiles and leaves an empty view at the end, with the names after
// the gap shifted by one. `at` throws for a value outside the table. Every name starts with a
// space, which a caller must expect when comparing or joining text. The table is static, so the
// returned view stays valid after the call.
std::string_view CountryName(CountriesNames country) {
    // clang-format off
    static constexpr std::array<std::string_view, ENUM_ENTRIES<CountriesNames>.size()> NAMES{
        " Andorra", " United Arab Emirates", " Afghanistan", " Antigua and Barbuda", " Anguilla", " Albania",
        " Armenia", " Angola", " Antarctica", " Argentina", " American Samoa", " Austria", " Australia", " Aruba",
        " Åland Islands", " Azerbaijan", " Bosnia and Herzegovina", " Barbados", " Bangladesh", " Belgium",
        " Burkina Faso", " Bulgaria", " Bahrain", " Burundi", " Benin", " Saint Barthélemy", " Bermuda",
        " Brunei Darussalam", " Bolivia, Plurinational State of", " Bonaire, Sint Eustatius and Saba", " Brazil",
        " Bahamas", " Bhutan", " Bouvet Island", " Botswana", " Belarus", " Belize", " Canada",
        " Cocos (Keeling) Islands", " Congo, The Democratic Republic of the", " Central African Republic", " Congo",
        " Switzerland", " Côte d'Ivoire", " Cook Islands", " Chile", " Cameroon", " China", " Colombia",
        " Costa Rica", " Cuba", " Cabo Verde", " Curaçao", " Christmas Island", " Cyprus", " Czechia", " Germany",
        " Djibouti", " Denmark", " Dominica", " Dominican Republic", " Algeria", " Ecuador", " Estonia", " Egypt",
        " Western Sahara", " Eritrea", " Spain", " Ethiopia", " Finland", " Fiji", " Falkland Islands (Malvinas)",
        " Micronesia, Federated States of", " Faroe Islands", " France", " Gabon", " United Kingdom", " Grenada",
        " Georgia", " French Guiana", " Guernsey", " Ghana", " Gibraltar", " Greenland", " Gambia", " Guinea",
        " Guadeloupe", " Equatorial Guinea", " Greece", " South Georgia and the South Sandwich Islands", " Guatemala",
        " Guam", " Guinea-Bissau", " Guyana", " Hong Kong", " Heard Island and McDonald Islands", " Honduras",
        " Croatia", " Haiti", " Hungary", " Indonesia", " Ireland", " Israel", " Isle of Man", " India",
        " British Indian Ocean Territory", " Iraq", " Iran, Islamic Republic of", " Iceland", " Italy", " Jersey",
        " Jamaica", " Jordan", " Japan", " Kenya", " Kyrgyzstan", " Cambodia", " Kiribati", " Comoros",
        " Saint Kitts and Nevis", " Korea, Democratic People's Republic of", " Korea, Republic of", " Kuwait",
        " Cayman Islands", " Kazakhstan", " Lao People's Democratic Republic", " Lebanon", " Saint Lucia",
        " Liechtenstein", " Sri Lanka", " Liberia", " Lesotho", " Lithuania", " Luxembourg", " Latvia", " Libya",
        " Morocco", " Monaco", " Moldova, Republic of", " Montenegro", " Saint Martin (French part)", " Madagascar",
        " Marshall Islands", " North Macedonia", " Mali", " Myanmar", " Mongolia", " Macao",
        " Northern Mariana Islands", " Martinique", " Mauritania", " Montserrat", " Malta", " Mauritius", " Maldives",
        " Malawi", " Mexico", " Malaysia", " Mozambique", " Namibia", " New Caledonia", " Niger", " Norfolk Island",
        " Nigeria", " Nicaragua", " Netherlands", " Norway", " Nepal", " Nauru", " Niue", " New Zealand", " Oman",
        " Panama", " Peru", " French Polynesia", " Papua New Guinea", " Philippines", " Pakistan", " Poland",
        " Saint Pierre and Miquelon", " Pitcairn", " Puerto Rico", " Palestine, State of", " Portugal", " Palau",
        " Paraguay", " Qatar", " Réunion", " Romania", " Serbia", " Russian Federation", " Rwanda", " Saudi Arabia",
        " Solomon Islands", " Seychelles", " Sudan", " Sweden", " Singapore",
        " Saint Helena, Ascension and Tristan da Cunha", " Slovenia", " Svalbard and Jan Mayen", " Slovakia",
        " Sierra Leone", " San Marino", " Senegal", " Somalia", " Suriname", " South Sudan", " Sao Tome and Principe",
        " El Salvador", " Sint Maarten (Dutch part)", " Syrian Arab Republic", " Eswatini",
        " Turks and Caicos Islands", " Chad", " French Southern Territories", " Togo", " Thailand", " Tajikistan",
        " Tokelau", " Timor-Leste", " Turkmenistan", " Tunisia", " Tonga", " Türkiye", " Trinidad and Tobago",
        " Tuvalu", " Taiwan, Province of China", " Tanzania, United Republic of", " Ukraine", " Uganda",
        " United States Minor Outlying Islands", " United States", " Uruguay", " Uzbekistan",
        " Holy See (Vatican City State)", " Saint Vincent and the Grenadines", " Venezuela, Bolivarian Republic of",
        " Virgin Islands, British", " Virgin Islands, U.S.", " Viet Nam", " Vanuatu", " Wallis and Futuna", " Samoa",
        " Yemen", " Mayotte", " South Africa", " Zambia", " Zimbabwe",
    };
    // clang-format on
    return NAMES.at(static_cast<size_t>(country));
}

} // namespace Tarvo
