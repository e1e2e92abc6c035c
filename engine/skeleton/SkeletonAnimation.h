#pragma once
// A skeletal animation node. The data file is the project's own JSON, stored under the ".json" name the
// game asks for: {"bounds": [x, y, w, h], "animations": [["idle1", 1.2], ["walk1", 0.8]]}; the ".atlas"
// file must exist, and its first non-blank line names its picture, beside it. There is no pose: the raster
// draws the picture over the bounds, so that a screenshot shows the figure. Track 0 keeps time while the
// node runs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace engine {

class Texture2D;

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 0.f;
};

struct TrackEntry {
    std::string animationName;
    float duration = 0.f;
    float trackTime = 0.f;
    bool loop = false;
    // Queued entries only: start when the current entry's time reaches it (> 0), else when the current
    // entry completes or ends a loop.
    float delay = 0.f;
};

class SkeletonAnimation : public Node {
public:
    using CompleteListener = std::function<void(TrackEntry* entry)>;

    // Null when either file is missing or the data file is unreadable.
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                                 float scale = 1.f);
    ~SkeletonAnimation() override;
    // Skeleton and atlas files are read once and kept by full path until FileUtils purges its
    // resolutions; the engine reset lets them go through this.
    static void forgetReadFiles();

    // --- animations and mixes -------------------------------------------------------------------------
    const std::vector<SkeletonAnimationInfo>& getAnimations() const { return _animations; }
    const SkeletonAnimationInfo* findAnimation(const std::string& name) const;
    void setMix(const std::string& from, const std::string& to, float duration);
    // 0 when no mix was set for the pair.
    float getMix(const std::string& from, const std::string& to) const;

    // --- track 0 ---------------------------------------------------------------------------------------
    // Replaces the current entry (and drops the queued one); null for an unknown animation.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues an entry after the current one; with no current entry it starts at once, behind a completed
    // one on the next update.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.f);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    // Called with the finished entry (still current) at each completion and loop end; then, unless the
    // listener changed the track, a queued entry without a delay starts.
    void setCompleteListener(const CompleteListener& listener) { _completeListener = listener; }
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }
    float getScale() const { return _dataScale; }

    // The current pose's box: the file's bounds under the node's transform, in the parent's space.
    Rect getBoundingBox() const override;
    // The file's bounds at the data scale, in the node's space.
    const Rect& getBounds() const { return _bounds; }
    // Null when the atlas names no picture that loads, or there is no texture cache.
    Texture2D* getAtlasPicture() const { return _picture.get(); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    void onEnter() override;
    void update(float dt) override;

protected:
    SkeletonAnimation();
    bool initWithFiles(const std::string& skeletonDataFile, const std::string& atlasFile, float scale);

private:
    void loadAtlasPicture(const std::string& picturePath, const std::string& atlasFile);
    std::unique_ptr<TrackEntry> makeEntry(const std::string& name, bool loop, float delay) const;
    void replaceCurrent(std::unique_ptr<TrackEntry> entry);
    void startQueued();
    void advanceCurrent(float dt);

    std::vector<SkeletonAnimationInfo> _animations;
    std::map<std::pair<std::string, std::string>, float> _mixes;
    Rect _bounds;
    RefPtr<Texture2D> _picture;
    float _dataScale = 1.f;
    float _timeScale = 1.f;
    std::unique_ptr<TrackEntry> _current;
    bool _currentCompleted = false;
    std::unique_ptr<TrackEntry> _queued;
    // Entries replaced while a listener may still hold them; freed at the next update.
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    CompleteListener _completeListener;
};

namespace debug {
// Skeleton data files read from disk or overlay (not those kept from an earlier read) since the process
// started; the benchmarks count them per list cell filled. Engine thread only.
unsigned long long skeletonFilesRead();
}  // namespace debug

}  // namespace engine
