#include "game/boot/BodyFactory.h"

#include <exception>
#include <utility>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/core/SceneBuilder.h"

namespace eh {

BodyFactory::BodyFactory(std::string contentDir, const SharedAssets& assets)
    : contentDir_(std::move(contentDir)), assets_(assets) {}

Node* BodyFactory::CreateBody(const std::string& templateName, Node* parent) {
    try {
        SceneBuilder bodies(parent->GetScene(), contentDir_);
        bodies.assets = assets_;
        Node* body = bodies.BuildTemplate(templateName, parent);
        bodies.ResolveReferences();
        return body;
    } catch (const std::exception& error) {
        Log::Error(std::string("Build body '") + templateName + "': " + error.what());
        return nullptr;
    }
}

}  // namespace eh
