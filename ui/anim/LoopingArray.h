#pragma once
// Growable ring buffer: the steps of a tween sequence wait in it. Capacity follows the count:
// a full buffer doubles before it stores, a removal that leaves a quarter halves it, and it
// never drops below one slot (halving one slot would leave nothing to double).
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace MiniAnimation {

template <class E>
class LoopingArray {
public:
    static constexpr int kDefaultCapacity = 10;

    LoopingArray() : LoopingArray(kDefaultCapacity) {}
    explicit LoopingArray(int capacity) : data_(static_cast<size_t>(capacity < 1 ? 1 : capacity)) {}

    int Count() const { return n_; }
    bool IsEmpty() const { return n_ == 0; }
    int Capacity() const { return static_cast<int>(data_.size()); }
    int First() const { return first_; }  // slot of the oldest element
    int Last() const { return last_; }    // slot the next element goes to

    void AddLast(E e) {
        if (n_ == Capacity()) ResetCapacity(2 * n_);
        data_[last_] = std::move(e);
        last_ = (last_ + 1) % Capacity();
        ++n_;
    }

    E RemoveFirst() {
        ThrowIfEmpty();
        E e = std::move(data_[first_]);
        data_[first_] = E{};
        first_ = (first_ + 1) % Capacity();
        --n_;
        if (n_ == Capacity() / 4) ResetCapacity(Capacity() / 2);
        return e;
    }

    const E& GetFirst() const {
        ThrowIfEmpty();
        return data_[first_];
    }

    // Not compared with Count: callers index inside the elements.
    const E& GetAt(int index) const {
        ThrowIfEmpty();
        return data_[(first_ + index) % Capacity()];
    }

    // Moves the elements, in order, to the front of a fresh array.
    void ResetCapacity(int newCapacity) {
        if (newCapacity < 1) newCapacity = 1;
        if (newCapacity < n_) newCapacity = n_;
        std::vector<E> fresh(static_cast<size_t>(newCapacity));
        for (int i = 0; i < n_; ++i) fresh[i] = std::move(data_[(first_ + i) % Capacity()]);
        data_ = std::move(fresh);
        first_ = 0;
        last_ = n_ % newCapacity;
    }

    std::string ToString() const {
        std::ostringstream out;
        out << "[";
        for (int i = 0; i < n_; ++i) {
            if (i > 0) out << ",";
            if constexpr (requires(std::ostream& o, const E& v) { o << v; }) out << GetAt(i);
        }
        out << "]";
        return out.str();
    }

private:
    void ThrowIfEmpty() const {
        if (n_ == 0) throw std::logic_error("Array Empty");
    }

    std::vector<E> data_;  // the slots; slots outside the elements hold E{}
    int first_ = 0;
    int last_ = 0;
    int n_ = 0;
};

}  // namespace MiniAnimation
