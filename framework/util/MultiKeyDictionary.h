#pragma once
// A map from T1 to maps from T2 to T3; indexing with a T1 makes its inner map on first access.
#include <map>

template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto outer = this->find(key1);
        return outer != this->end() && outer->second.count(key2) != 0;
    }
};
