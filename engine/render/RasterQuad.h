#pragma once
// The one drawing step of the CPU raster: a rectangle of a node filled with a part of a pixel region (or
// white without pixels), nearest sampled, tinted and blended, under the node's transform. Sprites,
// nine-patches, tiles, skeletons, particles and the glyphs of labels are all drawn as such quads.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Mat4.h"
#include "engine/render/RasterTarget.h"

namespace engine {

class Node;
class Texture2D;

// RGBA8888 pixels, rows top to bottom, that a quad samples.
struct Texels {
    const unsigned char* rgba = nullptr;
    int width = 0;
    int height = 0;

    static Texels of(const Texture2D& texture);
    static Texels of(const std::vector<unsigned char>& rgba, int width, int height);
    bool isEmpty() const { return !rgba || width <= 0 || height <= 0; }
};

// A part of a pixel region, in display space: u left to right, v top to bottom, both from 0 to 1.
struct RegionPart {
    float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
};

struct Quad {
    Rect nodeRect;
    Texels texels;        // empty: white
    Rect regionInPixels;  // as displayed; a rotated region lies turned 90 degrees clockwise in the pixels
    bool rotated = false;
    RegionPart part;
    bool flippedX = false;
    bool flippedY = false;
    Color4B tint;
    BlendFunc blend;
};

// A quad of unsupported blend factors logs and draws nothing.
void drawQuad(RasterTarget& target, const Mat4& transform, const Quad& quad);

// The node's displayed colour and opacity.
Color4B displayedTint(const Node& node);

// How many target pixels one node point spans under the transform (the content scale factor times the
// transform's area scale); 0 for a transform that flattens the node.
float pixelsPerPoint(const Mat4& transform);

// The pixels the node rectangle may cover under the transform, cut to the target's drawable box.
PixelBox coveredPixels(const RasterTarget& target, const Rect& nodeRect, const Mat4& transform);

}  // namespace engine
