#pragma once
// A layout text label that keeps an icon beside its text: whenever the text is laid out anew, the
// parent's child with tag kIconTag moves so that its right edge stands `gap` points left of the text.
#include "UI/LayoutLoader.h"
#include "UI/UITextLabel.h"

class IconLabel : public UITextLabel {
public:
    static constexpr int kIconTag = 9999;

    ENGINE_CREATE_FUNC(IconLabel)

    void setIconGap(int gap) { _iconGap = gap; }
    int getIconGap() const { return _iconGap; }
    // The next drawing pass lays the text out again and moves the icon: for a changed icon or a moved label.
    void forceContentDirty() { _contentDirty = true; }
    // The icon of the last relocation, or null (not held: it is looked up again every time).
    engine::Node* getIcon() const { return _icon; }

    using engine::Node::visit;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    IconLabel() = default;

private:
    // Places the icon beside the text and draws it once more at its new place; false without an icon.
    bool relocateIcon();
    // The text's left edge in the parent's space, from the label's anchor.
    float textLeftInParent() const;

    engine::Node* _icon = nullptr;
    int _iconGap = 0;
};

// Makes the layout class "IconLabel": the text label's properties, plus the integer "gap" between icon and
// text.
class IconLabelLoader : public LayoutLoader<IconLabel, UITextLabelLoader> {
public:
    ENGINE_CREATE_FUNC(IconLabelLoader)
    static IconLabelLoader* loader() { return create(); }

    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int value,
                                 engine::LayoutReader* reader) override;

protected:
    IconLabelLoader() = default;
};
