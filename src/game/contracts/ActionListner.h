#pragma once

#include <functional>
#include <vector>

namespace eh {

// A list of parameterless callbacks. A callback is removed by the id AddListner returned.
class ActionListner {
public:
    using Callback = std::function<void()>;

    int AddListner(Callback callback);
    void Remove(int id);
    void RemoveAll();
    void Invoke();
    std::size_t Count() const { return onAction.size(); }

private:
    std::vector<std::pair<int, Callback>> onAction;
    int nextId_ = 1;
};

}  // namespace eh
