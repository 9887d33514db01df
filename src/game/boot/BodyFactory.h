#pragma once

#include <string>

#include "game/core/IBodyFactory.h"
#include "game/core/SharedAssets.h"

namespace eh {

// Builds buildings' level bodies from data/templates with the app's own shared assets.
class BodyFactory final : public IBodyFactory {
public:
    BodyFactory(std::string contentDir, const SharedAssets& assets);

    Node* CreateBody(const std::string& templateName, Node* parent) override;

private:
    std::string contentDir_;
    const SharedAssets& assets_;
};

}  // namespace eh
