#pragma once
// The one way a screen reads its layout file: a fresh loader library with the screen's own loaders
// registered on it, a reader that lives to the end of the frame, and the file's root as the class the
// screen expects, holding its file's animation manager when it is LayoutAnimated. Null, with a log line
// naming the file, when the file cannot be read or its root is of another class; the screen adds its own
// failure message.
//
//     auto* popup = LayoutFile::read<DownloadPopup>(kLayoutFile, {{"DownloadPopup", DownloadPopupLoader::loader()}});
#include <initializer_list>
#include <utility>

#include "engine/core/Node.h"

namespace engine {
class AnimationManager;
class NodeLoader;
class NodeLoaderLibrary;
}  // namespace engine

class LayoutFile {
public:
    using NamedLoader = std::pair<const char*, engine::NodeLoader*>;
    using Loaders = std::initializer_list<NamedLoader>;

    // --- reading --------------------------------------------------------------------------------------
    // With the game's library: the engine's kinds and every class of the game's, plus `loaders`.
    template <class Root>
    static Root* read(const char* fileName, Loaders loaders) {
        return rootAs<Root>(readRoot(Library::Game, fileName, loaders), fileName);
    }
    // The same with the root's own loader apart from those of the classes nested in its layout.
    template <class Root>
    static Root* read(const char* fileName, NamedLoader root, Loaders nested) {
        return rootAs<Root>(readRoot(Library::Game, fileName, {root}, nested), fileName);
    }
    // With the engine's kinds and `loaders` only, for layouts that hold no other class of the game's.
    template <class Root>
    static Root* readWithEngineLoaders(const char* fileName, Loaders loaders) {
        return rootAs<Root>(readRoot(Library::EngineOnly, fileName, loaders), fileName);
    }

    // With a library the caller made and registered its loaders on.
    template <class Root>
    static Root* readWithLibrary(engine::NodeLoaderLibrary* library, const char* fileName) {
        return rootAs<Root>(readRoot(library, fileName), fileName);
    }

    // --- after reading ----------------------------------------------------------------------------------
    // The animation manager the reader gave a file's root (its user object); null for none or a null root.
    static engine::AnimationManager* animationManagerOf(const engine::Node* root);

private:
    enum class Library { Game, EngineOnly };

    // The file's autoreleased root, given its animation manager, or null with a log.
    static engine::Node* readRoot(Library library, const char* fileName, Loaders loaders, Loaders more = {});
    static engine::Node* readRoot(engine::NodeLoaderLibrary* library, const char* fileName);
    static void registerLoaders(engine::NodeLoaderLibrary& library, const char* fileName, Loaders loaders);
    static void logRootOfAnotherClass(const char* fileName);

    template <class Root>
    static Root* rootAs(engine::Node* root, const char* fileName) {
        auto* typed = dynamic_cast<Root*>(root);
        if (root && !typed) logRootOfAnotherClass(fileName);
        return typed;
    }
};
