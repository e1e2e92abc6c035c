#pragma once
// The intro video, played once per process between the permission check and the title. A tap, the end
// of the video or the layout's end marker ends it; ending it removes the layer and shows the title once.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
class Scene;
}

class IntroLayer : public engine::Layer, public engine::NodeLoaderListener, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "intro_movie.ccbi";
    static constexpr const char* kVideoFile = "toys_intro.mp4";
    static constexpr int kTag = 1000;

    ENGINE_CREATE_FUNC(IntroLayer)
    // A new scene holding the intro layer (z 0, tag 1000), or null when the layout cannot be read.
    static engine::Scene* scene();
    // The layer read from its layout, or null.
    static IntroLayer* createByCCB();

    // Starts the video and the tap-to-skip cover.
    bool init() override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    // --- video --------------------------------------------------------------------------------------------
    // Once only: stops the video, removes the layer on the next frame and shows the title.
    void videoEnd();
    // Nothing once the video is gone.
    void videoPause();
    void videoResume();
    void onVideoEnd(engine::Ref* sender, engine::VideoPlayer::EventType event);
    bool isEnded() const { return _ended; }
    engine::VideoPlayer* getVideoPlayer() const { return _videoPlayer; }

protected:
    IntroLayer() = default;

private:
    void addVideoPlayer(const engine::Size& visible);
    void addSkipCover(const engine::Size& visible);

    engine::VideoPlayer* _videoPlayer = nullptr;  // a child until the video ends
    bool _ended = false;
};

// Makes the layout class "IntroLayer".
using IntroLayerLoader = LayoutLoader<IntroLayer, engine::LayerLoader>;
