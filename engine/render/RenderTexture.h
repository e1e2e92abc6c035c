#pragma once
// An off-screen target drawn by the CPU raster. Its size is given in points; its pixels are points x the
// content scale factor, cut to integers, origin bottom-left. Between begin and end, what the raster draws
// (Raster.h) is drawn into it at once as it is visited, custom commands run at once, and glReadPixels reads
// it. At end its texture takes the pixels (rows bottom to top, as GL keeps them), so its sprite, flipped
// vertically, shows them the right way up.
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/image/Image.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

    // Null when the pixel size would be empty.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);
    ~RenderTexture() override;

    // --- drawing ------------------------------------------------------------------------------------
    void begin();
    void beginWithClear(float red, float green, float blue, float alpha);
    // The depth is recorded with the clear only.
    void beginWithClear(float red, float green, float blue, float alpha, float depthValue);
    void end();
    bool isDrawing() const { return _drawing; }
    // Begin with a clear, then end.
    void clear(float red, float green, float blue, float alpha);
    // Points map to pixels the same way with or without it; it is only kept.
    void setKeepMatrix(bool keepMatrix) { _keepMatrix = keepMatrix; }
    bool isKeepMatrix() const { return _keepMatrix; }

    // --- result -------------------------------------------------------------------------------------
    Sprite* getSprite() const { return _sprite.get(); }
    Texture2D* getTexture() const { return _texture.get(); }
    int getPixelsWide() const { return _target.getWidth(); }
    int getPixelsHigh() const { return _target.getHeight(); }
    // A PNG whatever the format (JPG and isRGBA false drop the alpha) into the writable folder, written in
    // the next frame; then the callback gets the full path. False when nothing can be scheduled.
    bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true,
                    SaveCallback callback = nullptr);
    // Writes a PNG of the pixels at once (rows top to bottom, as images keep them).
    bool writePngFile(const std::string& fullPath, bool withAlpha) const;

    // Draws its sprite with the node's transform (not while drawing into itself).
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    RenderTexture();

private:
    void clearTarget(float red, float green, float blue, float alpha, GLbitfield buffers);
    void updateTexture();

    RasterTarget _target;
    RefPtr<Texture2D> _texture;
    RefPtr<Sprite> _sprite;
    bool _keepMatrix = false;
    bool _drawing = false;
    unsigned int _saveCount = 0;  // keys the pending saves apart
};

}  // namespace engine
