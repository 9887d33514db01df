#pragma once

#include <unordered_set>

namespace eh {

class EnemiesController;
class MainGates;

// Counts the monsters that get into the camp, and how many of them came in while no section of the
// wall was broken (which only an open gate would allow, and never should). A monster counts once each
// time it crosses in.
class CampEntries {
public:
    void Update(const EnemiesController& monsters, const MainGates& gates);
    int Entries() const { return entries_; }
    int EntriesWhileIntact() const { return entriesWhileIntact_; }

private:
    std::unordered_set<const void*> inside_;
    int entries_ = 0;
    int entriesWhileIntact_ = 0;
};

}  // namespace eh
