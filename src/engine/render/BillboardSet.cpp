/*
 * Enabling puts a set on the live list; disabling and destruction both remove it.
 */
#include "engine/render/BillboardSet.h"

namespace eh {

BillboardSet::~BillboardSet() {
    LiveList<BillboardSet>::Remove(this);
}

void BillboardSet::OnEnable() {
    LiveList<BillboardSet>::Add(this);
}

void BillboardSet::OnDisable() {
    LiveList<BillboardSet>::Remove(this);
}

}  // namespace eh
