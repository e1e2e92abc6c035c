#pragma once
// On-screen distances in physical inches, so that a tap and a drag differ alike on every density.
#include "engine/base/Geometry.h"

class MeasureUtil {
public:
    // distance x the mean of the view's two scales / dots per inch.
    static float convertDistanceFromPointToInch(float distance);
    // The length of the vector with each axis scaled by its own view scale.
    static float convertDistanceFromPointToInch(const engine::Vec2& distance);

private:
    // Pixels per point of the GL view (1 without a view).
    static engine::Vec2 viewScale();
    // The device's dots per inch; 0 (logged) when the device reports none.
    static float dotsPerInch();
};
