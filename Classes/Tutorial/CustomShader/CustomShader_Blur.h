#pragma once
// The blurred background behind a story's dialogue: a picture file, or a layer handed in, drawn through
// two blur passes (across, then down) whose strength grows from sharp to full within about a second of
// frames. Then the update stops and the last picture stands, costing no more off-screen drawing. Only
// the second pass shows; the background and the first pass are visible only while they are drawn.
#include <string>

#include "Tutorial/CustomShader/EffectPostProcess.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/sprites/Sprite.h"

class CustomShader_Blur : public engine::Layer {
public:
    static constexpr const char* kVertexShader = "shader/blur.vert";
    static constexpr const char* kFragmentShader = "shader/blur.frag";

    ENGINE_CREATE_FUNC(CustomShader_Blur)

    // The picture, twice its size at the window's centre, on a layer of the blur's own; a picture that
    // cannot be loaded is a failed check and leaves the background empty. Then builds the passes.
    void setBackground(const std::string& imageFile);
    // The layer is kept (hidden between draws) only when no background is set yet. Then builds the passes.
    void setBackground(engine::Layer* layer);
    // Drops the picture and the passes and shows the background layer again.
    void removeBackground();

    // One step of the blur while it grows.
    void update(float dt) override;

    float getStrength() const { return _strength; }
    engine::Layer* getBackgroundLayer() const { return _backgroundLayer.get(); }
    EffectPostProcess* getFirstPass() const { return _firstPass.get(); }
    EffectPostProcess* getSecondPass() const { return _secondPass.get(); }

protected:
    CustomShader_Blur() = default;

private:
    // The background sprite of the picture; null when it cannot be loaded.
    static engine::Sprite* makeBackgroundSprite(const std::string& imageFile);
    void buildPasses();
    EffectPostProcess* addPass(int zOrder);
    void removePasses();
    // Sets the pass's uniforms and draws the source, visible for that draw only, into it.
    void drawPass(EffectPostProcess* pass, engine::Layer* source, const engine::Vec2& offset);

    engine::RefPtr<EffectPostProcess> _firstPass;   // across, z 1
    engine::RefPtr<EffectPostProcess> _secondPass;  // down, z 2
    engine::RefPtr<engine::Sprite> _backgroundSprite;
    // A layer of the blur's own (its child) for a picture, or the one handed in: held, so that a layer
    // that leaves its parent first is never drawn after it is gone.
    engine::RefPtr<engine::Layer> _backgroundLayer;
    float _strength = 0.f;
};
