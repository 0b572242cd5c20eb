#pragma once
// Named read-outs of a run's state for tools (the headless driver's `dump NAME` and its
// per-step trace). A folder registers an inspector under a name with an owner; the inspector
// returns text and is never called once its owner is gone or its connection dropped.
//
// A name is one word (no blank or control character, at most kMaxNameLength bytes). While a
// live inspector holds a name, a second registration under it is refused with a log line and
// hands back an empty connection: the first holder keeps answering, so a read-out never
// changes meaning half-way through a run. Once the holder is gone the name is free again.
//
// One registry per run, a service of the running loop. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

class Inspectors {
public:
    using PrintFn = std::function<std::string()>;
    static constexpr size_t kMaxNameLength = 64;

    Inspectors() = default;
    Inspectors(const Inspectors&) = delete;
    Inspectors& operator=(const Inspectors&) = delete;
    // The running loop's registry (made on first use); nullptr outside a run.
    static Inspectors* Current();

    // Registering; an empty connection when the name is refused (bad, or held by a live one).
    [[nodiscard]] Connection Register(const Owner& owner, std::string name, PrintFn print);

    // Reading
    // Names of the live inspectors, sorted.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const;
    // The inspector's text; nothing for a name no live inspector holds. An inspector that
    // throws answers a one-line note of the failure (logged), so a tool reading it goes on.
    std::optional<std::string> Print(std::string_view name);

private:
    using Link = detail::CallbackLink<PrintFn>;
    // The live entry of the name, or nullptr; a dead one is dropped on the way.
    Link* Live(std::string_view name) const;

    mutable std::map<std::string, detail::LinkPtr<Link>, std::less<>> entries_;
};

}  // namespace engine
