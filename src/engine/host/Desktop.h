#pragma once

#include <string>

/// Hands things to the desktop's own programs. No shell is involved, and nothing waits for them.
namespace Tarvo::Desktop {

/// False when the desktop has no program for opening links.
bool OpenUrl(const std::string& url);
void ShowNotification(const std::string& title, const std::string& body);

} // namespace Tarvo::Desktop
