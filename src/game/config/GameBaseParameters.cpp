/*
 * Fills a GameBaseParameters record from configuration data, laying the values found over the
 * class defaults. Numbers are read one by one, with range checks on rewards and delays, while the
 * money format strings go through two parallel tables and one loop. The result is returned by
 * value and keeps no link to the data node.
 */
#include "game/config/GameBaseParameters.h"

namespace eh {

GameBaseParameters GameBaseParameters::FromData(const DataNode& data) {
    // Keys are case-sensitive: formatingMoney_q and formatingMoney_Q, like the s/S and d/D pairs,
    // are different settings. A new parameter needs its key here as well as a read below.
    data.OnlyKeys({"timeToInteractUI",        "timeToShowHiddenButton",    "reRateUsDelta",
                   "secondReRateUsDelta",     "playerLevelToInterstitial", "coinReward",
                   "coinRewardBoss",          "formatingMoneyString",      "formatingMoneyAt_One_K_String",
                   "formatingMoney_K_String", "formatingMoney_K",          "formatingMoney_M_String",
                   "formatingMoney_M",        "formatingMoney_B_String",   "formatingMoney_B",
                   "formatingMoney_T_String", "formatingMoney_T",          "formatingMoney_q_String",
                   "formatingMoney_q",        "formatingMoney_Q_String",   "formatingMoney_Q",
                   "formatingMoney_s_String", "formatingMoney_s",          "formatingMoney_S_String",
                   "formatingMoney_S",        "formatingMoney_O_String",   "formatingMoney_O",
                   "formatingMoney_N_String", "formatingMoney_N",          "formatingMoney_d_String",
                   "formatingMoney_d",        "formatingMoney_U_String",   "formatingMoney_U",
                   "formatingMoney_D_String", "formatingMoney_D"});
    // Each read below passes the field's current value as the fallback, so this
    // default-constructed record supplies the number or text for a key that is left out.
    GameBaseParameters p;
    p.timeToInteractUI = data.Float("timeToInteractUI", p.timeToInteractUI);
    p.timeToShowHiddenButton = data.Float("timeToShowHiddenButton", p.timeToShowHiddenButton);
    p.reRateUsDelta = data.Int("reRateUsDelta", p.reRateUsDelta);
    p.secondReRateUsDelta = data.Int("secondReRateUsDelta", p.secondReRateUsDelta);
    p.playerLevelToInterstitial = data.Int("playerLevelToInterstitial", p.playerLevelToInterstitial);
    // A reward of 0 is accepted; only negative amounts are refused.
    p.coinReward = data.NonNegativeInt("coinReward", p.coinReward);
    p.coinRewardBoss = data.NonNegativeInt("coinRewardBoss", p.coinRewardBoss);
    // Both defaults are positive, so a negative value can only have come from the data, and the
    // node used to report the error exists.
    if (p.reRateUsDelta < 0) data["reRateUsDelta"].Fail("a delay must not be negative");
    if (p.secondReRateUsDelta < 0) data["secondReRateUsDelta"].Fail("a delay must not be negative");
    // The pointers aim into the local record p and are used only before it is returned. Entry i
    // here belongs to entry i of formatKeys, so a string has to be added at the same position in
    // both tables.
    std::string* formats[] = {&p.formatingMoneyString,    &p.formatingMoneyAt_One_K_String,
                              &p.formatingMoney_K_String, &p.formatingMoney_K,
                              &p.formatingMoney_M_String, &p.formatingMoney_M,
                              &p.formatingMoney_B_String, &p.formatingMoney_B,
                              &p.formatingMoney_T_String, &p.formatingMoney_T,
                              &p.formatingMoney_q_String, &p.formatingMoney_q,
                              &p.formatingMoney_Q_String, &p.formatingMoney_Q,
                              &p.formatingMoney_s_String, &p.formatingMoney_s,
                              &p.formatingMoney_S_String, &p.formatingMoney_S,
                              &p.formatingMoney_O_String, &p.formatingMoney_O,
                              &p.formatingMoney_N_String, &p.formatingMoney_N,
                              &p.formatingMoney_d_String, &p.formatingMoney_d,
                              &p.formatingMoney_U_String, &p.formatingMoney_U,
                              &p.formatingMoney_D_String, &p.formatingMoney_D};
    // The names repeat the order of the table above, 28 entries in each. Swapping two lines here
    // would put a valid text into the wrong field with no error.
    const char* formatKeys[] = {"formatingMoneyString",    "formatingMoneyAt_One_K_String",
                                "formatingMoney_K_String", "formatingMoney_K",
                                "formatingMoney_M_String", "formatingMoney_M",
                                "formatingMoney_B_String", "formatingMoney_B",
                                "formatingMoney_T_String", "formatingMoney_T",
                                "formatingMoney_q_String", "formatingMoney_q",
                                "formatingMoney_Q_String", "formatingMoney_Q",
                                "formatingMoney_s_String", "formatingMoney_s",
                                "formatingMoney_S_String", "formatingMoney_S",
                                "formatingMoney_O_String", "formatingMoney_O",
                                "formatingMoney_N_String", "formatingMoney_N",
                                "formatingMoney_d_String", "formatingMoney_d",
                                "formatingMoney_U_String", "formatingMoney_U",
                                "formatingMoney_D_String", "formatingMoney_D"};
    // The bound comes from formats alone, so formatKeys must be at least as long or the loop would
    // read past its end. Passing the old string as fallback keeps the default for an absent key.
    for (std::size_t i = 0; i < std::size(formats); ++i)
        *formats[i] = data.String(formatKeys[i], *formats[i]);
    return p;
}

}  // namespace eh
