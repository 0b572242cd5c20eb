#pragma once
// A widget's reference to a component elsewhere in its tree (a scroll view's content, a
// toggle's check mark). It holds a Ref, so it goes empty when the target dies. When the
// widget is copied by Instantiate, a target inside the copied tree is found again in the copy
// by its path relative to the widget (as a designer expects); a target outside stays the same.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiFields.h"

namespace engine {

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
        if (auto rel = UiFields::RelativePath(owner.gameObject(), target->gameObject()))
            copy.path_ = *rel;
        else
            copy.ref_ = target;
        return copy;
    }

private:
    mutable Ref<T> ref_;
    mutable std::optional<std::string> path_;  // set on a copy until first use resolves it
};

}  // namespace engine
