#pragma once
// One render pass of a post-process effect: an off-screen target of the visible screen's size and a
// sprite that shows the target's picture through the pass's shader program. The pass's program state
// holds the uniform values its sprite draws with.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprites/Sprite.h"

class EffectPostProcess : public engine::Layer {
public:
    // Null when init fails.
    static EffectPostProcess* create(const std::string& vertexFile, const std::string& fragmentFile);
    // The shader files are names under the content root. False when the layer, the program or the
    // target cannot be made (logged).
    virtual bool init(const std::string& vertexFile, const std::string& fragmentFile);

    engine::GLProgramState* ProgramState() const { return _programState.get(); }
    engine::RenderTexture* getRenderTarget() const { return _renderTarget.get(); }
    engine::Sprite* getOutputSprite() const { return _sprite; }

    // Renders the layer into the target over transparent black.
    using engine::Layer::draw;
    void draw(engine::Layer* layer);

protected:
    EffectPostProcess() = default;

private:
    bool initProgram(const std::string& vertexFile, const std::string& fragmentFile);
    bool initRenderTarget();
    void initOutputSprite();

    engine::RefPtr<engine::GLProgram> _program;
    engine::RefPtr<engine::GLProgramState> _programState;
    engine::RefPtr<engine::RenderTexture> _renderTarget;
    engine::Sprite* _sprite = nullptr;  // child
};
