#pragma once
// A widget's reference to a component elsewhere in its tree (a scroll view's content, a
// toggle's check mark). It holds a Ref, so it goes empty when the target dies. When the
// widget is copied by Instantiate, a target inside the copied tree is found again in the copy
// by its path relative to the widget (as a designer expects); a target outside stays the same.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// "View_Login/loginBtn" style path from `from` down to `to`; nullopt when `to` is not `from`
// or one of its descendants.
inline std::optional<std::string> RelativePath(const GameObject& from, const GameObject& to) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &to; g; g = g->ParentObject()) {
        if (g == &from) {
            std::string path;
            for (auto i = chain.rbegin(); i != chain.rend(); ++i) path += (path.empty() ? "" : "/") + (*i)->Name();
            return path;
        }
        chain.push_back(g);
    }
    return std::nullopt;
}

template <class T>
class UiRef {
public:
    UiRef() = default;

    T* Get(const Component& owner) const {
        if (path_) {
            GameObject* g = path_->empty() ? &owner.gameObject() : owner.gameObject().Find(*path_);
            ref_ = g ? g->GetComponent<T>() : nullptr;
            path_.reset();
        }
        return ref_.Get();
    }
    void Set(T* target) {
        ref_ = target;
        path_.reset();
    }
    // The reference as the copy of `owner` should see it.
    UiRef CopyFor(const Component& owner) const {
        UiRef copy;
        T* target = Get(owner);
        if (!target) return copy;
        if (auto rel = RelativePath(owner.gameObject(), target->gameObject()))
            copy.path_ = *rel;
        else
            copy.ref_ = target;
        return copy;
    }

private:
    mutable Ref<T> ref_;
    mutable std::optional<std::string> path_;  // set on a copy until first use resolves it
};

// A UiRef as a template field: "@path" like any reference, and a copy points into the copy.
template <class T>
struct FieldRef<UiRef<T>> {
    using Target = T;
    static void Set(UiRef<T>& ref, T* target) { ref.Set(target); }
    static T* Get(const UiRef<T>& ref, const Component& owner) { return ref.Get(owner); }
    static void Copy(const UiRef<T>& from, UiRef<T>& to, const Component& owner) { to = from.CopyFor(owner); }
};

}  // namespace engine
