#pragma once

#include <cstdint>
#include <vector>

namespace eh {

// The live (enabled, in an active node) components of one kind, kept by the components themselves
// so that the renderer never walks the node tree. Removal swaps with the last entry: O(1), order is
// not kept.
template <class T>
class LiveList {
public:
    struct Entry {
        std::int32_t liveIndex = -1;
    };

    static void Add(T* item) {
        Entry& e = *item;
        if (e.liveIndex >= 0) return;
        e.liveIndex = static_cast<std::int32_t>(Storage().size());
        Storage().push_back(item);
    }

    static void Remove(T* item) {
        Entry& e = *item;
        if (e.liveIndex < 0) return;
        auto& items = Storage();
        T* last = items.back();
        items[e.liveIndex] = last;
        static_cast<Entry&>(*last).liveIndex = e.liveIndex;
        items.pop_back();
        e.liveIndex = -1;
    }

    static const std::vector<T*>& Items() { return Storage(); }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace eh
