#pragma once
// Sprite frames by name, added one by one or from atlas files. An atlas file is a property list with a
// "frames" dictionary (per frame: "frame" {{x,y},{w,h}}, "offset" {x,y}, "rotated", "sourceSize" {w,h},
// all in pixels) and a "metadata" dictionary whose "textureFileName" names the texture, relative to the
// atlas file. The cache holds a reference on every frame.
#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The texture named in the file's metadata; a file already loaded is not read again while the cache
    // still holds all its frames (the unused ones may have been dropped since). A name the cache already
    // holds keeps its frame.
    void addSpriteFramesWithFile(const std::string& atlasFile);
    void addSpriteFramesWithFile(const std::string& atlasFile, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& atlasFile) const;

    // Null, and a log line, when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrames();
    void removeSpriteFramesFromFile(const std::string& atlasFile);
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames only the cache holds.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;

    bool holdsAllFramesOf(const std::string& atlasPath) const;
    void loadAtlas(const std::string& atlasPath, const std::string& textureFile);
    void addFramesFromDictionary(const tinyxml2::XMLElement* frames, Texture2D* texture,
                                 const std::string& atlasPath);

    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, std::set<std::string>> _frameNamesByAtlas;  // full path of the atlas -> names
};

}  // namespace engine
