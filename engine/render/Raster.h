#pragma once
// The CPU raster. While a target is active, the director's renderer hands it every command at once: a
// custom command's work runs, sprites, nine-patches, colour layers, the tiles of tile layers and skeletons
// (their atlas picture over their bounds) are drawn (nearest sampling, texture rect with rotation and
// flips, node transform, displayed colour and opacity, blend factors), and so are labels' text (RasterText.h),
// draw nodes' polygons (RasterShapes.h) and an active particle system's first particle: its texture at its
// source, start size and start colour. A world point p lands on pixel p x the content scale factor.
#include "engine/render/RasterTarget.h"

namespace engine {

struct RenderCommand;

class Raster {
public:
    // Targets nest; the innermost one is drawn into.
    static void beginTarget(RasterTarget* target);
    // Takes the target out wherever it is in the nesting (a render texture going away mid-draw).
    static void endTarget(RasterTarget* target);
    static RasterTarget* getActiveTarget();
    // No active target; the renderer records again.
    static void reset();

    static void draw(RasterTarget& target, const RenderCommand& command);
};

}  // namespace engine
