#pragma once
// A menu item shown by up to three images (any nodes): the selected image while selected, the disabled
// image while disabled, the normal image otherwise (also in place of a missing one). The images are
// children at (0,0) with anchor (0,0); the item's content size is the normal image's.
#include "engine/menu/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage = nullptr);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage, Ref* target,
                                  SEL_MenuHandler selector);
    bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage, const Callback& callback);

    // --- images (a new image replaces and removes the old one) ---------------------------------------
    virtual void setNormalImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    virtual void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return _selectedImage; }
    virtual void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Children of the item, which holds them through its child list.
    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

}  // namespace engine
