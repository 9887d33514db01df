#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace eh {

// A static multicast callback. Handlers are keyed by their owner, run synchronously in the order
// they were added, and a raise sees the list as it was when it began: handlers added during a raise
// wait for the next one, handlers removed during a raise still run in it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    struct Entry {
        const void* owner = nullptr;
        Handler handler;
        std::uint64_t removedAt = 0;  // 0 while the handler is registered
    };

    void Add(const void* owner, Handler handler) {
        entries_.push_back(Entry{owner, std::move(handler), 0});
        ++liveCount_;
    }

    // Removes every handler the owner added.
    void Remove(const void* owner) {
        for (auto& e : entries_) {
            if (e.removedAt == 0 && e.owner == owner) {
                e.removedAt = ++serial_;
                --liveCount_;
            }
        }
        Compact();
    }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        const std::uint64_t startedAt = serial_;
        const std::size_t count = entries_.size();
        ++raiseDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.removedAt != 0 && e.removedAt <= startedAt) continue;
            e.handler(args...);
        }
        --raiseDepth_;
        Compact();
    }

    void operator()(Args... args) { Raise(args...); }

    bool Empty() const { return liveCount_ == 0; }
    std::size_t Count() const { return liveCount_; }
    bool HasOwner(const void* owner) const {
        for (const auto& e : entries_)
            if (e.removedAt == 0 && e.owner == owner) return true;
        return false;
    }

    // The registered (owner, handler) pairs in order, for the places that walk receivers one at a time.
    std::vector<std::pair<const void*, Handler>> Handlers() const {
        std::vector<std::pair<const void*, Handler>> out;
        out.reserve(liveCount_);
        for (const auto& e : entries_)
            if (e.removedAt == 0) out.emplace_back(e.owner, e.handler);
        return out;
    }

    // The owners of the registered handlers in order, into a list the caller keeps (no allocation
    // once it has grown), for the places that walk receivers one at a time.
    void Owners(std::vector<const void*>& out) const {
        out.clear();
        for (const auto& e : entries_)
            if (e.removedAt == 0) out.push_back(e.owner);
    }

    // Runs the handlers the owner has registered now; false when it has none.
    bool RaiseFor(const void* owner, Args... args) {
        bool raised = false;
        ++raiseDepth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.removedAt != 0 || e.owner != owner) continue;
            e.handler(args...);
            raised = true;
        }
        --raiseDepth_;
        Compact();
        return raised;
    }

    void Clear() {
        for (auto& e : entries_)
            if (e.removedAt == 0) e.removedAt = ++serial_;
        liveCount_ = 0;
        Compact();
    }

private:
    void Compact() {
        if (raiseDepth_ != 0 || liveCount_ == entries_.size()) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removedAt != 0; });
    }

    std::deque<Entry> entries_;  // a deque keeps running handlers in place while others are appended
    std::size_t liveCount_ = 0;
    std::uint64_t serial_ = 0;
    int raiseDepth_ = 0;
};

}  // namespace eh
