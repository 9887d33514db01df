#pragma once

#include <vector>

namespace eh {

// Records looked up by key are searched from the front, the first match wins, and a record
// created on demand goes at the end. References stay valid only until the list grows.
template <class T, class Match>
T* FindRecord(std::vector<T>& list, Match match) {
    for (auto& record : list)
        if (match(record)) return &record;
    return nullptr;
}

template <class T, class Match>
const T* FindRecord(const std::vector<T>& list, Match match) {
    for (const auto& record : list)
        if (match(record)) return &record;
    return nullptr;
}

template <class T, class Match, class Make>
T& FindOrAddRecord(std::vector<T>& list, Match match, Make make) {
    if (T* found = FindRecord(list, match)) return *found;
    list.push_back(make());
    return list.back();
}

}  // namespace eh
