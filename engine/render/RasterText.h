#pragma once
// A label's text in the CPU raster. The glyphs come from the label's face (FontFaces) at the size the
// transform gives them on the target, so they are sharp at any scale. Each line keeps the place the fixed
// metrics give it (TextMetrics): the label's content box, one line height per line, aligned horizontally in
// the box's width and the lines as a block vertically in its height. Real glyphs are wider than those
// metrics, so the whole label is drawn narrower (down to half width) until every line fits the width its
// metrics measure. The outline is drawn under the text; colours are the text colour (outline colour) with
// the node's displayed colour (only opacity for the outline), blended as sprites are.
#include "engine/base/Mat4.h"
#include "engine/render/RasterTarget.h"

namespace engine {

class Label;

void drawLabelText(RasterTarget& target, const Mat4& transform, const Label& label);

}  // namespace engine
