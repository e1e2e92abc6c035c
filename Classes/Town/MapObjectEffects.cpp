// The map object's feedback: the glow of move mode (red on an invalid place), the batch node of its
// sprites, its layout sequences and one-shot effect layouts, the tap hop, touch sounds and voices.
#include "Town/MapObject.h"

#include <cmath>

#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "UI/LayoutFile.h"
#include "Util/GameRandom.h"
#include "Util/NodeUtil.h"
#include "Util/SequenceUtil.h"
#include "Util/ShaderUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/Log.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

constexpr const char* kSpriteGlow = "glow_no_mvp";
constexpr const char* kBatchGlow = "glow";
constexpr const char* kSpriteGlowFile = "glow_no_mvp.fsh";
constexpr const char* kBatchGlowFile = "glow.fsh";
constexpr int kBatchCapacity = 29;
constexpr int kMaxTouchVoices = 10;
const engine::BlendFunc kGlowBlend{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

// Null when the name is not in the cache, so makeSpriteShader or makeBatchNodeShader has to run
// before this lookup can give a program.
engine::GLProgram* cachedProgram(const char* name) {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    return cache->hasGLProgram(name) ? cache->getGLProgram(name) : nullptr;
}

bool carries(engine::Node* node, const char* programName) {
    return node->getGLProgram() && node->getGLProgram() == cachedProgram(programName);
}

// Where a sound of the node is heard: its place in the world.
engine::Vec2 soundPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Two digits, padded with a zero: number 3 of a record with the resource code "abc" gives
// "abc_touch_voice03.mp3".
std::string touchVoiceFile(const TbObject* record, int number) {
    return make_string::format("%s_touch_voice%02d.mp3", record->getResourceCode().c_str(), number);
}

}  // namespace

// --- glow ------------------------------------------------------------------------------------------------

void MapObject::startBling() {
    // The batch node draws its sprites with its own program, so registering it is enough; only
    // without one is the tree under m_topNode searched for sprites.
    if (m_batchNode) {
        registerShader(m_batchNode);
    } else {
        if (!m_topNode) return;
        recursiveRegisterShader(m_topNode);
    }
    schedule(schedule_selector(MapObject::onBling));
}

void MapObject::recursiveRegisterShader(engine::Node* node) {
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        // A skipped child takes its whole subtree with it, because the recursion comes after these
        // checks.
        if (!child->isVisible() || child->getName() == "glow") continue;
        if (dynamic_cast<engine::SpriteBatchNode*>(child)) continue;
        recursiveRegisterShader(child);
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite) continue;
        // Opacity runs from 0 to 255 here, so a sprite at 0 or 1 counts as unseen; one that glowed
        // before and has since faded gets its standard program and its own blending back.
        if (sprite->isVisible() && sprite->getOpacity() > 1) {
            registerShader(sprite);
        } else if (m_blingSprites.contains(sprite)) {
            unregisterShader(sprite);
        }
    }
}

void MapObject::setGlowUniforms(engine::Node* node) {
    engine::GLProgram* program = node->getGLProgram();
    if (!program) return;
    m_uTimeLocation = program->getUniformLocation("u_time");
    m_uRedLocation = program->getUniformLocation("u_red");
    // The uniform setters write to the program in use, so use() comes first. The glowing sprites
    // share one cached program, which is why one pair of locations serves them all.
    program->use();
    program->setUniformLocationWith1f(m_uTimeLocation, 0.f);
    program->setUniformLocationWith1i(m_uRedLocation, m_invalidPos ? 1 : 0);
}

