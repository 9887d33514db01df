/*
 * Reads the store page address from its data node and refuses one that lacks a lower-case http or
 * https prefix or that DeviceServices cannot open.
 */
#include "game/config/StorePage.h"

#include "engine/device/DeviceServices.h"
#include "engine/storage/DataNode.h"

namespace eh {

StorePage StorePage::FromData(const DataNode& data) {
    data.OnlyKeys({"url"});
    StorePage page;
    page.url = data["url"].String();
    const bool web = page.url.starts_with("https://") || page.url.starts_with("http://");
    if (!web || !DeviceServices::IsOpenableUrl(page.url))
        data["url"].Fail("must be an http or https address, found '" + page.url + "'");
    return page;
}

}  // namespace eh
