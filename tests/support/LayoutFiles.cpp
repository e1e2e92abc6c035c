#include "tests/support/LayoutFiles.h"

#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"

namespace testkit {

void addLayoutFile(const std::string& name, const std::string& json) {
    engine::FileUtils::getInstance()->addOverlayFile(name, json);
}

engine::Node* readLayout(const std::string& name, engine::NodeLoaderLibrary* library, engine::Ref* owner) {
    auto* reader = new engine::LayoutReader(library);
    reader->autorelease();
    return reader->readNodeGraphFromFile(name, owner);
}

}  // namespace testkit
