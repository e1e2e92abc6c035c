#include "Tutorial/CustomShader/EffectPostProcess.h"

#include <new>

#include "Frame/GameLog.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"

namespace {

// Shaders are code: only those shipped with the content are run, never a downloaded file of the same
// name earlier on the search paths.
std::string contentFile(const std::string& name) { return engine::FileUtils::getInstance()->getContentRoot() + name; }

}  // namespace

EffectPostProcess* EffectPostProcess::create(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* pass = new (std::nothrow) EffectPostProcess();
    if (pass && pass->init(vertexFile, fragmentFile)) {
        pass->autorelease();
        return pass;
    }
    delete pass;
    return nullptr;
}

bool EffectPostProcess::init(const std::string& vertexFile, const std::string& fragmentFile) {
    if (!engine::Layer::init()) return false;
    if (!initProgram(vertexFile, fragmentFile) || !initRenderTarget()) return false;
    initOutputSprite();
    return true;
}

bool EffectPostProcess::initProgram(const std::string& vertexFile, const std::string& fragmentFile) {
    // Binds the standard attributes, links and updates the uniforms.
    _program.reset(engine::GLProgram::createWithFilenames(contentFile(vertexFile), contentFile(fragmentFile)));
    if (!_program) {
        GameLog::error("EffectPostProcess: no program of %s and %s", vertexFile.c_str(), fragmentFile.c_str());
        return false;
    }
    // A state of the pass's own, not the shared cache's: it goes with the pass, and a story that shows a
    // new background at every step leaves nothing behind.
    _programState.reset(engine::GLProgramState::create(_program.get()));
    return _programState.get() != nullptr;
}

bool EffectPostProcess::initRenderTarget() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    _renderTarget.reset(engine::RenderTexture::create(width, height));
    if (!_renderTarget) GameLog::error("EffectPostProcess: no render target for a visible size of %.0f x %.0f",
                                       visible.width, visible.height);
    return _renderTarget.get() != nullptr;
}

void EffectPostProcess::initOutputSprite() {
    engine::Texture2D* texture = _renderTarget->getTexture();
    const engine::Size size = texture->getContentSize();
    _sprite = engine::Sprite::createWithTexture(texture, engine::Rect(0.f, 0.f, size.width, size.height));
    if (!_sprite) return;
    _sprite->setAnchorPoint(engine::Vec2::ZERO);
    _sprite->setPosition(engine::Vec2::ZERO);
    _sprite->setFlippedY(true);
    _sprite->setGLProgramState(_programState.get());
    addChild(_sprite);
}

void EffectPostProcess::draw(engine::Layer* layer) {
    if (!layer) return;
    _renderTarget->beginWithClear(0.f, 0.f, 0.f, 0.f);
    layer->visit();
    _renderTarget->end();
}
