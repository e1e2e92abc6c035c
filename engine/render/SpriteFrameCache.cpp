/*
 * Reads property-list atlases into named sprite frames and hands them out by name. A load resolves
 * the atlas path, returns early if all the frames it listed are still held, parses the file, finds
 * the texture and then adds one frame per entry. Two maps work together: one holds the frames, the
 * other remembers which names each atlas brought in, which drives both the early return and
 * removal by file.
 */
#include "engine/render/SpriteFrameCache.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

SpriteFrameCache* instance = nullptr;

// The value element that follows <key>name</key> in a property-list dictionary.
const tinyxml2::XMLElement* dictionaryValue(const tinyxml2::XMLElement* dictionary, const char* name) {
    // Keys and values are siblings in a property list, so the value is the element after its key.
    // The first of two equal keys wins, and a key with nothing after it gives null just as a
    // missing key does.
    for (const tinyxml2::XMLElement* key = dictionary->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const char* text = key->GetText();
        if (text && std::strcmp(text, name) == 0) return key->NextSiblingElement();
    }
    return nullptr;
}

// Accepts a null dictionary and returns null for it, so lookups can be chained without a check
// between them.
const tinyxml2::XMLElement* dictionaryOf(const tinyxml2::XMLElement* dictionary, const char* name) {
    const tinyxml2::XMLElement* value = dictionary ? dictionaryValue(dictionary, name) : nullptr;
    return value && std::strcmp(value->Name(), "dict") == 0 ? value : nullptr;
}

const char* stringOf(const tinyxml2::XMLElement* dictionary, const char* name) {
    const tinyxml2::XMLElement* value = dictionaryValue(dictionary, name);
    // An empty string element has no text in tinyxml2, so it is turned into an empty string; null
    // is left to mean absent or of another type.
    if (!value || std::strcmp(value->Name(), "string") != 0) return nullptr;
    return value->GetText() ? value->GetText() : "";
}

bool boolOf(const tinyxml2::XMLElement* dictionary, const char* name) {
    const tinyxml2::XMLElement* value = dictionaryValue(dictionary, name);
    return value && std::strcmp(value->Name(), "true") == 0;
}

