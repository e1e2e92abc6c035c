#pragma once
// Reads a layout file (FORMAT.md) into a node graph. For each node, depth first: its loader makes it,
// the built-in properties are set, the custom properties go to the loader's handlers, a File node's
// sub-layout is read whole, the member is bound, the children are built and added, and the node is told
// it is loaded. Each file's root then gets the file's own animation manager as its user object, and the
// file's auto-play timeline starts.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace engine {

class MemberVariableAssigner;
class Node;
class NodeLoader;
class NodeLoaderListener;
class Scene;
class SelectorResolver;

class LayoutReader : public Ref {
public:
    // Retains the library (a null one is replaced by the default library). The assigner, resolver and
    // listener are optional: they serve targets and nodes that do not implement the interfaces themselves.
    explicit LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                          SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);

    // --- reading ------------------------------------------------------------------------------------
    // The file's autoreleased root, found through the search paths; null with a log when the file is
    // missing or malformed or its root cannot be made. Members and selectors bound to "owner" go to
    // `owner` (nothing is bound to it when there is none).
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    // The root in a new scene; null when reading fails.
    Scene* readSceneFromFile(const std::string& fileName, Ref* owner = nullptr);
    // The manager of the file read last; null before any read and after a failed one.
    AnimationManager* getAnimationManager() const { return _animationManager.get(); }
    // Files are parsed once and kept by full path until FileUtils purges its resolutions; the engine
    // reset lets them go through this.
    static void forgetParsedFiles();
    // Parses the file and the sub-layouts it names into that cache without making a node, so that a
    // screen read later in a busy frame finds them parsed; a missing or malformed file logs as a read does.
    static void parseAhead(const std::string& fileName);

    // --- set-up ---------------------------------------------------------------------------------------
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _library.get(); }
    MemberVariableAssigner* getMemberVariableAssigner() const { return _assigner; }
    SelectorResolver* getSelectorResolver() const { return _resolver; }
    NodeLoaderListener* getNodeLoaderListener() const { return _listener; }
    // The owner of the read under way; null outside a read.
    Ref* getOwner() const { return _owner; }

private:
    // The file being read: its root (once made) and its nodes by id.
    struct FileScope {
        std::string name;
        Node* root = nullptr;
        std::map<std::string, Node*> nodesById;
    };
    struct FileResult {
        Node* root = nullptr;
        NodeLoader* rootLoader = nullptr;
        AnimationManager* manager = nullptr;
    };

    FileResult readFile(const std::string& fileName, Node* parent);
    // Null with a log when the file is missing or malformed.
    static std::shared_ptr<const layout::LayoutDocument> loadDocument(const std::string& fileName);
    static void parseSubFilesAhead(const layout::NodeSpec& spec, std::vector<std::string>& filesBeingParsed);
    Node* buildNode(const layout::NodeSpec& spec, Node* parent, FileScope& file, NodeLoader*& loader);
    Node* createNode(const layout::NodeSpec& spec, Node* parent, const FileScope& file, NodeLoader*& loader);
    Node* readSubFile(const layout::NodeSpec& spec, Node* parent, const FileScope& file, NodeLoader*& loader);
    NodeLoader* loaderFor(const layout::NodeSpec& spec, const FileScope& file) const;
    void registerId(const layout::NodeSpec& spec, Node* node, FileScope& file) const;
    void applyBuiltInProperties(const layout::NodeSpec& spec, Node* node, const FileScope& file);
    void resolveSelector(const layout::MenuItemProperties& item, Node* node, const FileScope& file,
                         const std::string& where);
    void applyCustomProperties(const layout::NodeSpec& spec, Node* node, Node* parent, NodeLoader* loader);
    void bindMember(const layout::NodeSpec& spec, Node* node, const FileScope& file);
    void addChildren(const layout::NodeSpec& spec, Node* node, FileScope& file);
    void notifyLoaded(Node* node, NodeLoader* loader);
    AnimationManager* makeAnimationManager(const layout::LayoutDocument& document, const FileScope& file) const;
    int timelineIdOf(const std::string& name, const layout::LayoutDocument& document, const FileScope& file,
                     const char* usedFor) const;
    Ref* targetFor(layout::LayoutTarget target, const FileScope& file) const;
    // How log lines name a node: "<file>: <id or kind>".
    static std::string describe(const layout::NodeSpec& spec, const FileScope& file);

    RefPtr<NodeLoaderLibrary> _library;
    MemberVariableAssigner* _assigner;
    SelectorResolver* _resolver;
    NodeLoaderListener* _listener;
    Ref* _owner = nullptr;
    RefPtr<AnimationManager> _animationManager;
    std::vector<std::string> _filesBeingRead;  // a file that includes itself is not read again
};

namespace debug {
// Layout files loaded from disk or overlay (each sub-layout too; missing files and parses kept from an
// earlier read not) since the process started; the benchmarks count them per list cell filled. Engine
// thread only.
unsigned long long layoutFilesRead();
}  // namespace debug

}  // namespace engine
