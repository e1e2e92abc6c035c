#pragma once
// Lays an icon and one or two labels out in a row (13.5 points apart) and says how far to shift the row
// to centre it; the price and reward lines of the edit and gacha reward screens. Each node keeps its y.
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class InfoCenterNode {
public:
    // Icon then label; the shift that centres the row in width. 0, and nothing moved, when either is missing.
    static float centerNode(float width, engine::Sprite* icon, engine::Label* label);
    // First label, icon, second label; the gacha screens' shift (width in pixels, a quarter of the rest).
    // 0, and nothing moved, when any is missing.
    static float centerNode(float width, engine::Sprite* icon, engine::Label* firstLabel,
                            engine::Label* secondLabel);
};
