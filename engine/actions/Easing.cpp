/*
 * Computes eased progress from plain progress with power, back, bounce and elastic curves. The
 * back, bounce and elastic in-out forms share one helper that joins a half-size in curve to a
 * half-size out curve; the power form does the same in a single expression.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine::easing {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kTwoPi = 6.28318530717958647692f;

// Negative until t passes overshoot / (overshoot + 1), about 0.63 for 1.70158: the value first
// backs away from its start.
float backInWith(float t, float overshoot) { return t * t * ((overshoot + 1.f) * t - overshoot); }

// The in curve turned about the centre, 1 - in(1 - t), so it passes 1 before settling there.
float backOutWith(float t, float overshoot) {
    const float u = t - 1.f;
    return u * u * ((overshoot + 1.f) * u + overshoot) + 1.f;
}

// The in-out form: the in curve on the first half, the out curve on the second.
template <class Curve>
float splitInOut(float t, Curve curve) {
    // Each half runs its curve over the full 0 to 1: t = 0.25 gives half of in(0.5), t = 0.75
    // gives 0.5 plus half of out(0.5).
    return t < 0.5f ? 0.5f * curve.in(2.f * t) : 0.5f * curve.out(2.f * t - 1.f) + 0.5f;
}

struct Bounce {
    float in(float t) const { return 1.f - out(1.f - t); }
    // Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
    // 2.75, where the second starts at 0.25 + 0.75.
    float out(float t) const {
        if (t < 1.f / 2.75f) return 7.5625f * t * t;
        if (t < 2.f / 2.75f) return curve(t - 1.5f / 2.75f, 0.75f);
        if (t < 2.5f / 2.75f) return curve(t - 2.25f / 2.75f, 0.9375f);
        return curve(t - 2.625f / 2.75f, 0.984375f);
    }
    static float curve(float u, float floor) { return 7.5625f * u * u + floor; }
};

struct Elastic {
    float period;
    // Exact at both ends (also those of the in-out halves), where the formula is only close.
    float in(float t) const {
        if (t <= 0.f || t >= 1.f) return t;
        const float u = t - 1.f;
        // At t = 0 the power is still 2^-10, not zero, hence the early return. The period is a
        // divisor and must not be 0.
        return -std::pow(2.f, 10.f * u) * std::sin((u - period / 4.f) * kTwoPi / period);
    }
    float out(float t) const {
        if (t <= 0.f || t >= 1.f) return t;
        return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * kTwoPi / period) + 1.f;
    }
};

struct InOutBack {
    float in(float t) const { return backInWith(t, kBackInOutOvershoot); }
    float out(float t) const { return backOutWith(t, kBackInOutOvershoot); }
};

}  // namespace

float in(float t, float rate) { return std::pow(t, rate); }

float out(float t, float rate) { return std::pow(t, 1.f / rate); }

float inOut(float t, float rate) {
    // The second half mirrors the first: at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? 0.5f * std::pow(2.f * t, rate) : 1.f - 0.5f * std::pow(2.f - 2.f * t, rate);
}

float backIn(float t) { return backInWith(t, kBackOvershoot); }

float backOut(float t) { return backOutWith(t, kBackOvershoot); }

float backInOut(float t) { return splitInOut(t, InOutBack{}); }

float bounceIn(float t) { return Bounce{}.in(t); }

float bounceOut(float t) { return Bounce{}.out(t); }

float bounceInOut(float t) { return splitInOut(t, Bounce{}); }

float elasticIn(float t, float period) { return Elastic{period}.in(t); }

float elasticOut(float t, float period) { return Elastic{period}.out(t); }

float elasticInOut(float t, float period) { return splitInOut(t, Elastic{period}); }

}  // namespace engine::easing
