/*
 * Supplies the loader that creates GuideArrow nodes, with node creation left to the engine's
 * KindLoader template.
 */
#pragma once
// Makes the layout class "TutorialGuideArrow".
#include "UI/GuideArrow.h"
#include "engine/layout/KindLoader.h"

class GuideArrowLoader : public engine::KindLoader<GuideArrow> {
public:
    ENGINE_CREATE_FUNC(GuideArrowLoader)
    static GuideArrowLoader* loader() { return create(); }

protected:
    GuideArrowLoader() = default;
};
