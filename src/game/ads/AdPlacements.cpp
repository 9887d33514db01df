/*
 * Reads the advert data tree into typed settings, ad units and placements, and refuses
 * contradictory data on the way, so that the rest of the game can rely on it. FromData takes the
 * two optional sections first and then walks the channels; for each one ReadChannel collects the
 * units before the placements, because a placement is checked against the slots those units
 * declare. Checks within one entry sit next to its reading, while checks between entries wait
 * until the lists are known. Of then serves the finished lists by channel.
 */
#include "game/ads/AdPlacements.h"

#include <set>

#include "engine/storage/DataNode.h"

namespace eh {

namespace {

using KVXType::InitAdType;
using KVXType::ShowAdType;

// The channel is not a field of the unit's data: it comes from the key the unit is listed under. A
// missing limit becomes -1, and missing texts stay empty.
AdData ReadUnit(const DataNode& node, KVXType::Channel channel) {
    node.OnlyKeys({"adType", "openId", "param", "limit", "style", "adId", "testAdId"});
    AdData unit;
    unit.channel = channel;
    unit.adType = node["adType"].Enum<InitAdType>();
    unit.openId = node.String("openId", "");
    unit.param = node["param"].NonNegativeInt();
    unit.limit = node.Int("limit", -1);
    unit.style = node.String("style", "");
    unit.adId = node.String("adId", "");
    unit.testAdId = node.String("testAdId", "");
    return unit;
}

// Decides two things: which placements may pause the game, and, through NeedsUnit, which must have
// a unit behind their slot.
bool IsInterstitial(ShowAdType type) {
    return type == ShowAdType::showInterstitialAd || type == ShowAdType::showNativeInterstitialAd;
}

// The show kinds that answer through a slot of their own, which an ad unit must have initialised.
bool NeedsUnit(ShowAdType type) {
    return IsInterstitial(type) || type == ShowAdType::showRewardVideo;
}

// Reads one placement, then checks the fields that depend on each other. The switches default to
// off except isFirst, so an entry with just key and showAdType gets slot 0 and no interval,
// cool-down, delay or refresh.
KVXShowAD ReadPlacement(const DataNode& node) {
    node.OnlyKeys({"key", "showAdType", "param", "isFirst", "isInterval", "interval", "stopInterval",
                   "isPause", "isCD", "CDTime", "stopCDTime", "isDealyTime", "delayTime", "isRefresh",
                   "refreshTime", "isRemoveKey", "removeKey", "isBannerRefreshForScene", "sceneName"});
    KVXShowAD p;
    p.key = node["key"].String();
    if (p.key.empty()) node["key"].Fail("must not be empty");
    p.showAdType = node["showAdType"].Enum<ShowAdType>();
    p.param = node.NonNegativeInt("param", 0);
    p.isFirst = node.Bool("isFirst", true);
    p.isInterval = node.Bool("isInterval", false);
    p.interval = node.NonNegativeInt("interval", 0);
    p.stopInterval = node.Bool("stopInterval", false);
    p.isPause = node.Bool("isPause", false);
    p.isCD = node.Bool("isCD", false);
    p.CDTime = node.NonNegativeInt("CDTime", 0);
    p.stopCDTime = node.Bool("stopCDTime", false);
    p.isDealyTime = node.Bool("isDealyTime", false);
    p.delayTime = node.NonNegativeInt("delayTime", 0);
    p.isRefresh = node.Bool("isRefresh", false);
    p.refreshTime = node.NonNegativeInt("refreshTime", 0);
    p.isRemoveKey = node.Bool("isRemoveKey", false);
    p.removeKey = node.String("removeKey", "");
    p.isBannerRefreshForScene = node.Bool("isBannerRefreshForScene", false);
    p.sceneName = node.String("sceneName", "");
    // Only an interstitial's close lifts the pause: any other kind would hold the game for ever.
    if (p.isPause && !IsInterstitial(p.showAdType))
        node["isPause"].Fail("only interstitial placements may pause the game, this one is " +
                             std::string(ToString(p.showAdType)));
    // refreshTime falls back to 0, so an entry that sets isRefresh and leaves the time out is
    // refused here too.
    if (p.isRefresh && p.refreshTime <= 0) node["refreshTime"].Fail("must be above 0 when isRefresh is set");
    // Only the presence of a name is checked here. Whether it exists can't be known until the
    // channel's whole list has been read, so ReadChannel does that.
    if (p.isRemoveKey && p.removeKey.empty()) node["isRemoveKey"].Fail("needs a removeKey");
    if (p.isBannerRefreshForScene && p.sceneName.empty())
        node["isBannerRefreshForScene"].Fail("needs a sceneName");
    return p;
}

// Reads units first, placements second and the references between placements last; each step needs
// what the one before collected.
ChannelPlacements ReadChannel(const DataNode& node, KVXType::Channel channel) {
    node.OnlyKeys({"init", "req"});
    ChannelPlacements placements;
    std::set<int> slots;
    for (const DataNode& unit : node["init"].Items()) {
        placements.init.push_back(ReadUnit(unit, channel));
        slots.insert(placements.init.back().param);
    }
    std::set<std::string> keys;
    for (const DataNode& entry : node["req"].Items()) {
        KVXShowAD placement = ReadPlacement(entry);
        // insert reports false when the key was already in the set, which catches the second of
        // two equal keys. Keys need to be unique only within one channel.
        if (!keys.insert(placement.key).second)
            entry["key"].Fail("the placement '" + placement.key + "' is listed twice");
        // With units in slots 1 and 2, a showRewardVideo placement with param 3 is refused, while
        // a kind outside NeedsUnit passes with any slot.
        if (NeedsUnit(placement.showAdType) && !slots.count(placement.param))
            entry["param"].Fail("no ad unit of this channel has the slot " + std::to_string(placement.param));
        placements.req.push_back(std::move(placement));
    }
    // A second pass, so that removeKey may name a placement listed further down. Each entry added
    // exactly one placement, so i is also the entry's position in the data.
    for (std::size_t i = 0; i < placements.req.size(); ++i) {
        const KVXShowAD& p = placements.req[i];
        if (p.isRemoveKey && !keys.count(p.removeKey))
            node["req"][i]["removeKey"].Fail("no placement '" + p.removeKey + "' in this channel");
    }
    return placements;
}

AdManagerSettings ReadManager(const DataNode& node) {
    node.OnlyKeys({"isLog", "kvxTools", "isRefresh", "setBannerIntervalTime", "bannerKey"});
    AdManagerSettings s;
    s.isLog = node.Bool("isLog", true);
    s.kvxTools = node.Bool("kvxTools", true);
    s.isRefresh = node.Bool("isRefresh", false);
    s.setBannerIntervalTime = node.NonNegativeFloat("setBannerIntervalTime", 0.0f);
    s.bannerKey = node.String("bannerKey", "");
    // Written as a negated comparison so that NaN is refused as well; a test for <= 0 would let it
    // through.
    if (s.isRefresh && !(s.setBannerIntervalTime > 0.0f))
        node["setBannerIntervalTime"].Fail("must be above 0 when isRefresh is set");
    if (s.isRefresh && s.bannerKey.empty()) node["isRefresh"].Fail("needs a bannerKey");
    return s;
}

// The fallbacks are the struct's own initial values, so the defaults are kept in one place, the
// header. An interstitial's countdown may be 0, which makes it closable at once.
SimulatedSdkSettings ReadSimulated(const DataNode& node) {
    node.OnlyKeys({"rewardSeconds", "interstitialSeconds", "headlessCloseSeconds"});
    SimulatedSdkSettings s;
    s.rewardSeconds = node.PositiveFloat("rewardSeconds", s.rewardSeconds);
    s.interstitialSeconds = node.NonNegativeFloat("interstitialSeconds", s.interstitialSeconds);
    s.headlessCloseSeconds = node.PositiveFloat("headlessCloseSeconds", s.headlessCloseSeconds);
    return s;
}

}  // namespace

AdPlacements AdPlacements::FromData(const DataNode& data) {
    data.OnlyKeys({"manager", "simulatedSdk", "channels"});
    AdPlacements placements;
    // Without this section the manager keeps the defaults of AdManagerSettings, and the simulated
    // SDK likewise keeps its own.
    if (auto manager = data.Find("manager")) placements.manager = ReadManager(*manager);
    if (auto simulated = data.Find("simulatedSdk")) placements.simulated = ReadSimulated(*simulated);
    const DataNode channels = data["channels"];
    for (const std::string& name : channels.Keys()) {
        KVXType::Channel channel{};
        if (!TryParse(name, channel)) channels[name].Fail("unknown channel '" + name + "'");
        // NONE is a real enum value, so parsing its name succeeds and it needs a refusal of its
        // own.
        if (channel == KVXType::Channel::NONE) channels[name].Fail("the channel NONE shows no adverts");
        placements.channels[channel] = ReadChannel(channels[name], channel);
    }
    return placements;
}

// Returns a reference in both cases. The empty result is static and so outlives the call; a found
// one lives only as long as this object and its map entry.
const ChannelPlacements& AdPlacements::Of(KVXType::Channel channel) const {
    static const ChannelPlacements none;
    auto it = channels.find(channel);
    return it == channels.end() ? none : it->second;
}

}  // namespace eh
