#pragma once
// A test's own small layout files: registered in memory under the ".ccbi" name the code asks for, where
// the layout reader finds them like content files.
#include <string>

namespace engine {
class Node;
class NodeLoaderLibrary;
class Ref;
}  // namespace engine

namespace testkit {

// The JSON text of a layout under `name` ("popup.ccbi"), in the file overlay until the engine reset.
void addLayoutFile(const std::string& name, const std::string& json);

// A map object's layout "<resourceCode>.ccbi": a root of the class registered under `loaderName`, with
// its footprint in tiles, a "node_top" and the timelines "idle" and "click".
void addMapObjectLayout(const std::string& resourceCode, const std::string& loaderName, int width = 1,
                        int height = 1);

// Reads a layout with a reader on `library` (the engine's default library when null), as the game does;
// the autoreleased root, or null when reading fails.
engine::Node* readLayout(const std::string& name, engine::NodeLoaderLibrary* library = nullptr,
                         engine::Ref* owner = nullptr);

}  // namespace testkit
