#pragma once
// A list that a drag does not scroll while the stage shows its tutorial
// overlay: the lists that a tutorial may point into derive their views from it.
#include "UI/KovaTableView.h"

class TutorialHeldTableView : public KovaTableView {
public:
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    TutorialHeldTableView() = default;
};