void MapObject::registerShader(engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        makeSpriteShader();
        // A sprite that already glows must not be registered twice: by then its blending is
        // kGlowBlend, and that would be saved as its own.
        if (carries(sprite, kSpriteGlow)) return;
        // m_blingSprites and m_spriteBlendFuncs run in parallel, entry i of one belonging to entry
        // i of the other, so both are pushed, erased and cleared together.
        m_blingSprites.pushBack(sprite);
        m_spriteBlendFuncs.push_back(sprite->getBlendFunc());
        sprite->setBlendFunc(kGlowBlend);
        sprite->setGLProgram(cachedProgram(kSpriteGlow));
        setGlowUniforms(sprite);
    } else if (auto* batch = dynamic_cast<engine::SpriteBatchNode*>(node)) {
        makeBatchNodeShader();
        if (carries(batch, kBatchGlow)) return;
        m_savedBlendFunc = batch->getBlendFunc();
        batch->setBlendFunc(kGlowBlend);
        batch->setGLProgram(cachedProgram(kBatchGlow));
        setGlowUniforms(batch);
    }
}

void MapObject::unregisterShader(engine::Node* node) {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        const long index = m_blingSprites.getIndex(sprite);
        // The index is negative for a sprite that was not registered; it has no saved blending,
        // and only its program is reset.
        if (index >= 0) sprite->setBlendFunc(m_spriteBlendFuncs[static_cast<std::size_t>(index)]);
        sprite->setGLProgram(cache->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
        if (index >= 0) {
            m_spriteBlendFuncs.erase(m_spriteBlendFuncs.begin() + index);
            m_blingSprites.erase(static_cast<std::size_t>(index));
        }
    } else if (auto* batch = dynamic_cast<engine::SpriteBatchNode*>(node)) {
        batch->setGLProgram(cache->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
        batch->setBlendFunc(m_savedBlendFunc);
    }
}

void MapObject::unregisterAllBlingSprites() {
    engine::GLProgram* standard =
        engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    // The sprites get program and blending back while both lists are still whole, so no index
    // shifts during the walk; the schedule and m_blingValue are left as they are.
    for (std::size_t i = 0; i < m_blingSprites.size(); ++i) {
        engine::Sprite* sprite = m_blingSprites.at(i);
        sprite->setGLProgram(standard);
        sprite->setBlendFunc(m_spriteBlendFuncs[i]);
    }
    m_blingSprites.clear();
    m_spriteBlendFuncs.clear();
}

void MapObject::makeSpriteShader() {
    ShaderUtil::cachedProgram(kSpriteGlow, kSpriteGlowFile, engine::shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT);
}

void MapObject::makeBatchNodeShader() {
    ShaderUtil::cachedProgram(kBatchGlow, kBatchGlowFile, engine::shaders::POSITION_TEXTURE_VERT);
}

void MapObject::stepBling(float dt) {
    // The direction turns only outside 0.1 to 0.3 and is kept in between, so the value swings
    // across that band. At a quarter per second, the 0.2 from end to end takes about 0.8 seconds;
    // a value reset to 0 climbs first.
    if (m_blingValue > 0.3f) {
        m_blingRising = false;
    } else if (m_blingValue < 0.1f) {
        m_blingRising = true;
    }
    m_blingValue += m_blingRising ? dt / 4.f : -dt / 4.f;
}

void MapObject::sendBling(engine::Node* node) const {
    engine::GLProgram* program = node ? node->getGLProgram() : nullptr;
    if (!program) return;
    program->use();
    // Sends the fractional part, which within the band of stepBling is the value itself: 0.25 - 0
    // = 0.25. Red is sent again on each call, so a change of m_invalidPos shows at the next tick.
    program->setUniformLocationWith1f(m_uTimeLocation, m_blingValue - std::floor(m_blingValue));
    program->setUniformLocationWith1i(m_uRedLocation, m_invalidPos ? 1 : 0);
}

void MapObject::onBling(float dt) {
    stepBling(dt);
    if (m_batchNode && m_batchNode->getGLProgram()) {
        sendBling(m_batchNode);
        return;
    }
    for (engine::Sprite* sprite : m_blingSprites) sendBling(sprite);
}

// Each sprite gets its own blending back, additive ones included.
void MapObject::stopBling() {
    if (m_batchNode) {
        unregisterShader(m_batchNode);
        unschedule(schedule_selector(MapObject::onBling));
        m_blingValue = 0.f;
        return;
    }
    if (m_blingSprites.empty()) return;
    // The loop below ends because unregisterShader erases the sprite it is given, which puts the
    // next one at the front.
    unschedule(schedule_selector(MapObject::onBling));
    while (!m_blingSprites.empty()) unregisterShader(m_blingSprites.front());
    m_blingValue = 0.f;
}

// --- batch node ------------------------------------------------------------------------------------------

bool MapObject::createBatchNode() {
    if (m_batchSpriteName.empty() || !m_topNode) return false;
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(m_batchSpriteName, kBatchCapacity);
    if (!batch) return false;
    m_batchNode = batch;
    m_topNode->addChild(batch);
    return true;
}

void MapObject::addToBatchNode(engine::Node* source, engine::Node* target) {
    if (!target) target = m_batchNode;
    NodeUtil::moveChildSprites(source, target);
}

// --- sequences -------------------------------------------------------------------------------------------

void MapObject::runSequence(engine::Layer* layer, engine::AnimationManager* manager, const char* name,
                            bool autoRemove, bool flip) {
    if (!layer || !manager) {
        GAME_FAILED_CHECK("Please check animation layer or manager.");
        return;
    }
    // The plain name is checked even when flipping, so a layout with only "idle_r" is refused for
    // "idle".
    if (!SequenceUtil::existSequence(manager->getSequences(), name)) {
        GameLog::error("Non-existing seqName! in %s", "runSequence");
        return;
    }
    const std::string mirrored = std::string(name) + "_r";
    // A mirrored sequence is preferred when there is one: "idle" flipped plays "idle_r", and a
    // negative id falls back to "idle" itself.
    const int mirroredId = flip ? manager->getSequenceId(mirrored) : -1;
    if (mirroredId >= 0) {
        manager->runAnimationsForSequenceIdTweenDuration(mirroredId, 0.f);
    } else {
        manager->runAnimationsForSequenceNamed(name);
    }
    // When the sequence completes, the layer removes itself from its parent, so a one-shot effect
    // needs no owner to take it down.
    if (autoRemove) manager->setAnimationCompletedCallback(layer, callfunc_selector(engine::Node::removeFromParent));
}

bool MapObject::runSequence(engine::Node* parent, const char* file, const char* name, int tag, bool autoRemove,
                            bool flip, engine::Layer** layerOut, engine::AnimationManager** managerOut) {
    auto* layer = LayoutFile::read<engine::Layer>(file, {});
    if (!layer) {
        GameLog::error("Failed to load animationLayer(tag:%d).", tag);
        return false;
    }
    layer->setTag(tag);
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(layer);
    runSequence(layer, manager, name, autoRemove, flip);
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->setPosition(engine::Vec2(0.f, 0.f));
    layer->setVisible(true);
    // A parent that is already mirrored mirrors its children.
    if (flip && parent->getScaleX() == 1.f) layer->setScaleX(-1.f);
    parent->addChild(layer);
    if (layerOut) *layerOut = layer;
    if (managerOut) *managerOut = manager;
    return true;
}

bool MapObject::runSequence(const char* file, const char* name, int tag, bool flip) {
    return runSequence(this, file, name, tag, true, flip, nullptr, nullptr);
}

bool MapObject::showCollectionItemEffect(float) { return runSequence("effect_get_item.ccbi", "idle", 0, false); }

void MapObject::doNextAni() { doRandAni("idle"); }

void MapObject::doRandAni(std::string name) {
    // Checked here so that an object without the sequence stays quiet, where runSequence would log
    // an error.
    if (!m_animationManager || !SequenceUtil::existSequence(m_animationManager->getSequences(), name.c_str())) return;
    // autoRemove is false because the layer passed is the map object itself, which would otherwise
    // be taken off its parent when the sequence ends.
    runSequence(this, m_animationManager.get(), name.c_str(), false, isFlipped());
}

void MapObject::bounce() {
    const char* click = nullptr;
    if (m_animationManager) {
        const auto& sequences = m_animationManager->getSequences();
        // "click_r" is taken only when flipped and present; a flipped object without it falls back
        // to "click", and with neither the hop below is used.
        if (m_flipped && SequenceUtil::existSequence(sequences, "click_r")) {
            click = "click_r";
        } else if (SequenceUtil::existSequence(sequences, "click")) {
            click = "click";
        }
    }
    if (click) {
        m_animationManager->runAnimationsForSequenceNamed(click);
        m_animationManager->setAnimationCompletedCallback(this, callfunc_selector(MapObject::onClickEnded));
        return;
    }
    if (!m_topNode) return;
    // The four moves cancel out, +8 -8 +4 -4, so m_topNode ends where it began after 0.05 + 0.05 +
    // 0.04 + 0.04 = 0.18 seconds; then the idle sequence is started.
    m_topNode->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.05, engine::Vec2(0.f, 8.f)), engine::MoveBy::create(0.05, engine::Vec2(0.f, -8.f)),
        engine::MoveBy::create(0.04, engine::Vec2(0.f, 4.f)), engine::MoveBy::create(0.04, engine::Vec2(0.f, -4.f)),
        engine::CallFunc::create([this]() { doNextAni(); }), nullptr));
}

