#pragma once

#include <vector>

namespace eh {

// A panel that a PanelSwitcher shows and hides, identified by a key (the game's panel type).
template <class Key>
class SwitchablePanel {
public:
    virtual ~SwitchablePanel() = default;
    virtual Key PanelKey() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Holds every panel in the order they registered and switches them:
// alone — show the first panel with the key, then hide every panel with another key, in order;
// along — show the first panel with the key over whatever is visible.
// A key no panel has shows nothing (alone then hides everything).
template <class Key>
class PanelSwitcher {
public:
    using Panel = SwitchablePanel<Key>;

    void Register(Panel* panel) { panels_.push_back(panel); }
    void Unregister(Panel* panel) { std::erase(panels_, panel); }
    const std::vector<Panel*>& Panels() const { return panels_; }

    Panel* Find(Key key) const {
        for (Panel* panel : panels_)
            if (panel->PanelKey() == key) return panel;
        return nullptr;
    }

    void ShowAlone(Key key) {
        if (Panel* panel = Find(key)) panel->Show();
        for (Panel* panel : panels_)
            if (panel->PanelKey() != key) panel->Hide();
    }

    void ShowAlong(Key key) {
        if (Panel* panel = Find(key)) panel->Show();
    }

private:
    std::vector<Panel*> panels_;
};

}  // namespace eh
