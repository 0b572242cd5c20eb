/*
 * Checks an address by its text alone and passes it to the device only if it fits.
 */
#include "ui/widgets/SafeUrl.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace SafeUrl {

bool IsHttpsAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() > 2048 || url.substr(0, scheme.size()) != scheme) return false;
    for (char c : url) {
        // As a signed char, bytes from 0x80 on would be negative and fail the control-character
        // test.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`') return false;
    }
    const std::string_view rest = url.substr(scheme.size());
    // Without a delimiter the host is the whole rest. An "@" is refused in the host part but
    // accepted in a path.
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.find('@') == std::string_view::npos;
}

bool OpenHttps(const std::string& url, std::string_view what) {
    if (!IsHttpsAddress(url)) {
        engine::Log::Warning(engine::Str(what, ": the address is not a plain https address; not opened"));
        return false;
    }
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    e->GetDevice().OpenURL(url);
    return true;
}

}  // namespace SafeUrl