void MapObject::onClickEnded() {
    // Cleared before the idle sequence starts; otherwise its completion would call this method
    // again.
    if (m_animationManager) m_animationManager->clearAnimationCompletedCallback();
    doNextAni();
}

// --- sound -----------------------------------------------------------------------------------------------

void MapObject::playTouchSound() {
    if (!m_tbObject) return;
    SoundMgr* sound = SoundMgr::instance();
    // An id of 0 means there is no earlier sound to stop; stopping one keeps quick taps from
    // piling up the same sound.
    if (m_touchSoundId != 0) sound->stopEff(m_touchSoundId);
    const std::string file = m_tbObject->getResourceCode() + "_touch.mp3";
    m_touchSoundId = sound->playEff(file.c_str(), soundPosition(this));
}

void MapObject::checkTouchVoiceCount() {
    // A negative count means the files were not counted yet. The count is 0 or more afterwards, so
    // a later call returns here even when no file was found.
    if (!m_tbObject || m_touchVoiceCount >= 0) return;
    m_touchVoiceCount = 0;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Files are numbered from 1 and the count stops at the first gap: with 01, 02 and 04 present
    // it is 2.
    while (m_touchVoiceCount < kMaxTouchVoices && files->isFileExist(touchVoiceFile(m_tbObject, m_touchVoiceCount + 1))) {
        ++m_touchVoiceCount;
    }
}

