#pragma once
// A particle emitter that keeps its settings and does not simulate: reset makes it active and counts the
// resets, stop makes it inactive. It always has a texture: the one its file names, else a shared 2x2 white
// one. Its drawing is recorded; the CPU raster shows an active system's first particle (Raster.h). Inside a particle batch node its parent is that batch node.
#include <new>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

class ParticleBatchNode;

class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    enum class Mode { GRAVITY, RADIUS };
    static constexpr float DURATION_INFINITY = -1.f;

    // An emitter with the built-in texture.
    static ParticleSystem* create();
    // From a property-list file; only its texture file name is read. A missing or malformed file gives null.
    static ParticleSystem* create(const std::string& plistFile);
    bool init() override;
    bool initWithFile(const std::string& plistFile);

    // --- running ------------------------------------------------------------------------------------
    void resetSystem();
    void stopSystem();
    bool isActive() const { return _active; }
    int getResetCount() const { return _resetCount; }
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    // --- texture and blending -------------------------------------------------------------------------
    // A null texture logs and keeps the old one.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // The batch node this system is a child of, or null.
    ParticleBatchNode* getBatchNode() const;
    const std::string& getFile() const { return _file; }

    // --- emission settings (kept, not simulated) --------------------------------------------------------
    void setDuration(float duration) { _duration = duration; }
    float getDuration() const { return _duration; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }
    void setTotalParticles(int total) { _totalParticles = total; }
    int getTotalParticles() const { return _totalParticles; }
    void setLife(float life) { _life = life; }
    float getLife() const { return _life; }
    void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }
    float getLifeVar() const { return _lifeVar; }
    void setAngle(float angle) { _angle = angle; }
    float getAngle() const { return _angle; }
    void setAngleVar(float angleVar) { _angleVar = angleVar; }
    float getAngleVar() const { return _angleVar; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    void setSpeedVar(float speedVar) { _speedVar = speedVar; }
    float getSpeedVar() const { return _speedVar; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    void setPosVar(const Vec2& posVar) { _posVar = posVar; }
    const Vec2& getPosVar() const { return _posVar; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSize() const { return _startSize; }
    void setStartSizeVar(float sizeVar) { _startSizeVar = sizeVar; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSize() const { return _endSize; }
    void setEndSizeVar(float sizeVar) { _endSizeVar = sizeVar; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    Mode getEmitterMode() const { return _emitterMode; }

    // Records the emitter with the renderer.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ParticleSystem() = default;

    template <class System, class Initialiser>
    static System* make(Initialiser initialise);

private:
    bool useTextureOfFile(const std::string& plistFile);

    std::string _file;
    RefPtr<Texture2D> _texture;
    BlendFunc _blendFunc;
    bool _active = true;
    int _resetCount = 0;
    bool _autoRemoveOnFinish = false;

    float _duration = DURATION_INFINITY;
    float _emissionRate = 0.f;
    int _totalParticles = 0;
    float _life = 0.f;
    float _lifeVar = 0.f;
    float _angle = 0.f;
    float _angleVar = 0.f;
    float _speed = 0.f;
    float _speedVar = 0.f;
    Vec2 _gravity;
    Vec2 _posVar;
    float _startSize = 0.f;
    float _startSizeVar = 0.f;
    float _endSize = 0.f;
    float _endSizeVar = 0.f;
    Color4F _startColor;
    Color4F _startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F _endColor;
    Color4F _endColorVar{0.f, 0.f, 0.f, 0.f};
    PositionType _positionType = PositionType::FREE;
    Mode _emitterMode = Mode::GRAVITY;
};

template <class System, class Initialiser>
System* ParticleSystem::make(Initialiser initialise) {
    auto* system = new (std::nothrow) System();
    if (system && initialise(system)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

}  // namespace engine
