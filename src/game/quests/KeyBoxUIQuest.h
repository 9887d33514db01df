#pragma once

#include "game/quests/KeyBoxUI.h"

namespace eh {

// The panel of a quest box: as the base, but while the key is missing its button reads
// "寻找钥匙" and shows where the quest is.
class KeyBoxUIQuest : public KeyBoxUI {
public:
    static constexpr const char* kFindKeyLabel = "寻找钥匙";

    void UpdateData(const std::vector<BoxContent>& price) override;
    void StartOpenBox() override;
};

}  // namespace eh
