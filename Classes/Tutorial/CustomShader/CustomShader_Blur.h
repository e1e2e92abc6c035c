#pragma once
// The blurred background behind a screen: a layer (hidden while it is blurred) or an image file. The
// blur's own drawing is the renderer's; the node keeps what it blurs.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"

class CustomShader_Blur : public engine::Node {
public:
    ENGINE_CREATE_FUNC(CustomShader_Blur)

    // Kept only when no background is set yet.
    void setBackground(engine::Layer* layer);
    void setBackground(const std::string& imageFile);
    // Drops the blur's children and shows the blurred layer again.
    void removeBackground();
    engine::Layer* getBackgroundLayer() const { return _background.get(); }

protected:
    CustomShader_Blur() = default;

private:
    engine::RefPtr<engine::Layer> _background;
};
