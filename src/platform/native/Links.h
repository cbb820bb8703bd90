#pragma once

#include "engine/base/Signal.h"

#include <string>

namespace Tarvo {

class FrameQueue;
struct PlatformOptions;

/// Opens web pages and the partner app.
class Links {
public:
    Links(const PlatformOptions& options, FrameQueue& nextFrame) : options(options), nextFrame(nextFrame) {}

    /// Takes "http://", "https://", "mailto:" and "wagerly://" links, and tells whether the desktop did.
    ///
    /// On a phone, handing a bet's result to the partner app sends the game to the background, and the
    /// game relies on its return. So in the frame after such a link, the game loses and regains the focus.
    bool Open(const std::string& url);

    bool OpenStorePage();

    /// Every link that was handed on, whether or not the desktop took it.
    Signal<const std::string&> opened;

private:
    const PlatformOptions& options;
    FrameQueue& nextFrame;
};

} // namespace Tarvo
