/*
 * Plays a skeleton's named animations as timing only: a track time, loop ends, completion and one
 * queued follower, with a single recorded draw for the figure. Creation reads the atlas and the
 * data file through two shared caches, then gives the node its own animation list and scaled
 * bounds. Setting, adding and clearing move entries between current, queued and retired, and
 * update advances the current one and frees the retired. Mix durations are stored and returned,
 * but do not affect the playback here.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/common/JsonParse.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ParsedFileCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
unsigned long long g_skeletonFilesRead = 0;  // engine thread only

// Tolerance in seconds for summed float steps that end a hair short: a time of 0.9999995 counts as
// having reached 1.
constexpr float kEpsilon = 1e-6f;

bool readBounds(const Json::Value& value, Rect& out) {
    if (!value.isArray() || value.size() != 4) return false;
    for (const auto& v : value) {
        if (!v.isNumeric()) return false;
    }
    // Reached only when all four values are numbers, so a failed read leaves out unchanged. The
    // order is x, y, width, height.
    out = Rect(value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat());
    return true;
}

bool readAnimation(const Json::Value& value, SkeletonAnimationInfo& out) {
    if (!value.isArray() || value.size() != 2 || !value[0].isString() || !value[1].isNumeric()) return false;
    out.name = value[0].asString();
    out.duration = value[1].asFloat();
    return true;
}

// A skeleton data file as read: its bounds before any scale, and its animations.
struct SkeletonData {
    Rect bounds;
    std::vector<SkeletonAnimationInfo> animations;
};

// Every figure of a kind reads the same two files.
ParsedFileCache<SkeletonData>& skeletonFiles() {
    static ParsedFileCache<SkeletonData> cache;  // engine thread only
    return cache;
}

// An atlas as read: the full path of the picture it names beside it; empty when it names none.
ParsedFileCache<std::string>& atlasFiles() {
    static ParsedFileCache<std::string> cache;  // engine thread only
    return cache;
}

bool parseSkeletonData(const std::string& text, SkeletonData& out) {
    Json::Value root;
    // The object check has to come before the lookups by name, which jsoncpp allows only on
    // objects or null. A missing member reads as null and so fails the array checks below.
    if (!platform::parseJson(text, root) || !root.isObject()) return false;
    if (!readBounds(root["bounds"], out.bounds) || !root["animations"].isArray()) return false;
    for (const auto& entry : root["animations"]) {
        SkeletonAnimationInfo info;
        // One bad entry rejects the whole file; no skeleton is made with part of its animations.
        if (!readAnimation(entry, info)) return false;
        out.animations.push_back(info);
    }
    return true;
}

bool readSkeletonData(const std::string& fullPath, SkeletonData& out) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(fullPath) || !parseSkeletonData(files->getStringFromFile(fullPath), out)) return false;
    // Counted after a successful parse, so missing or malformed files do not add to it.
    ++g_skeletonFilesRead;
    return true;
}

// The atlas's first non-blank line, trimmed: the name of its picture.
std::string atlasPictureName(const std::string& atlasText) {
    constexpr const char* kBlank = " \t\r";
    std::size_t start = 0;
    while (start < atlasText.size()) {
        // On a last line without a newline, find gives npos, and the minimum turns that into the
        // end of the text.
        const std::size_t end = std::min(atlasText.find('\n', start), atlasText.size());
        const std::size_t first = atlasText.find_first_not_of(kBlank, start);
        // A newline is not in kBlank, so on a blank line the search stops at the newline itself,
        // first equals end, and the loop moves on.
        if (first != std::string::npos && first < end) {
            // For " hero.png \r" the cut starts at index 1 and the last kept character is at 8,
            // which gives the 8 characters of "hero.png".
            return atlasText.substr(first, atlasText.find_last_not_of(kBlank, end - 1) + 1 - first);
        }
        start = end + 1;
    }
    return {};
}

bool readAtlasPicture(const std::string& fullPath, std::string& picturePath) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(fullPath)) return false;
    const std::string name = atlasPictureName(files->getStringFromFile(fullPath));
    const std::size_t slash = fullPath.find_last_of('/');
    // An atlas without a picture name still reads as a success and leaves the path empty, so the
    // node is made and merely stays undrawn. Otherwise "figures/hero.atlas" naming "hero.png"
    // gives "figures/hero.png".
    if (!name.empty()) picturePath = slash == std::string::npos ? name : fullPath.substr(0, slash + 1) + name;
    return true;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonDataFile,
                                                         const std::string& atlasFile, float scale) {
    auto* node = new (std::nothrow) SkeletonAnimation();
    if (node && node->init() && node->initWithFiles(skeletonDataFile, atlasFile, scale)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// Nodes already made hold their own animations and bounds, so clearing the caches does not change
// them.
void SkeletonAnimation::forgetReadFiles() {
    skeletonFiles().clear();
    atlasFiles().clear();
}

bool SkeletonAnimation::initWithFiles(const std::string& skeletonDataFile, const std::string& atlasFile,
                                      float scale) {
    const std::shared_ptr<const std::string> picturePath = atlasFiles().read(atlasFile, readAtlasPicture);
    if (!picturePath) {
        log("SkeletonAnimation: atlas not found: %s", atlasFile.c_str());
        return false;
    }
    const std::shared_ptr<const SkeletonData> data = skeletonFiles().read(skeletonDataFile, readSkeletonData);
    if (!data) {
        log("SkeletonAnimation: cannot read skeleton data: %s", skeletonDataFile.c_str());
        return false;
    }
    _animations = data->animations;
    _dataScale = scale;
    // The cached data is shared and stays unscaled; each node scales its own copy. Bounds of (-10,
    // 0, 20, 40) at a scale of 0.5 become (-5, 0, 10, 20).
    _bounds = Rect(data->bounds.origin * scale, data->bounds.size * scale);
    loadAtlasPicture(*picturePath, atlasFile);
    return true;
}

// A picture that does not load leaves the skeleton undrawn; it still animates.
void SkeletonAnimation::loadAtlasPicture(const std::string& picturePath, const std::string& atlasFile) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (!cache) return;
    if (picturePath.empty()) {
        log("SkeletonAnimation: atlas names no picture: %s", atlasFile.c_str());
        return;
    }
    _picture = cache->addImage(picturePath);
}

const SkeletonAnimationInfo* SkeletonAnimation::findAnimation(const std::string& name) const {
    const auto it = std::find_if(_animations.begin(), _animations.end(),
                                 [&](const SkeletonAnimationInfo& a) { return a.name == name; });
    return it == _animations.end() ? nullptr : &*it;
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    // The pair is ordered, so a mix from one animation to another says nothing about the way back.
    // Setting it again overwrites it, and getMix gives 0 for a pair never set.
    _mixes[{from, to}] = duration;
}

float SkeletonAnimation::getMix(const std::string& from, const std::string& to) const {
    const auto it = _mixes.find({from, to});
    return it == _mixes.end() ? 0.f : it->second;
}

// Returns null for an unknown name before anything is touched, so setAnimation and addAnimation
// leave the running track as it was.
std::unique_ptr<TrackEntry> SkeletonAnimation::makeEntry(const std::string& name, bool loop, float delay) const {
    const SkeletonAnimationInfo* info = findAnimation(name);
    if (!info) {
        log("SkeletonAnimation: animation not found: %s", name.c_str());
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->animationName = info->name;
    entry->duration = info->duration;
    entry->loop = loop;
    entry->delay = delay;
    return entry;
}

void SkeletonAnimation::replaceCurrent(std::unique_ptr<TrackEntry> entry) {
    // The old entry is parked, not deleted, because callers and the complete listener may hold its
    // pointer. It also keeps the address taken while advanceCurrent runs, so its comparison of
    // entries cannot be fooled by a new entry at the same address.
    if (_current) _retired.push_back(std::move(_current));
    _current = std::move(entry);
    _currentCompleted = false;
}

// The track index is ignored, as there is a single track. Whatever was queued is dropped along
// with the current entry.
TrackEntry* SkeletonAnimation::setAnimation(int, const std::string& name, bool loop) {
    auto entry = makeEntry(name, loop, 0.f);
    if (!entry) return nullptr;
    if (_queued) _retired.push_back(std::move(_queued));
    replaceCurrent(std::move(entry));
    return _current.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int, const std::string& name, bool loop, float delay) {
    auto entry = makeEntry(name, loop, delay);
    if (!entry) return nullptr;
    // With nothing playing, the entry starts at once, whatever its delay.
    if (!_current) {
        replaceCurrent(std::move(entry));
        return _current.get();
    }
    // Only one entry can wait: adding a second while the first is still queued retires the first,
    // which then never plays.
    if (_queued) _retired.push_back(std::move(_queued));
    _queued = std::move(entry);
    return _queued.get();
}

TrackEntry* SkeletonAnimation::getCurrent(int) const { return _current.get(); }

void SkeletonAnimation::clearTracks() { clearTrack(0); }

void SkeletonAnimation::clearTrack(int) {
    if (_queued) _retired.push_back(std::move(_queued));
    replaceCurrent(nullptr);
}

Rect SkeletonAnimation::getBoundingBox() const {
    const Mat4 transform = getNodeToParentTransform();
    // All four corners are transformed because under rotation any of them can be the outermost:
    // bounds of 10 by 20 turned by 90 degrees give a box of 20 by 10.
    const Vec2 corners[] = {
        transform.transformPoint({_bounds.getMinX(), _bounds.getMinY()}),
        transform.transformPoint({_bounds.getMaxX(), _bounds.getMinY()}),
        transform.transformPoint({_bounds.getMinX(), _bounds.getMaxY()}),
        transform.transformPoint({_bounds.getMaxX(), _bounds.getMaxY()}),
    };
    Rect box(corners[0], Size());
    for (const Vec2& corner : corners) box = box.unionWithRect(Rect(corner, Size()));
    return box;
}

void SkeletonAnimation::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    // The recorded command keeps the address of the matrix, so transform must be the node's own
    // and not a temporary.
    if (renderer && _picture) renderer->addCommand(this, transform, drawnGlobalZOrder());
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::startQueued() {
    if (!_queued) return;
    // The time by which the old entry overshot is not carried over: a follower due at 1.0 and
    // started at 1.03 begins at 0.
    _queued->trackTime = 0.f;
    replaceCurrent(std::move(_queued));
}

void SkeletonAnimation::update(float dt) {
    // Retired entries are freed here, at the start of the next update, so a pointer to a replaced
    // entry holds until then and no longer.
    if (!_retired.empty()) _retired.clear();
    TrackEntry* entry = _current.get();
    if (!entry) return;
    const float advance = dt * _timeScale;
    // Most frames of a town full of figures only add to the track's time: nothing queued, not completed,
    // the end not reached.
    if (!_queued && !_currentCompleted && entry->trackTime + advance + kEpsilon < entry->duration) {
        entry->trackTime += advance;
        return;
    }
    advanceCurrent(advance);
}

void SkeletonAnimation::advanceCurrent(float dt) {
    TrackEntry* entry = _current.get();
    entry->trackTime += dt;
    // A positive delay is measured on the current entry's track time and can cut it short: with a
    // duration of 1 and a delay of 0.4 the follower takes over at 0.4, and the complete listener
    // is not called.
    if (_queued && _queued->delay > 0.f && entry->trackTime + kEpsilon >= _queued->delay) {
        startQueued();
        return;
    }
    // Track time keeps growing after a one-shot ends, so a delay of 1.5 behind an animation of 1
    // still comes due in the check above. Returning here keeps the listener from being called
    // again.
    if (_currentCompleted) {
        // Queued behind an entry that has already completed: it starts on this update.
        if (_queued && _queued->delay <= 0.f) startQueued();
        return;
    }
    if (entry->trackTime + kEpsilon < entry->duration) return;
    if (entry->loop) {
        // A time within the tolerance short of the end has ended its loop too, and starts the next near 0.
        const float duration = entry->duration;
        // With a duration of 1, a time of 2.3 has passed 2 loops and goes on at 0.3, and 0.9999995
        // counts as 1 loop with its slightly negative rest raised to 0. A duration of 0 skips the
        // division and ends a loop on every update.
        const float loops = duration > 0.f ? std::floor((entry->trackTime + kEpsilon) / duration) : 0.f;
        entry->trackTime = duration > 0.f ? std::max(0.f, entry->trackTime - loops * duration) : 0.f;
    } else {
        _currentCompleted = true;
    }
    // Called once per update, even when a long step passed several loops, and after the time has
    // been wrapped.
    if (_completeListener) _completeListener(entry);
    // The listener may have set another animation; a queued entry starts only when it did not, behind a
    // looping entry at its loop end.
    const bool trackUnchanged = _current.get() == entry;
    // An entry that the listener itself queues without a positive delay also starts here, in the
    // same update.
    if (trackUnchanged && _queued && _queued->delay <= 0.f) startQueued();
}

namespace debug {
// The count runs on for the whole process; forgetReadFiles does not reset it.
unsigned long long skeletonFilesRead() { return g_skeletonFilesRead; }
}  // namespace debug

}  // namespace engine