void MapObject::playTouchVoice() {
    if (!m_tbObject || m_touchVoiceCount <= 0) return;
    SoundMgr* sound = SoundMgr::instance();
    if (m_touchVoiceId != 0) sound->stopEff(m_touchVoiceId);
    // The pick is zero-based and the file numbers start at 1, so a pick of 0 plays voice 01.
    const int pick = GameRandom::between(0, m_touchVoiceCount - 1);
    m_touchVoiceId = sound->playEff(touchVoiceFile(m_tbObject, pick + 1).c_str(), soundPosition(this));
}

// --- colour ----------------------------------------------------------------------------------------------

void MapObject::setColor(float r, float g, float b) {
    // Channels are expected from 0 to 1 and are cut, not rounded: 0.5 gives 127. Beyond 1 the cast
    // to eight bits wraps, so 1.1 gives 280 and ends as 24. Only sprites directly under m_topNode
    // are coloured.
    if (!m_topNode) return;
    const engine::Color3B color(static_cast<uint8_t>(static_cast<int>(r * 255.f)),
                                static_cast<uint8_t>(static_cast<int>(g * 255.f)),
                                static_cast<uint8_t>(static_cast<int>(b * 255.f)));
    for (engine::Node* child : m_topNode->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setColor(color);
    }
}

void MapObject::setOpacity(float opacity) {
    if (!m_topNode) return;
    const auto value = static_cast<uint8_t>(static_cast<int>(opacity * 255.f));
    for (engine::Node* child : m_topNode->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setOpacity(value);
    }
}
