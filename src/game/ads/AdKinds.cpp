/*
 * Teaches the scene builder two advert components, reading their settings from scene data.
 * RegisterAdKinds ties each kind name to a function that adds the component to a node and fills
 * its fields, so it has to run before scenes using those names are built. Bad names and
 * combinations are reported through Fail on the setting concerned.
 */
#include "engine/runtime/Node.h"
#include "engine/storage/DataNode.h"
#include "game/ads/KVXBtn.h"
#include "game/ads/showbanner.h"
#include "game/core/SceneBuilder.h"

namespace eh {

namespace {

void BuildShowBanner(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({});
    node.AddComponent<showbanner>();
}

// {"channel": "OPPO", "isActive": true, "btnType": "PRIVACY", "useType": "COLLISION", "key": "", "callBack":
// ""}
void BuildKVXBtn(Node& node, const DataNode& settings, SceneBuilder&) {
    // Keep this list in step with the settings read below; a new setting has to be added in both
    // places.
    settings.OnlyKeys({"channel", "isActive", "btnType", "useType", "key", "callBack"});
    auto* button = node.AddComponent<KVXBtn>();
    button->channel = settings.Enum<KVXType::Channel>("channel", KVXType::Channel::NONE);
    button->isActive = settings.Bool("isActive", true);
    const std::string type = settings.String("btnType", "AGE");
    static const std::pair<const char*, BtnType> kTypes[] = {{"AGE", BtnType::AGE},
                                                             {"PRIVACY", BtnType::PRIVACY},
                                                             {"AD_CLICK_EVENT", BtnType::AD_CLICK_EVENT},
                                                             {"ACCOMPANYING", BtnType::ACCOMPANYING}};
    // Stays false when no table name matches exactly, case included. A missing btnType reads as
    // AGE, which is in the table, so leaving it out is valid.
    bool known = false;
    for (const auto& [name, value] : kTypes)
        if (type == name) {
            button->btnType = value;
            known = true;
        }
    if (!known)
        settings["btnType"].Fail("unknown BtnType '" + type +
                                 "' (AGE, PRIVACY, AD_CLICK_EVENT, ACCOMPANYING)");
    const std::string use = settings.String("useType", "UGUI");
    if (use != "UGUI" && use != "COLLISION")
        settings["useType"].Fail("must be UGUI or COLLISION, found '" + use + "'");
    button->useType = use == "UGUI" ? UseType::UGUI : UseType::COLLISION;
    button->key = settings.String("key", "");
    button->callBack = settings.String("callBack", "");
    // These two types need a key, while AGE and PRIVACY may leave it empty. The test waits until
    // both btnType and key have been read.
    if (button->btnType == BtnType::AD_CLICK_EVENT || button->btnType == BtnType::ACCOMPANYING)
        if (button->key.empty()) settings["btnType"].Fail("an advert button needs a key");
}

}  // namespace

void RegisterAdKinds() {
    SceneBuilder::RegisterKind("showbanner", BuildShowBanner);
    SceneBuilder::RegisterKind("KVXBtn", BuildKVXBtn);
}

}  // namespace eh
