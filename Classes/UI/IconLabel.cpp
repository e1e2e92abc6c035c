#include "UI/IconLabel.h"

#include <cstring>

#include "Util/NodeUtil.h"
#include "engine/core/Layer.h"

void IconLabel::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    const bool contentChanged = _contentDirty && isVisible();
    UITextLabel::visit(renderer, parentTransform, parentFlags);
    // Only a new layout can move the text's edge, so the icon stays put in all other frames; a hidden
    // label keeps its mark and places the icon when it shows again.
    if (contentChanged && relocateIcon()) _icon->visit(renderer, parentTransform, parentFlags);
}

bool IconLabel::relocateIcon() {
    engine::Node* parent = getParent();
    _icon = parent ? parent->getChildByTag(kIconTag) : nullptr;
    if (!_icon) return false;
    if (dynamic_cast<engine::Layer*>(_icon)) {
        engine::Rect contents;
        NodeUtil::getLocalNodeContentsRect(_icon, contents, false, -1);
        _icon->setContentSize(contents.size);
    }
    const float iconHalfWidth = _icon->getContentSize().width * _icon->getScaleX() * 0.5f;
    _icon->setPositionX(textLeftInParent() - (iconHalfWidth + static_cast<float>(_iconGap)));
    return true;
}

float IconLabel::textLeftInParent() const {
    const float anchorX = getAnchorPoint().x;
    const float width = getContentSize().width;
    float left = getPositionX();
    if (anchorX == 0.5f) {
        left -= width / 2.f;
    } else if (anchorX != 0.f) {
        // any anchor but centre or left is taken as right-aligned text
        left -= width;
    }
    return left;
}

// --- loader ----------------------------------------------------------------------------------------------------

void IconLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              int value, engine::LayoutReader* reader) {
    auto* label = dynamic_cast<IconLabel*>(node);
    if (label && propertyName && std::strcmp(propertyName, "gap") == 0) {
        label->setIconGap(value);
        return;
    }
    UITextLabelLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
}
