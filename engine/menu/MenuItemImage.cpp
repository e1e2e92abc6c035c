#include "engine/menu/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
Sprite* spriteFromFile(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

Sprite* spriteFromFrame(SpriteFrame* frame) {
    if (!frame) log("MenuItemImage: no sprite frame; the image stays");
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}
}  // namespace

MenuItemImage* MenuItemImage::create() { return create("", "", "", Callback()); }

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile) {
    return create(normalFile, selectedFile, disabledFile, Callback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const Callback& callback) {
    return create(normalFile, selectedFile, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const Callback& callback) {
    auto* item = new (std::nothrow) MenuItemImage();
    if (item && item->initWithNormalImage(normalFile, selectedFile, disabledFile, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normalFile, selectedFile, "", callbackFor(target, selector));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    return create(normalFile, selectedFile, disabledFile, callbackFor(target, selector));
}

bool MenuItemImage::init() { return initWithNormalImage("", "", "", Callback()); }

bool MenuItemImage::initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, const Callback& callback) {
    return initWithNormalSprite(spriteFromFile(normalFile), spriteFromFile(selectedFile),
                                spriteFromFile(disabledFile), callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    if (Sprite* image = spriteFromFrame(frame)) setNormalImage(image);
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (Sprite* image = spriteFromFrame(frame)) setSelectedImage(image);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (Sprite* image = spriteFromFrame(frame)) setDisabledImage(image);
}

}  // namespace engine
