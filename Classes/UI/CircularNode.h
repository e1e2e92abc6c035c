#pragma once
// A radial wipe over its content: the content shows only inside a sector that sweeps clockwise from
// twelve o'clock, growing to the full circle over the sweep time (or shrinking to nothing in reverse),
// redrawn every 0.033 s. An optional callback runs once when the time is up.
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/clipping/ClippingNode.h"

namespace engine {
class DrawNode;
}

class CircularNode : public engine::ClippingNode {
public:
    static constexpr float kStepInterval = 0.033f;

    // Null when the clipping node cannot be made.
    static CircularNode* create(float radius);
    static CircularNode* create(float radius, engine::Node* content);

    using engine::ClippingNode::init;
    // Starts with an empty stencil: nothing of the content shows until a sweep draws its first sector.
    virtual bool init(float radius);

    // --- content --------------------------------------------------------------------------------------
    // Holds the new content and adds it as a child; a former content is let go but stays a child.
    virtual void setClipNode(engine::Node* content);
    virtual engine::Node* getClipNode() const { return _clipNode.get(); }

    // --- sweep ----------------------------------------------------------------------------------------
    virtual void setTotalTime(float totalTime) { _totalTime = totalTime; }
    virtual float getTotalTime() const { return _totalTime; }
    // Restarts from nothing swept; onEnd (may be null) replaces the earlier callback without running it.
    void start(float totalTime, bool reverse, engine::CallFunc* onEnd);

    // Only an unfinished forward sweep stops and goes on with the scene; nothing else of the node does.
    void pause() override;
    void resume() override;

protected:
    CircularNode() = default;

private:
    bool sweepUnfinishedForward() const { return _elapsed < _totalTime && !_reverse; }
    void onSweepStep(float dt);
    // Whole degrees of the visible sector.
    int sweptDegrees() const;
    void drawSector(int degrees);
    static engine::DrawNode* newStencil();

    engine::RefPtr<engine::Node> _clipNode;
    float _totalTime = 0.f;
    float _elapsed = 0.f;
    float _radius = 0.f;
    bool _reverse = false;
    engine::RefPtr<engine::CallFunc> _endCallback;
};
