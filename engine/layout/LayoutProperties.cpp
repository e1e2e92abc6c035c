/*
 * Sets the values a layout file gives on nodes that already exist, and leaves what the file does
 * not mention as the node's loader made it. The general properties go on any node; the functions
 * for one kind first test the node's real class, since a custom loader may have made another, and
 * log when it does not fit. The order of steps inside a function counts: an image comes before the
 * size taken from it, a font before its size, an emitter's file before its texture. Nothing is
 * kept here between calls.
 */
#include "engine/layout/LayoutProperties.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace engine::layout {

namespace {

// The node as the kind's class; a custom loader may have made something else, which keeps its state.
template <class T>
T* asKind(Node* node, const char* kindName, const std::string& where) {
    // The cast tests the real class, so a subclass of T passes too. A null result tells the caller
    // to leave the node alone.
    T* typed = dynamic_cast<T*>(node);
    if (!typed) log("layout %s: the node is no %s; its %s properties are ignored", where.c_str(), kindName, kindName);
    return typed;
}

// The whole image of a file as a frame; null (logged by the cache's users) when it cannot be loaded.
SpriteFrame* frameOfFile(const std::string& file) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    // A missing texture cache counts as a failed load, so callers have one failure to handle.
    Texture2D* texture = cache ? cache->addImage(file) : nullptr;
    if (!texture) return nullptr;
    // The frame spans the whole texture: a 64 by 32 image gives the rectangle 0, 0, 64, 32.
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

// A nine-patch is given its image as a sprite frame, so an image file is first wrapped in a frame
// of its full size.
void applyNinePatchImage(Scale9Sprite* patch, const SpriteImage& image, const std::string& where) {
    if (image.texture) {
        SpriteFrame* frame = frameOfFile(*image.texture);
        if (!frame) log("layout %s: no image '%s'", where.c_str(), image.texture->c_str());
        patch->setSpriteFrame(frame);
    }
    // Runs after the image file, so the named frame is the one that stays when the layout gives
    // both.
    if (image.frame) patch->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(*image.frame));
}

// A sprite of an image file for a menu item; null (and a log) when the file cannot be loaded.
Sprite* itemImage(const std::optional<std::string>& file, const std::string& where) {
    // No file given yields null without a log, a failed load yields null with one; the caller
    // treats both alike.
    if (!file) return nullptr;
    Sprite* sprite = Sprite::create(*file);
    if (!sprite) log("layout %s: no image '%s'", where.c_str(), file->c_str());
    return sprite;
}

}  // namespace

// Each test asks whether the file gave the value, not what the value is: a given false, 0 or empty
// name is still set. So "visible": false hides the node, while a layout without that key leaves
// its visibility alone.
void applyNodeProperties(Node* node, const NodeProperties& p) {
    if (p.anchor) node->setAnchorPoint(*p.anchor);
    if (p.ignoreAnchor) node->setIgnoreAnchorPointForPosition(*p.ignoreAnchor);
    if (p.position) node->setPosition(*p.position);
    if (p.size) node->setContentSize(*p.size);
    if (p.scale) node->setScale(p.scale->x, p.scale->y);
    if (p.rotation) node->setRotation(*p.rotation);
    if (p.visible) node->setVisible(*p.visible);
    if (p.tag) node->setTag(*p.tag);
    if (p.name) node->setName(*p.name);
    // The reader reads this order back from the node when it adds it to its parent, so it has to
    // be set before then.
    if (p.z) node->setLocalZOrder(*p.z);
    if (p.color) node->setColor(*p.color);
    if (p.opacity) node->setOpacity(*p.opacity);
}

// Returns early when neither a file nor a frame is named; a sheet alone loads nothing. Otherwise
// the sheet is loaded first, because the frame is then looked up by name among the loaded ones.
void applySpriteImage(Node* node, const SpriteImage& image, const std::string& where) {
    if (!image.texture && !image.frame) return;
    // An atlas already loaded is not read again.
    if (image.frame && image.sheet) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(*image.sheet);
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        // With both given, the frame is set second and replaces the texture's image.
        if (image.texture) sprite->setTexture(*image.texture);
        if (image.frame) sprite->setSpriteFrame(*image.frame);
    } else if (auto* patch = dynamic_cast<Scale9Sprite*>(node)) {
        applyNinePatchImage(patch, image, where);
    } else {
        log("layout %s: the node is no sprite; its image is ignored", where.c_str());
    }
}

