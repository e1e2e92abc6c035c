/*
 * Draws one sprite's image through the shape of another's. Setting up takes the content and the
 * mask texture, fetches the shared program and its two uniform locations, then renders the content
 * into a texture that becomes this sprite's own; changing the content repeats only the rendering.
 * When the sprite is drawn, draw queues a command, and onDraw later binds both textures and draws
 * the quad. The loader does the same set-up from a layout, with the sprite as its own mask sprite.
 * Without a mask texture, drawing falls back to the plain sprite.
 */
#include "UI/MaskSprite.h"

#include <cstring>

#include "Util/ShaderUtil.h"
#include "engine/base/Log.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/render/GL.h"
#include "engine/render/GLProgram.h"
#include "engine/render/RenderTexture.h"

namespace {

constexpr const char* kProgramName = "mask";
constexpr const char* kFragmentFile = "mask.fsh";
constexpr const char* kTextureUniform = "u_texture";
constexpr const char* kMaskUniform = "u_mask";
constexpr const char* kMaskProperty = "uiMask";
constexpr GLsizei kVertexStride = sizeof(engine::V3F_C4B_T2F);

// A macro, so that the log names the calling function and line; glGetError also clears the flag it
// returns.
#define MASK_CHECK_GL_ERROR()                                                                               \
    do {                                                                                                     \
        const GLenum error = glGetError();                                                                   \
        if (error) engine::log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, __func__, __LINE__);  \
    } while (0)

}  // namespace

MaskSprite* MaskSprite::create(engine::Sprite* sprite, engine::Sprite* mask) {
    auto* masked = new MaskSprite();
    if (masked->initWithMaskSprite(sprite, mask)) {
        masked->autorelease();
        return masked;
    }
    delete masked;
    return nullptr;
}

bool MaskSprite::initWithMaskSprite(engine::Sprite* sprite, engine::Sprite* mask) {
    if (!sprite || !mask) {
        ENGINE_ASSERT(false, "Invalid Params");
        return false;
    }
    if (!initWithTexture(mask->getTexture())) return false;
    setObjects(sprite, mask);
    return true;
}

MaskSprite::~MaskSprite() {
    if (_maskSprite != this && _maskSprite) _maskSprite->release();
}

void MaskSprite::setObjects(engine::Sprite* sprite, engine::Sprite* mask) {
    setSprite(sprite);
    setMaskSprite(mask);
    // The texture is taken now because mask may be this sprite, whose own texture needsLayout
    // replaces below. Once that has happened, another call with this sprite as the mask would take
    // the rendered content for the mask; changeObject keeps the mask texture as it is.
    setMaskTexture(mask ? mask->getTexture() : nullptr);

    engine::GLProgram* program =
        ShaderUtil::cachedProgram(kProgramName, kFragmentFile, engine::shaders::POSITION_TEXTURE_COLOR_VERT);
    setGLProgram(program);
    MASK_CHECK_GL_ERROR();
    setTextureLocation(program->getUniformLocation(kTextureUniform));
    setMaskLocation(program->getUniformLocation(kMaskUniform));
    MASK_CHECK_GL_ERROR();

    if (_maskTexture) setContentSize(_maskTexture->getContentSize());
    needsLayout();
}

void MaskSprite::changeObject(engine::Sprite* sprite) {
    if (!sprite) return;
    setSprite(sprite);
    needsLayout();
}

// Overwrites the content sprite's flip, anchor and position. The result is a still picture: later
// changes to the content sprite show only after another call.
void MaskSprite::needsLayout() {
    if (!_sprite || !_maskTexture) {
        ENGINE_ASSERT(false, "Invalid members");
        return;
    }
    // render textures keep their image upside down
    _sprite->setFlippedY(true);
    // Fractions are cut: a mask 100.5 wide gives a texture and rectangle 100 wide with the content
    // centred at 50, while the size passed to setTextureRect stays 100.5.
    const engine::Size size = _maskTexture->getContentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!target) {
        ENGINE_ASSERT(false, "RenderTexture::create() failed");
        return;
    }
    // centred, so that the content covers the mask whatever its own placement
    _sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _sprite->setPosition(engine::Vec2(static_cast<float>(width) / 2.f, static_cast<float>(height) / 2.f));
    target->begin();
    _sprite->visit();
    target->end();
    setTexture(target->getTexture());
    // the whole render texture, so that content and mask meet at the same coordinates
    setTextureRect(engine::Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)), false, size);
}

