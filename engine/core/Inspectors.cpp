/*
 * Keeps a table of named text read-outs, each entry sharing its link with the connection handed
 * back to the registrant. The table is not told when a link dies: Live and Names test the entries
 * they meet and erase dead ones, so even the const reads can change it. Register and Print both go
 * through Live, which frees a dead holder's name for reuse.
 */
#include "engine/core/Inspectors.h"

#include <cctype>
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Loop.h"

namespace engine {

namespace {
bool IsWord(std::string_view name) {
    if (name.empty() || name.size() > Inspectors::kMaxNameLength) return false;
    for (char c : name) {
        // Plain char may be signed, and the ctype calls are undefined for negative values other
        // than EOF, so bytes above 127 need the cast.
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u) || std::iscntrl(u)) return false;
    }
    return true;
}
}  // namespace

Inspectors* Inspectors::Current() {
    Loop* loop = Loop::Current();
    return loop ? &loop->Services().GetOrCreate<Inspectors>() : nullptr;
}

Connection Inspectors::Register(const Owner& owner, std::string name, PrintFn print) {
    if (!IsWord(name)) {
        Log::Warning(Str("inspector refused: its name must be one word of 1 to ", kMaxNameLength, " characters"));
        return {};
    }
    if (!print) {
        Log::Warning(Str("inspector '", name, "' refused: it prints nothing"));
        return {};
    }
    if (Live(name)) {
        Log::Warning(Str("inspector '", name, "' refused: the name is taken"));
        return {};
    }
    auto link = detail::LinkPtr<Link>::Make();
    link->owner = owner;
    link->fn = std::move(print);
    // Made first, because the next line moves link into the table.
    Connection connection(link);
    entries_[std::move(name)] = std::move(link);
    return connection;
}

Inspectors::Link* Inspectors::Live(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    if (it->second->IsLive()) return it->second.Get();
    entries_.erase(it);
    return nullptr;
}

std::vector<std::string> Inspectors::Names() const {
    std::vector<std::string> out;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second->IsLive()) {
            // erase returns the following entry, so the iterator is advanced by hand only when an
            // entry is kept.
            it = entries_.erase(it);
            continue;
        }
        out.push_back(it->first);
        ++it;
    }
    return out;
}

bool Inspectors::Has(std::string_view name) const { return Live(name) != nullptr; }

std::optional<std::string> Inspectors::Print(std::string_view name) {
    Link* live = Live(name);
    if (!live) return std::nullopt;
    // Held for the call: the inspector may drop its own connection or register others.
    detail::LinkPtr<Link> running(live);
    try {
        return running->fn();
    } catch (const std::exception& e) {
        Log::Error(Str("inspector '", name, "' failed: ", e.what()));
        return Str("(inspector '", name, "' failed)");
    }
}

}  // namespace engine
