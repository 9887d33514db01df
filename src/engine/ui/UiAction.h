#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eh {

// The listeners of one widget event (a button's click, a receiver's pointer-down), in the order added.
// Invoking works on a copy, so a listener may add or remove listeners.
class UiAction {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    std::size_t Count() const { return listeners_.size(); }

    void Invoke() const {
        if (listeners_.empty()) return;
        const std::vector<Listener> snapshot = listeners_;
        for (const auto& listener : snapshot)
            listener();
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace eh
