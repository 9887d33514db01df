/*
 * Reads one property entry; since ReadCurve does the parsing, its curve may also be a plain
 * number.
 */
#include "game/config/BalanceProperty.h"

#include "game/config/ConfigReaders.h"

namespace eh {

BalanceProperty BalanceProperty::FromData(const DataNode& data) {
    data.OnlyKeys({"PropertyType", "BalanceCurve"});
    return {data["PropertyType"].Enum<PlayerPropertyType>(), ReadCurve(data["BalanceCurve"])};
}

}  // namespace eh
