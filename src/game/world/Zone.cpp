#include "game/world/Zone.h"

namespace eh {

void Zone::AsyncLoadZone(LocationZones&) {}
void Zone::UpdateValidateData() {}

}  // namespace eh
