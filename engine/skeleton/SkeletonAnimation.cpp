#include "engine/skeleton/SkeletonAnimation.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
unsigned long long g_skeletonFilesRead = 0;  // engine thread only

constexpr float kEpsilon = 1e-6f;

bool readBounds(const Json::Value& value, Rect& out) {
    if (!value.isArray() || value.size() != 4) return false;
    for (const auto& v : value) {
        if (!v.isNumeric()) return false;
    }
    out = Rect(value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat());
    return true;
}

bool readAnimation(const Json::Value& value, SkeletonAnimationInfo& out) {
    if (!value.isArray() || value.size() != 2 || !value[0].isString() || !value[1].isNumeric()) return false;
    out.name = value[0].asString();
    out.duration = value[1].asFloat();
    return true;
}

// The atlas's first non-blank line, trimmed: the name of its picture.
std::string atlasPictureName(const std::string& atlasText) {
    constexpr const char* kBlank = " \t\r";
    std::size_t start = 0;
    while (start < atlasText.size()) {
        const std::size_t end = std::min(atlasText.find('\n', start), atlasText.size());
        const std::size_t first = atlasText.find_first_not_of(kBlank, start);
        if (first != std::string::npos && first < end) {
            return atlasText.substr(first, atlasText.find_last_not_of(kBlank, end - 1) + 1 - first);
        }
        start = end + 1;
    }
    return {};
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

bool SkeletonAnimation::initWithFiles(const std::string& skeletonDataFile, const std::string& atlasFile,
                                      float scale) {
    auto* files = FileUtils::getInstance();
    if (!files->isFileExist(atlasFile)) {
        log("SkeletonAnimation: atlas not found: %s", atlasFile.c_str());
        return false;
    }
    if (!files->isFileExist(skeletonDataFile) || !readData(files->getStringFromFile(skeletonDataFile))) {
        log("SkeletonAnimation: cannot read skeleton data: %s", skeletonDataFile.c_str());
        return false;
    }
    ++g_skeletonFilesRead;
    _dataScale = scale;
    _bounds = Rect(_bounds.origin * scale, _bounds.size * scale);
    loadAtlasPicture(atlasFile);
    return true;
}

// A picture that does not load leaves the skeleton undrawn; it still animates.
void SkeletonAnimation::loadAtlasPicture(const std::string& atlasFile) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (!cache) return;
    auto* files = FileUtils::getInstance();
    const std::string name = atlasPictureName(files->getStringFromFile(atlasFile));
    if (name.empty()) {
        log("SkeletonAnimation: atlas names no picture: %s", atlasFile.c_str());
        return;
    }
    const std::string atlasPath = files->fullPathForFilename(atlasFile);
    const std::size_t slash = atlasPath.find_last_of('/');
    _picture = cache->addImage(slash == std::string::npos ? name : atlasPath.substr(0, slash + 1) + name);
}

bool SkeletonAnimation::readData(const std::string& text) {
    Json::Value root;
    if (!parseJson(text, root) || !root.isObject()) return false;
    if (!readBounds(root["bounds"], _bounds) || !root["animations"].isArray()) return false;
    for (const auto& entry : root["animations"]) {
        SkeletonAnimationInfo info;
        if (!readAnimation(entry, info)) return false;
        _animations.push_back(info);
    }
    return true;
}

const SkeletonAnimationInfo* SkeletonAnimation::findAnimation(const std::string& name) const {
    const auto it = std::find_if(_animations.begin(), _animations.end(),
                                 [&](const SkeletonAnimationInfo& a) { return a.name == name; });
    return it == _animations.end() ? nullptr : &*it;
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    _mixes[{from, to}] = duration;
}

float SkeletonAnimation::getMix(const std::string& from, const std::string& to) const {
    const auto it = _mixes.find({from, to});
    return it == _mixes.end() ? 0.f : it->second;
}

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
    if (_current) _retired.push_back(std::move(_current));
    _current = std::move(entry);
    _currentCompleted = false;
}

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
    if (!_current) {
        replaceCurrent(std::move(entry));
        return _current.get();
    }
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
    if (renderer && _picture) renderer->addCommand({this, transform, _globalZOrder, {}});
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::startQueued() {
    if (!_queued) return;
    _queued->trackTime = 0.f;
    replaceCurrent(std::move(_queued));
}

void SkeletonAnimation::update(float dt) {
    _retired.clear();
    if (_current) advanceCurrent(dt * _timeScale);
}

void SkeletonAnimation::advanceCurrent(float dt) {
    TrackEntry* entry = _current.get();
    entry->trackTime += dt;
    if (_queued && _queued->delay > 0.f && entry->trackTime + kEpsilon >= _queued->delay) {
        startQueued();
        return;
    }
    if (_currentCompleted) {
        // Queued behind an entry that has already completed: it starts on this update.
        if (_queued && _queued->delay <= 0.f) startQueued();
        return;
    }
    if (entry->trackTime + kEpsilon < entry->duration) return;
    if (entry->loop) {
        // A time within the tolerance short of the end has ended its loop too, and starts the next near 0.
        const float duration = entry->duration;
        const float loops = duration > 0.f ? std::floor((entry->trackTime + kEpsilon) / duration) : 0.f;
        entry->trackTime = duration > 0.f ? std::max(0.f, entry->trackTime - loops * duration) : 0.f;
    } else {
        _currentCompleted = true;
    }
    if (_completeListener) _completeListener(entry);
    // The listener may have set another animation; a queued entry starts only when it did not, behind a
    // looping entry at its loop end.
    const bool trackUnchanged = _current.get() == entry;
    if (trackUnchanged && _queued && _queued->delay <= 0.f) startQueued();
}

namespace debug {
unsigned long long skeletonFilesRead() { return g_skeletonFilesRead; }
}  // namespace debug

}  // namespace engine
