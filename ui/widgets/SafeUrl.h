#pragma once
// Addresses that come from outside (online parameters, rich-text links) are opened in the
// system browser only when they are plain https addresses.
#include <string>
#include <string_view>

namespace SafeUrl {

// "https://" and a host, at most 2048 characters, no spaces, quotes, angle brackets,
// backslashes or control characters.
bool IsHttpsAddress(std::string_view url);

// Opens the address through the device's open-URL service when it is one; otherwise logs one
// line naming `what` (not the address) and opens nothing. True when it was handed on.
bool OpenHttps(const std::string& url, std::string_view what);

}  // namespace SafeUrl