// Takes plain sprites and nine-patches alike. The image is set first, because the nine-patch's
// default size below is read from it.
void applySpriteProperties(Node* node, const SpriteProperties& p, bool sizeGiven, const std::string& where) {
    applySpriteImage(node, p.image, where);
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        // Both axes are set together: a flip of x true and y false also clears a vertical flip the
        // loader had set.
        if (p.flip) {
            sprite->setFlippedX(p.flip->x);
            sprite->setFlippedY(p.flip->y);
        }
        if (p.blend) sprite->setBlendFunc(*p.blend);
        return;
    }
    auto* patch = asKind<Scale9Sprite>(node, "Scale9Sprite", where);
    if (!patch) return;
    // Without a size in the file the nine-patch keeps its image's size.
    if (!sizeGiven) patch->setPreferredSize(patch->getOriginalSize());
    if (p.blend) patch->setBlendFunc(*p.blend);
    if (p.insets) {
        patch->setInsetLeft(p.insets->left);
        patch->setInsetTop(p.insets->top);
        patch->setInsetRight(p.insets->right);
        patch->setInsetBottom(p.insets->bottom);
    }
}

void applyLabelProperties(Node* node, const LabelProperties& p, const std::string& where) {
    auto* label = asKind<Label>(node, "Label", where);
    if (!label) return;
    if (p.text) label->setString(*p.text);
    // The label's present size is carried over to the new font, so a font given without a size
    // does not change it. With a size of 24 in the file as well, the steps below then replace it.
    if (p.font) label->setTTFConfig(TTFConfig(*p.font, label->getRenderingFontSize()));
    if (p.systemFont) label->setSystemFontName(*p.systemFont);
    // Asks the label itself, after the font steps, which kind of font it has now; the size goes to
    // that kind, even when the file names no font.
    if (p.fontSize && label->isSystemFont()) {
        label->setSystemFontSize(*p.fontSize);
    } else if (p.fontSize) {
        // Works on a copy of the whole configuration, so the font file and the other settings
        // survive the change of size.
        TTFConfig config = label->getTTFConfig();
        config.fontSize = *p.fontSize;
        label->setTTFConfig(config);
    }
    if (p.dimensions) label->setDimensions(p.dimensions->width, p.dimensions->height);
    if (p.align) label->setAlignment(p.align->horizontal, p.align->vertical);
    if (p.textColor) label->setTextColor(*p.textColor);
    if (p.outline) label->enableOutline(p.outline->color, p.outline->width);
}

void applyMenuItemProperties(Node* node, const MenuItemProperties& p, const std::string& where) {
    auto* item = asKind<MenuItemImage>(node, "MenuItemImage", where);
    if (!item) return;
    // A null image skips the setter, so the item keeps the image it has for that state.
    if (Sprite* normal = itemImage(p.normal, where)) item->setNormalImage(normal);
    if (Sprite* selected = itemImage(p.selected, where)) item->setSelectedImage(selected);
    if (Sprite* disabled = itemImage(p.disabled, where)) item->setDisabledImage(disabled);
    if (p.enabled) item->setEnabled(*p.enabled);
}

void applyParticleProperties(Node* node, const ParticleProperties& p, const std::string& where) {
    auto* system = asKind<ParticleSystem>(node, "ParticleSystem", where);
    if (!system) return;
    if (p.particle) {
        // Reading the file starts the emitter over from its init, which centres the anchor: keep the file's.
        const Vec2 anchor = system->getAnchorPoint();
        if (!system->initWithFile(*p.particle)) {
            log("layout %s: no particle file '%s'", where.c_str(), p.particle->c_str());
        }
        // Restored after a failed read too, as the init may already have run by then.
        system->setAnchorPoint(anchor);
    }
    // Comes after the particle file, so a texture given here replaces one the emitter's own file
    // brought.
    if (p.texture) {
        TextureCache* cache = Director::getInstance()->getTextureCache();
        Texture2D* texture = cache ? cache->addImage(*p.texture) : nullptr;
        if (texture) {
            system->setTexture(texture);
        } else {
            log("layout %s: no image '%s'; the emitter keeps its texture", where.c_str(), p.texture->c_str());
        }
    }
}

}  // namespace engine::layout
