/*
 * Checks a link against a short list of schemes, signals it to listeners and hands it to the
 * host's opener.
 */
#include "platform/native/Links.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/FrameQueue.h"
#include "platform/PlatformOptions.h"

#include <algorithm>
#include <array>

namespace Tarvo {
namespace {

constexpr std::string_view PartnerScheme = "wagerly://";
constexpr std::array<std::string_view, 4> Schemes{"http://", "https://", "mailto:", PartnerScheme};

} // namespace

bool Links::Open(const std::string& url) {
    if (std::ranges::none_of(Schemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Warning("\"{}\" is not a link that the game may open", url);
        return false;
    }
    opened.CallGuarded(url);

    if (url.starts_with(PartnerScheme) && url.find("&score=") != std::string::npos)
        nextFrame.Post([] {
            // For a partner link that carries a score, focus drops and returns a frame later, as
            // when a player leaves the game and comes back.
            Engine::Current().SetFocus(false);
            Engine::Current().SetFocus(true);
        });
    // Without an opener the answer is false, though listeners have heard of the link.
    return options.openUrl && options.openUrl(url);
}

bool Links::OpenStorePage() {
    return Open(options.storePageUrl);
}

} // namespace Tarvo
