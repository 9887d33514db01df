#pragma once

#include <string>
#include <vector>

namespace eh {

class PlayerData;

// Records are looked up by key and the first match wins, so a second record with the same key
// (two records of one world, two of one zone) would hide what it holds. A document read back
// therefore has its duplicates folded into the first record of their key, keeping the further
// progress of the two: the higher level or count, unlocked over locked, done over not done. A
// backpack that lists a resource twice keeps the sum. Each fold adds a line "path: what" to
// `notes`. A document without duplicates is left exactly as it is.
void MergeDuplicateRecords(PlayerData& record, std::vector<std::string>& notes);

}  // namespace eh
