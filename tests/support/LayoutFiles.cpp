/*
 * Puts layout JSON into the engine's file overlay and reads layouts back through the engine's own
 * reader, so a test adds a layout before anything asks for its name.
 */
#include "tests/support/LayoutFiles.h"

#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"

namespace testkit {

void addLayoutFile(const std::string& name, const std::string& json) {
    engine::FileUtils::getInstance()->addOverlayFile(name, json);
}

// Both names go into the JSON unescaped, so loaderName must hold no quote or backslash.
void addMapObjectLayout(const std::string& resourceCode, const std::string& loaderName, int width, int height) {
    addLayoutFile(resourceCode + ".ccbi",
                  R"({"layout": 1, "root": {"kind": "Layer", "class": ")" + loaderName + R"(", "custom": [
                      {"name": "width", "type": "int", "value": )" + std::to_string(width) + R"(},
                      {"name": "height", "type": "int", "value": )" + std::to_string(height) + R"(}],
                    "children": [{"kind": "Node", "member": "node_top"}]},
                    "timelines": [{"name": "idle", "duration": 0.5}, {"name": "click", "duration": 0.3}]})");
}

// The autorelease pool owns the reader, so nothing here has to release it, even when reading
// fails.
engine::Node* readLayout(const std::string& name, engine::NodeLoaderLibrary* library, engine::Ref* owner) {
    auto* reader = new engine::LayoutReader(library);
    reader->autorelease();
    return reader->readNodeGraphFromFile(name, owner);
}

}  // namespace testkit