// Reads exactly `count` (at most 4) numbers from text such as "{{1,2},{3,4}}"; on failure `numbers`
// is left as it was.
bool parseNumbers(const char* text, float* numbers, int count) {
    if (!text) return false;
    float parsed[4];
    int found = 0;
    const char* cursor = text;
    while (*cursor) {
        if (std::strchr("{}, \t", *cursor)) {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        const float number = std::strtof(cursor, &end);
        // Text that strtof cannot read fails, and so does one number too many, before it could be
        // written past the slots: "{1,2,3}" read with a count of 2 stops at the 3.
        if (end == cursor || found == count) return false;
        parsed[found++] = number;
        cursor = end;
    }
    if (found != count) return false;
    std::copy(parsed, parsed + count, numbers);
    return true;
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/a.plist" gives "ui/",
// and a path without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The metadata's texture, relative to the atlas; else the atlas name with a ".png" extension.
std::string textureFileOf(const tinyxml2::XMLElement* root, const std::string& atlasPath) {
    const tinyxml2::XMLElement* metadata = dictionaryOf(root, "metadata");
    const char* named = metadata ? stringOf(metadata, "textureFileName") : nullptr;
    // For the atlas "ui/a.plist", the name "b.png" becomes "ui/b.png", while a name that starts
    // with a slash is taken as a full path.
    if (named && *named) return named[0] == '/' ? std::string(named) : directoryOf(atlasPath) + named;
    const std::size_t dot = atlasPath.find_last_of('.');
    return (dot == std::string::npos ? atlasPath : atlasPath.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance) instance = new SpriteFrameCache();
    return instance;
}

// The pointer is reset so that a later getInstance builds a new, empty cache; pointers to the old
// one must not be used any more.
void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasFile) { loadAtlas(atlasFile, ""); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasFile, const std::string& textureFile) {
    loadAtlas(atlasFile, textureFile);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        log("SpriteFrameCache: no frame to add as \"%s\"", name.c_str());
        return;
    }
    // Unlike an atlas load, this replaces a frame already held under the name.
    _frames[name] = frame;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& atlasFile) const {
    return _frameNamesByAtlas.count(FileUtils::getInstance()->fullPathForFilename(atlasFile)) > 0;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = _frames.find(name);
    if (found == _frames.end()) {
        log("SpriteFrameCache: frame \"%s\" not found", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    // The name lists go too, so that the next load of any atlas reads its file again.
    _frameNamesByAtlas.clear();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& atlasFile) {
    const auto found = _frameNamesByAtlas.find(FileUtils::getInstance()->fullPathForFilename(atlasFile));
    if (found == _frameNamesByAtlas.end()) return;
    // A name that the load skipped because the cache already held it was not listed by that load.
    // The list has to be walked before its own entry is erased below.
    for (const std::string& name : found->second) _frames.erase(name);
    _frameNamesByAtlas.erase(found);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the map's own reference. The atlas name lists are left alone, so
        // holdsAllFramesOf then fails for an atlas that lost a frame, and the next load fills the
        // gap.
        it = it->second->getReferenceCount() == 1 ? _frames.erase(it) : std::next(it);
    }
}

bool SpriteFrameCache::holdsAllFramesOf(const std::string& atlasPath) const {
    const auto loaded = _frameNamesByAtlas.find(atlasPath);
    if (loaded == _frameNamesByAtlas.end()) return false;
    // Malformed entries were never listed, so they do not make the atlas count as incomplete and
    // be read again.
    return std::all_of(loaded->second.begin(), loaded->second.end(),
                       [this](const std::string& name) { return _frames.count(name) > 0; });
}

void SpriteFrameCache::loadAtlas(const std::string& atlasFile, const std::string& textureFile) {
    const std::string atlasPath = FileUtils::getInstance()->fullPathForFilename(atlasFile);
    if (holdsAllFramesOf(atlasPath)) return;

    const std::string text = FileUtils::getInstance()->getStringFromFile(atlasPath);
    // The elements used below belong to this document, so it has to outlive the call that makes
    // the frames.
    tinyxml2::XMLDocument document;
    if (text.empty() || document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        log("SpriteFrameCache: cannot read atlas \"%s\"", atlasFile.c_str());
        return;
    }
    const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* root = plist ? plist->FirstChildElement("dict") : nullptr;
    const tinyxml2::XMLElement* frames = dictionaryOf(root, "frames");
    if (!frames) {
        log("SpriteFrameCache: atlas \"%s\" has no frames dictionary", atlasFile.c_str());
        return;
    }
    // A texture file passed by the caller goes ahead of the one named in the metadata.
    const std::string texturePath = textureFile.empty() ? textureFileOf(root, atlasPath) : textureFile;
    TextureCache* textures = Director::getInstance()->getTextureCache();
    Texture2D* texture = textures ? textures->addImage(texturePath) : nullptr;
    if (!texture) {
        log("SpriteFrameCache: no texture \"%s\" for atlas \"%s\"", texturePath.c_str(), atlasFile.c_str());
        return;
    }
    addFramesFromDictionary(frames, texture, atlasPath);
}

void SpriteFrameCache::addFramesFromDictionary(const tinyxml2::XMLElement* frames, Texture2D* texture,
                                               const std::string& atlasPath) {
    // The list is created even when no frame gets added, which marks the atlas as loaded. After a
    // partial drop the old list is found again and extended.
    std::set<std::string>& names = _frameNamesByAtlas[atlasPath];
    const float scale = Director::getInstance()->getContentScaleFactor();
    for (const tinyxml2::XMLElement* key = frames->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const std::string name = key->GetText() ? key->GetText() : "";
        // A name the cache holds keeps its frame: whoever took it by name may still show it.
        if (_frames.count(name)) continue;
        const tinyxml2::XMLElement* entry = key->NextSiblingElement();
        float rect[4];
        float offset[2] = {0.f, 0.f};
        if (!entry || std::strcmp(entry->Name(), "dict") != 0 || !parseNumbers(stringOf(entry, "frame"), rect, 4)) {
            log("SpriteFrameCache: frame \"%s\" of \"%s\" is malformed", name.c_str(), atlasPath.c_str());
            continue;
        }
        // Without a readable source size the region counts as untrimmed: parseNumbers leaves the
        // defaults alone on failure, so a frame of {{2,2},{30,40}} keeps 30 by 40, and likewise
        // the offset stays zero.
        float sourceSize[2] = {rect[2], rect[3]};
        parseNumbers(stringOf(entry, "offset"), offset, 2);
        parseNumbers(stringOf(entry, "sourceSize"), sourceSize, 2);
        // The file is in pixels; frames are made in points.
        SpriteFrame* frame = SpriteFrame::createWithTexture(
            texture, Rect(rect[0] / scale, rect[1] / scale, rect[2] / scale, rect[3] / scale),
            boolOf(entry, "rotated"), Vec2(offset[0] / scale, offset[1] / scale),
            Size(sourceSize[0] / scale, sourceSize[1] / scale));
        _frames[name] = frame;
        names.insert(name);
    }
}

}  // namespace engine
