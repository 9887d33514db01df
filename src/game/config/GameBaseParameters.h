/*
 * Holds the tunable numbers and money format strings of the interface and economy, each with a
 * built-in default that makes a default-constructed object usable without configuration. FromData
 * returns a fresh record with the configured values laid over those defaults, and the const
 * getters then hand them out unchanged. The fields are public too, so the getters are a
 * convenience and not a barrier against writes.
 */
#pragma once

#include <string>

#include "engine/storage/DataNode.h"

namespace eh {

// Base parameters of the interface and the economy.
class GameBaseParameters {
public:
    // This default and those below are also the fallbacks FromData uses, so changing one changes
    // the result for configurations that leave out its key.
    float timeToInteractUI = 0.3f;
    float timeToShowHiddenButton = 3;
    // Counted in seconds: 72 * 3600 = 259200. FromData refuses a negative value for this delay and
    // the next one, but allows 0.
    int reRateUsDelta = 259200;       // 72 hours
    int secondReRateUsDelta = 86400;  // 24 hours
    int playerLevelToInterstitial = 3;
    // The two rewards have separate keys and happen to share a default; changing one in the
    // configuration leaves the other at 55.
    int coinReward = 55;
    int coinRewardBoss = 55;
    // The strings from here down are only stored here; FromData does not check that they are
    // well-formed patterns.
    std::string formatingMoneyString = "$#,0";
    std::string formatingMoneyAt_One_K_String = "#0";
    // Each unit from here on has a pair of strings: a number pattern that ends in the unit's
    // letter, and the letter alone. They are read from separate keys, so a changed letter must be
    // changed in both.
    std::string formatingMoney_K_String = "#0.0K", formatingMoney_K = "K";
    std::string formatingMoney_M_String = "#0.0M", formatingMoney_M = "M";
    std::string formatingMoney_B_String = "#0.0B", formatingMoney_B = "B";
    std::string formatingMoney_T_String = "#0.0T", formatingMoney_T = "T";
    // Case tells units apart: q and Q, s and S, d and D are distinct fields with distinct keys, so
    // these names must not be normalised.
    std::string formatingMoney_q_String = "#0.0q", formatingMoney_q = "q";
    std::string formatingMoney_Q_String = "#0.0Q", formatingMoney_Q = "Q";
    std::string formatingMoney_s_String = "#0.0s", formatingMoney_s = "s";
    std::string formatingMoney_S_String = "#0.0S", formatingMoney_S = "S";
    std::string formatingMoney_O_String = "#0.0O", formatingMoney_O = "O";
    std::string formatingMoney_N_String = "#0.0N", formatingMoney_N = "N";
    std::string formatingMoney_d_String = "#0.0d", formatingMoney_d = "d";
    std::string formatingMoney_U_String = "#0.0U", formatingMoney_U = "U";
    std::string formatingMoney_D_String = "#0.0D", formatingMoney_D = "D";

    float TimeToInteractUI() const { return timeToInteractUI; }
    float TimeToShowHiddenButton() const { return timeToShowHiddenButton; }
    int ReRateUsDelta() const { return reRateUsDelta; }
    int SecondReRateUsDelta() const { return secondReRateUsDelta; }
    int PlayerLevelToInterstitial() const { return playerLevelToInterstitial; }
    int CoinReward() const { return coinReward; }
    int CoinRewardBoss() const { return coinRewardBoss; }
    // The string getters return references into this object, which spares a copy but ties the
    // result to its lifetime; a later assignment to the record changes the text seen through them.
    const std::string& FormatingMoneyString() const { return formatingMoneyString; }
    const std::string& FormatingMoneyAt_One_K_String() const { return formatingMoneyAt_One_K_String; }
    const std::string& FormatingMoney_K_String() const { return formatingMoney_K_String; }
    const std::string& FormatingMoney_K() const { return formatingMoney_K; }
    const std::string& FormatingMoney_M_String() const { return formatingMoney_M_String; }
    const std::string& FormatingMoney_M() const { return formatingMoney_M; }
    const std::string& FormatingMoney_B_String() const { return formatingMoney_B_String; }
    const std::string& FormatingMoney_B() const { return formatingMoney_B; }
    const std::string& FormatingMoney_T_String() const { return formatingMoney_T_String; }
    const std::string& FormatingMoney_T() const { return formatingMoney_T; }
    const std::string& FormatingMoney_q_String() const { return formatingMoney_q_String; }
    const std::string& FormatingMoney_q() const { return formatingMoney_q; }
    const std::string& FormatingMoney_Q_String() const { return formatingMoney_Q_String; }
    const std::string& FormatingMoney_Q() const { return formatingMoney_Q; }
    const std::string& FormatingMoney_s_String() const { return formatingMoney_s_String; }
    const std::string& FormatingMoney_s() const { return formatingMoney_s; }
    const std::string& FormatingMoney_S_String() const { return formatingMoney_S_String; }
    const std::string& FormatingMoney_S() const { return formatingMoney_S; }
    const std::string& FormatingMoney_O_String() const { return formatingMoney_O_String; }
    const std::string& FormatingMoney_O() const { return formatingMoney_O; }
    const std::string& FormatingMoney_N_String() const { return formatingMoney_N_String; }
    const std::string& FormatingMoney_N() const { return formatingMoney_N; }
    const std::string& FormatingMoney_d_String() const { return formatingMoney_d_String; }
    const std::string& FormatingMoney_d() const { return formatingMoney_d; }
    const std::string& FormatingMoney_U_String() const { return formatingMoney_U_String; }
    const std::string& FormatingMoney_U() const { return formatingMoney_U; }
    const std::string& FormatingMoney_D_String() const { return formatingMoney_D_String; }
    const std::string& FormatingMoney_D() const { return formatingMoney_D; }

    // Every key is optional; a key left out keeps its default.
    static GameBaseParameters FromData(const DataNode& data);
};

}  // namespace eh
