#pragma once
// Easing curves: each maps progress t in [0, 1] to eased progress, exactly 0 at 0 and 1 at 1, so that
// an eased action lands on its end value.
namespace engine::easing {

float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);

// Overshoot 1.70158; the in-out form uses 1.70158 x 1.525.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

}  // namespace engine::easing
