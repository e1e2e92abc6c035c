#pragma once
// Loader of the kind Label: an empty text label; font and text come from the file's properties.
#include "engine/label/Label.h"
#include "engine/layout/KindLoader.h"

namespace engine {

class LabelTTFLoader : public KindLoader<Label> {
public:
    ENGINE_CREATE_FUNC(LabelTTFLoader)

protected:
    LabelTTFLoader() = default;
};

}  // namespace engine