void MaskSprite::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (!_maskTexture || !getGLProgram() || !getTexture()) {
        engine::Sprite::draw(renderer, transform, flags);
        return;
    }
    if (!renderer) return;
    // The command runs after draw has returned, so the transform is kept in a member for onDraw.
    _drawTransform = transform;
    _renderCommand.init(getGlobalZOrder(), transform, flags);
    _renderCommand.func = [this] { onDraw(); };
    renderer->addCommand(&_renderCommand);
}

void MaskSprite::onDraw() {
    engine::GLProgram* program = getGLProgram();
    // The program must be in use first: glUniform1i below writes to the current program.
    program->use();
    program->setUniformsForBuiltins(_drawTransform);
    engine::GL::enableVertexAttribs(engine::GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    engine::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    engine::GL::bindTexture2DN(0, getTexture()->getName());
    glUniform1i(_textureLocation, 0);
    engine::GL::bindTexture2DN(1, _maskTexture->getName());
    glUniform1i(_maskLocation, 1);

    _drawQuad = getQuad();
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, kVertexStride,
                          &_drawQuad.tl.vertices);
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, kVertexStride,
                          &_drawQuad.tl.colors);
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, kVertexStride,
                          &_drawQuad.tl.texCoords);
    // The four corners lie one after another in memory from tl on, and the pointers above start at
    // tl's fields; the strip joins them into two triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    engine::GL::bindTexture2DN(0, 0);
}

// --- members ---------------------------------------------------------------------------------------------

void MaskSprite::setSprite(engine::Sprite* sprite) {
    if (_sprite.get() != sprite) _sprite = sprite;
}

void MaskSprite::setMaskTexture(engine::Texture2D* texture) {
    if (_maskTexture.get() != texture) _maskTexture = texture;
}

void MaskSprite::setMaskSprite(engine::Sprite* mask) {
    if (_maskSprite == mask) return;
    // a sprite from a layout is its own mask: holding itself would keep it alive forever
    if (mask && mask != this) mask->retain();
    // Counterpart of the retain above and of the destructor: only a mask other than this sprite
    // was retained, so only such a one is released.
    if (_maskSprite && _maskSprite != this) _maskSprite->release();
    _maskSprite = mask;
}

// --- loader ----------------------------------------------------------------------------------------------

engine::Node* MaskSpriteLoader::createNode(engine::Node* /*parent*/, engine::LayoutReader* /*reader*/) {
    return MaskSprite::create();
}

// The mask property uses the sprite frame the node has at that moment, so the layout's own image
// has to be handled before it.
void MaskSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              const char* value, engine::LayoutReader* reader) {
    auto* masked = dynamic_cast<MaskSprite*>(node);
    if (!masked || std::strcmp(propertyName, kMaskProperty) != 0) {
        engine::SpriteLoader::onHandlePropTypeString(node, parent, propertyName, value, reader);
        return;
    }
    if (!value || !*value) return;
    masked->setMaskPath(value);
    // The image moves to a separate content sprite before the masked sprite takes the mask's
    // frame; the other way round it would be lost.
    engine::Sprite* content = engine::Sprite::create();
    content->setSpriteFrame(masked->getSpriteFrame());
    engine::Sprite* mask = engine::Sprite::create(masked->getMaskPath());
    // Only the mask path has changed on the sprite so far. With no mask texture set, draw goes on
    // showing the layout's image.
    if (!mask) {
        engine::log("MaskSprite: the mask image %s cannot be loaded; the sprite stays unmasked", value);
        return;
    }
    // Makes the mask image this sprite's own texture, which setObjects picks up as the mask
    // texture; _maskTexture goes on holding it after the rendered content takes its place.
    masked->setSpriteFrame(mask->getSpriteFrame());
    masked->setObjects(content, masked);
}
