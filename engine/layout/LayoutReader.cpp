/*
 * Builds node trees from layout files. A file is parsed once into a cached, constant document, and
 * its node specs are then walked depth first: each node is made by a loader, gets its built-in and
 * custom properties, is bound to a member, receives its children and is announced as loaded. A
 * spec of the kind File runs the same steps on another file, whose root takes the node's place.
 * Ids and the root belong to one file, the owner to the whole call. The timelines come last, as
 * their keys need the finished table of ids.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ParsedFileCache.h"

namespace engine {

using layout::LayoutDocument;
using layout::LayoutTarget;
using layout::NodeKind;
using layout::NodeSpec;

namespace {
// Counts the files whose bytes were fetched, malformed ones included; a document served from the
// cache adds nothing.
unsigned long long g_layoutFilesRead = 0;  // engine thread only

// A screen's cells and a town's objects read the same few files over and over.
ParsedFileCache<LayoutDocument>& documents() {
    // Made on first use and shared by all readers, so a file parsed for one reader serves the
    // next.
    static ParsedFileCache<LayoutDocument> cache;  // engine thread only
    return cache;
}
}  // namespace

// A null library means the default one. The other three may be null; each is tested before use and
// serves only when the target or node does not implement that interface itself.
LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
                           NodeLoaderListener* listener)
    : _library(library ? library : NodeLoaderLibrary::newDefaultNodeLoaderLibrary()),
      _assigner(assigner),
      _resolver(resolver),
      _listener(listener) {}

// --- reading -----------------------------------------------------------------------------------------

Node* LayoutReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    // A loader may read another file with this reader while the first is under way.
    Ref* const outerOwner = std::exchange(_owner, owner);
    const FileResult result = readFile(fileName, nullptr);
    _owner = outerOwner;
    // Set after the read, so managers stored by nested reads are replaced and the reader ends up
    // with the one of the outermost file.
    _animationManager = result.manager;
    return result.root;
}

// Null when the layout cannot be read; no scene is created in that case.
Scene* LayoutReader::readSceneFromFile(const std::string& fileName, Ref* owner) {
    Node* root = readNodeGraphFromFile(fileName, owner);
    if (!root) return nullptr;
    Scene* scene = Scene::create();
    if (scene) scene->addChild(root);
    return scene;
}

// Reads one file, outermost or included. The parent is only handed on to the loaders; adding the
// returned root to it is left to the caller.
LayoutReader::FileResult LayoutReader::readFile(const std::string& fileName, Node* parent) {
    // The list holds the chain of files now open, not all files read. If a includes b and b
    // includes a, the chain is a, b when a comes up again, and the inner read stops. Two includes
    // of b side by side are fine, as the first has left the chain by then.
    if (std::find(_filesBeingRead.begin(), _filesBeingRead.end(), fileName) != _filesBeingRead.end()) {
        log("layout '%s' includes itself; it is not read again", fileName.c_str());
        return {};
    }
    // Held for the whole read: a loader may purge the cache meanwhile.
    const std::shared_ptr<const LayoutDocument> document = loadDocument(fileName);
    if (!document) return {};
    _filesBeingRead.push_back(fileName);
    // A fresh scope for each file keeps ids apart: a file and its sub-layout may use the same id,
    // and timeline keys find nodes of their own file only.
    FileScope file;
    file.name = fileName;
    FileResult result;
    result.root = buildNode(document->root, parent, file, result.rootLoader);
    // Taken off before the failure test, so the chain is right on both ways out.
    _filesBeingRead.pop_back();
    if (!result.root) {
        log("layout '%s': its root node could not be made", fileName.c_str());
        return {};
    }
    // Needs the ids of the whole tree, so it cannot run before buildNode has returned.
    result.manager = makeAnimationManager(*document, file);
    result.manager->setRootNode(result.root);
    result.root->setUserObject(result.manager);
    const int autoPlayId = result.manager->getAutoPlaySequenceId();
    // Starts at once, with no blending time from the node's present state.
    if (autoPlayId != Timeline::NO_TIMELINE) result.manager->runAnimationsForSequenceIdTweenDuration(autoPlayId, 0.f);
    return result;
}

std::shared_ptr<const LayoutDocument> LayoutReader::loadDocument(const std::string& fileName) {
    // The function fills the document and returns false when the file is missing or malformed;
    // callers then see a null document.
    return documents().read(fileName, [&fileName](const std::string& fullPath, LayoutDocument& document) {
        const Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
        if (data.isNull()) {
            log("layout '%s' not found", fileName.c_str());
            return false;
        }
        ++g_layoutFilesRead;
        return layout::LayoutParser::parse(fileName, data.toString(), document);
    });
}

// A read under way is not disturbed, because it holds its own reference to its document.
void LayoutReader::forgetParsedFiles() { documents().clear(); }

// Fills the cache with a file and all it includes, without making nodes, so a later read need not
// parse them. It uses the same cache as reading and so belongs on the engine thread.
void LayoutReader::parseAhead(const std::string& fileName) {
    std::vector<std::string> filesBeingParsed;
    if (const std::shared_ptr<const LayoutDocument> document = loadDocument(fileName)) {
        filesBeingParsed.push_back(fileName);
        parseSubFilesAhead(document->root, filesBeingParsed);
    }
}

// Follows File nodes into their documents and then walks the node's own children, which a File
// node may have too. A sub-file that cannot be loaded is passed over and the walk goes on.
void LayoutReader::parseSubFilesAhead(const NodeSpec& spec, std::vector<std::string>& filesBeingParsed) {
    const auto& parsing = filesBeingParsed;
    // The same guard against circular includes as in readFile, with a chain of its own, since no
    // nodes are being built here.
    const bool includesItself = std::find(parsing.begin(), parsing.end(), spec.file) != parsing.end();
    if (spec.kind == NodeKind::File && !includesItself) {
        if (const std::shared_ptr<const LayoutDocument> document = loadDocument(spec.file)) {
            filesBeingParsed.push_back(spec.file);
            parseSubFilesAhead(document->root, filesBeingParsed);
            filesBeingParsed.pop_back();
        }
    }
    for (const NodeSpec& child : spec.children) parseSubFilesAhead(child, filesBeingParsed);
}

// --- one node ----------------------------------------------------------------------------------------

Node* LayoutReader::buildNode(const NodeSpec& spec, Node* parent, FileScope& file, NodeLoader*& loader) {
    // Either way the loader comes back non-null together with a node, and the steps below rely on
    // that.
    Node* node = spec.kind == NodeKind::File ? readSubFile(spec, parent, file, loader)
                                              : createNode(spec, parent, file, loader);
    if (!node) return nullptr;
    // The first node made in a file is its root. It is recorded before the next steps, because
    // ids, selectors and members may refer to it.
    if (!file.root) file.root = node;
    registerId(spec, node, file);
    // For a sub-layout these go on top of what its own file set: a root scaled to 1 there and to 2
    // here ends at 2, and properties not given here stay.
    applyBuiltInProperties(spec, node, file);
    // Comes after the built-in properties, so a loader's handlers find them already set on the
    // node.
    applyCustomProperties(spec, node, parent, loader);
    bindMember(spec, node, file);
    // Children are finished before their parent is announced. For a root with one child A the
    // order is: bind root, bind A, announce A, add A, announce root.
    addChildren(spec, node, file);
    // A sub-layout's root was told by its own file.
    if (spec.kind != NodeKind::File) notifyLoaded(node, loader);
    return node;
}

Node* LayoutReader::createNode(const NodeSpec& spec, Node* parent, const FileScope& file, NodeLoader*& loader) {
    loader = loaderFor(spec, file);
    if (!loader) return nullptr;
    Node* node = loader->createNode(parent, this);
    if (!node) log("layout %s: its loader made no node; the node is skipped", describe(spec, file).c_str());
    return node;
}

// The included file is read with the including node's parent and under the same owner; its ids and
// root stay in its own scope.
Node* LayoutReader::readSubFile(const NodeSpec& spec, Node* parent, const FileScope& file, NodeLoader*& loader) {
    const FileResult sub = readFile(spec.file, parent);
    if (!sub.root) {
        log("layout %s: sub-layout '%s' could not be read; the node is skipped", describe(spec, file).c_str(),
            spec.file.c_str());
        return nullptr;
    }
    // The sub-layout's root loader also gets the custom properties written on the including node.
    loader = sub.rootLoader;
    return sub.root;
}

// Looks for the class name first, then for the kind's own loader. An unknown class thus still
// gives a node of the plain kind; null is returned only when the kind has no loader either.
NodeLoader* LayoutReader::loaderFor(const NodeSpec& spec, const FileScope& file) const {
    const char* kindName = layout::nodeKindName(spec.kind);
    if (!spec.className.empty()) {
        if (NodeLoader* custom = _library->getNodeLoader(spec.className)) return custom;
        // The game's type test on the node then fails, which is how it notices a wrong file.
        log("layout %s: class '%s' has no registered loader; it is read as a %s", describe(spec, file).c_str(),
            spec.className.c_str(), kindName);
    }
    NodeLoader* loader = _library->getNodeLoader(kindName);
    if (!loader) {
        log("layout %s: no loader for the kind %s; the node is skipped", describe(spec, file).c_str(), kindName);
    }
    return loader;
}

// The root is entered under "root" and also under its own id, so a root with the id "panel" is
// found by either name. An existing entry is not replaced.
void LayoutReader::registerId(const NodeSpec& spec, Node* node, FileScope& file) const {
    if (node == file.root) file.nodesById.emplace("root", node);
    if (spec.id.empty()) return;
    if (!file.nodesById.emplace(spec.id, node).second) {
        log("layout '%s': id '%s' is used twice; timeline keys go to the first node", file.name.c_str(),
            spec.id.c_str());
    }
}

void LayoutReader::applyBuiltInProperties(const NodeSpec& spec, Node* node, const FileScope& file) {
    layout::applyNodeProperties(node, spec.properties);
    const std::string where = describe(spec, file);
    // Chosen by the kind in the file, not by the class of the node; the functions called test the
    // class themselves. Other kinds have just the general properties.
    switch (spec.kind) {
        case NodeKind::Sprite:
        case NodeKind::Scale9Sprite:
            layout::applySpriteProperties(node, spec.sprite, spec.properties.size.has_value(), where);
            break;
        case NodeKind::Label:
            layout::applyLabelProperties(node, spec.label, where);
            break;
        case NodeKind::MenuItemImage:
            layout::applyMenuItemProperties(node, spec.item, where);
            resolveSelector(spec.item, node, file, where);
            break;
        case NodeKind::ParticleSystem:
            layout::applyParticleProperties(node, spec.particle, where);
            break;
        default:
            break;
    }
}

// The target is asked when it can resolve selectors itself, and the reader's resolver only when it
// cannot: a target that answers null is not followed by a second try. Without an owner, an owner
// selector finds no handler and is logged.
void LayoutReader::resolveSelector(const layout::MenuItemProperties& item, Node* node, const FileScope& file,
                                   const std::string& where) {
    auto* menuItem = dynamic_cast<MenuItem*>(node);
    if (!item.selector || !menuItem) return;
    const char* name = item.selector->c_str();
    Ref* target = targetFor(item.selectorTarget, file);
    SEL_MenuHandler handler = nullptr;
    if (auto* resolver = dynamic_cast<SelectorResolver*>(target)) {
        handler = resolver->onResolveCCBCCMenuItemSelector(target, name);
    } else if (target && _resolver) {
        handler = _resolver->onResolveCCBCCMenuItemSelector(target, name);
    }
    if (!handler) {
        log("layout %s: selector '%s' is not resolved; the item has no callback", where.c_str(), name);
        return;
    }
    // A handler was found only through a non-null target, so the pair set here is complete.
    menuItem->setTarget(target, handler);
}

// Hands the properties to the loader in the order of the file. Each value holds one type and
// reaches one handler. The parent is null for the root of the outermost file.
void LayoutReader::applyCustomProperties(const NodeSpec& spec, Node* node, Node* parent, NodeLoader* loader) {
    for (const layout::CustomProperty& property : spec.custom) {
        const char* name = property.name.c_str();
        if (const auto* text = std::get_if<std::string>(&property.value)) {
            loader->onHandlePropTypeString(node, parent, name, text->c_str(), this);
        } else if (const auto* number = std::get_if<float>(&property.value)) {
            loader->onHandlePropTypeFloat(node, parent, name, *number, this);
        } else if (const auto* integer = std::get_if<int>(&property.value)) {
            loader->onHandlePropTypeInteger(node, parent, name, *integer, this);
        } else if (const auto* flag = std::get_if<bool>(&property.value)) {
            loader->onHandlePropTypeCheck(node, parent, name, *flag, this);
        }
    }
}

void LayoutReader::bindMember(const NodeSpec& spec, Node* node, const FileScope& file) {
    Ref* target = targetFor(spec.bind, file);
    // A spec without a member name, or one bound to an owner that was not given, is skipped
    // without a log.
    if (spec.member.empty() || !target) return;
    const char* member = spec.member.c_str();
    // The target's own assigner takes precedence; the reader's is asked only when the target is
    // none.
    if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(target)) {
        assigner->onAssignCCBMemberVariable(target, member, node);
    } else if (_assigner) {
        _assigner->onAssignCCBMemberVariable(target, member, node);
    }
}

void LayoutReader::addChildren(const NodeSpec& spec, Node* node, FileScope& file) {
    for (const NodeSpec& childSpec : spec.children) {
        NodeLoader* childLoader = nullptr;
        // The order is taken from the node and not from the spec, so one set by a loader counts
        // too. A child that could not be made is left out, and its siblings still follow.
        if (Node* child = buildNode(childSpec, node, file, childLoader)) node->addChild(child, child->getLocalZOrder());
    }
}

// One listener hears of each node: the node itself if it is one, otherwise the reader's.
void LayoutReader::notifyLoaded(Node* node, NodeLoader* loader) {
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(node)) {
        listener->onNodeLoaded(node, loader);
    } else if (_listener) {
        _listener->onNodeLoaded(node, loader);
    }
}

// --- the file's timelines ----------------------------------------------------------------------------

AnimationManager* LayoutReader::makeAnimationManager(const LayoutDocument& document, const FileScope& file) const {
    AnimationManager* manager = AnimationManager::create();
    std::vector<Timeline> timelines;
    for (const layout::TimelineSpec& spec : document.timelines) {
        std::vector<TimelineKey> keys;
        for (const TimelineKey& key : spec.keys) {
            // Keys name their nodes by id. Of three keys with one unknown id, two are kept, and
            // the timeline's duration stays as the file gives it.
            const auto node = file.nodesById.find(key.nodeId);
            if (node == file.nodesById.end()) {
                log("layout '%s': timeline '%s' has a key for the unknown node '%s'; the key is dropped",
                    file.name.c_str(), spec.name.c_str(), key.nodeId.c_str());
                continue;
            }
            manager->setKeyedNode(key.nodeId, node->second);
            // Copied, because the document is shared through the cache and serves later reads.
            keys.push_back(key);
        }
        const int chainedId = timelineIdOf(spec.next, document, file, "chained timeline");
        timelines.emplace_back(spec.name, spec.id, spec.duration, chainedId, std::move(keys));
    }
    manager->setSequences(std::move(timelines));
    manager->setAutoPlaySequenceId(timelineIdOf(document.autoPlay, document, file, "auto-play timeline"));
    return manager;
}

// Turns a timeline's name into its id; the first match counts. An empty name means none was asked
// for and passes silently, an unknown one is logged, and both give NO_TIMELINE.
int LayoutReader::timelineIdOf(const std::string& name, const LayoutDocument& document, const FileScope& file,
                               const char* usedFor) const {
    if (name.empty()) return Timeline::NO_TIMELINE;
    for (const layout::TimelineSpec& spec : document.timelines) {
        if (spec.name == name) return spec.id;
    }
    log("layout '%s': no timeline '%s' for the %s", file.name.c_str(), name.c_str(), usedFor);
    return Timeline::NO_TIMELINE;
}

// --- helpers -----------------------------------------------------------------------------------------

Ref* LayoutReader::targetFor(LayoutTarget target, const FileScope& file) const {
    // Root is the root of the file the node stands in, so inside a sub-layout it is that
    // sub-layout's root. The owner is the same for all nested files and may be null, which callers
    // test.
    return target == LayoutTarget::Owner ? _owner : file.root;
}

// Names a node for log lines by its id, or by its kind when it has none.
std::string LayoutReader::describe(const NodeSpec& spec, const FileScope& file) {
    return "'" + file.name + "': " + (spec.id.empty() ? std::string(layout::nodeKindName(spec.kind)) : spec.id);
}

namespace debug {
unsigned long long layoutFilesRead() { return g_layoutFilesRead; }
}  // namespace debug

}  // namespace engine
