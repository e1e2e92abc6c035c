#include "Util/EffectFileChange.h"

#include "Frame/GameLog.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

engine::Node* EffectFileChange::setEffectChild(const std::string& layoutFileName) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    engine::Node* root = reader->readNodeGraphFromFile(layoutFileName);
    reader->release();
    if (!root) GAME_FAILED_CHECK("not found effect ccbi file.");
    return root;
}
