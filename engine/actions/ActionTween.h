#pragma once
// Actions that carry one property of the node from its value at the start of the run to an end value:
// position, scale, rotation, a cubic Bezier path and opacity. Each lands exactly on its end value.
#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// The point a move puts its node at, progress t from `from` to `to`: exact at both ends, so a finished
// move lands on its end.
Vec2 pointOfMove(const Vec2& from, const Vec2& to, float t);

// To start + delta.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(double duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(double duration, const Vec2& amount) : ActionInterval(duration), _amount(amount) {}

    Vec2 _amount;
    Vec2 _start;
    Vec2 _end;
};

// To an absolute point.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(double duration, const Vec2& position);
    void startWithTarget(Node* target) override;

protected:
    using MoveBy::MoveBy;
};

// Both scales to start x factor.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(double duration, float factor);
    static ScaleBy* create(double duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleBy(double duration, const Vec2& amount) : ActionInterval(duration), _amount(amount) {}

    // x and y scale.
    Vec2 _amount;
    Vec2 _start;
    Vec2 _end;
};

class ScaleTo : public ScaleBy {
public:
    static ScaleTo* create(double duration, float scale);
    static ScaleTo* create(double duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

protected:
    using ScaleBy::ScaleBy;
};

// Degrees clockwise, to start + delta.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(double duration, float amount) : ActionInterval(duration), _amount(amount) {}

    float _amount;
    float _start = 0.f;
    float _end = 0.f;
};

// To an absolute angle, turning the short way round (at most 180 degrees).
class RotateTo : public RotateBy {
public:
    static RotateTo* create(double duration, float angle);
    void startWithTarget(Node* target) override;

protected:
    using RotateBy::RotateBy;
};

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// The cubic curve from the start position through both control points (absolute) to the end.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(double duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierTo(double duration, const BezierConfig& config) : ActionInterval(duration), _config(config) {}

private:
    BezierConfig _config;
    Vec2 _start;
};

// Opacity from its value at the start to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(double duration, uint8_t opacity) : ActionInterval(duration), _end(opacity) {}

private:
    uint8_t _end;
    uint8_t _start = 0;
};

// To 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);

protected:
    using FadeTo::FadeTo;
};

// To 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);

protected:
    using FadeTo::FadeTo;
};

}  // namespace engine
