/*
 * Creates a CountActionLabel for the layout reader and leaves the node's properties to the
 * engine's label loader, from which it derives.
 */
#pragma once
// Makes the layout class "CountActionLabel".
#include "UI/CountActionLabel.h"
#include "engine/layout/LabelTTFLoader.h"

class CountActionLabelLoader : public engine::LabelTTFLoader {
public:
    ENGINE_CREATE_FUNC(CountActionLabelLoader)
    static CountActionLabelLoader* loader() { return create(); }

    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return CountActionLabel::create(); }

protected:
    CountActionLabelLoader() = default;
};
