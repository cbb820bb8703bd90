#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"

namespace Tarvo {

/// The addresses that the popups open in the browser.
class WebPages final : public SettingsAsset {
public:
    std::string privacyPolicyUrl;
    std::string socialPageUrl;

    void Describe(Fields& fields) override {
        fields("privacyPolicyUrl", privacyPolicyUrl);
        fields("socialPageUrl", socialPageUrl);
    }
};

} // namespace Tarvo
