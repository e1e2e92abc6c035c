#pragma once
// Makes the layout class "IconLabel": the text label's properties, plus the integer "gap" between icon and
// text.
#include "UI/UITextLabelLoader.h"

class IconLabelLoader : public UITextLabelLoader {
public:
    ENGINE_CREATE_FUNC(IconLabelLoader)
    static IconLabelLoader* loader() { return create(); }

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int value,
                                 engine::LayoutReader* reader) override;

protected:
    IconLabelLoader() = default;
};
