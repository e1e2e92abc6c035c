/*
 * Loads a toy's skeleton from its record for a screen to show, and tells whether a touch hits such
 * a figure. create parents nothing: the caller adds the figure to a node under a tag, and touched
 * later finds it by that tag.
 */
#include "Toy/ToyFigure.h"

#include <string>

#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Util/CommonUtil.h"
#include "engine/events/Touch.h"

Toy* ToyFigure::create(const TbToy& record, int level, Pose pose) {
    const std::string& code = record.getResourceCode();
    // The code becomes two file names, so it is checked before loadSpine gets them.
    if (!CommonUtil::isPlainName(code)) {
        GameLog::error("toy %d: resource code \"%s\" is not a plain name", record.getId(), code.c_str());
        return nullptr;
    }
    Toy* figure = Actor::loadSpine<Toy>((code + ".json").c_str(), (code + ".atlas").c_str());
    if (!figure) return nullptr;
    figure->setId(record.getId());
    figure->setPosition(engine::Vec2(0.f, 0.f));
    figure->setLevel(level);
    if (pose == Pose::ClickToIdle) {
        figure->animateClickToIdle();
    } else if (pose == Pose::RandomDisplay) {
        figure->animateRandomDisplay(nullptr);
    }
    return figure;
}

Toy* ToyFigure::touched(engine::Node* holder, int tag, const engine::Touch* touch) {
    Toy* figure = holder && holder->isVisible() && touch ? dynamic_cast<Toy*>(holder->getChildByTag(tag)) : nullptr;
    if (!figure) return nullptr;
    engine::Size size = figure->getBoundingBox().size;
    if (figure->getScaleX() != 0.f) size.width /= holder->getScaleX();
    if (figure->getScaleY() != 0.f) size.height /= holder->getScaleY();
    // Centred on x in the figure's own space: a width of 80 covers -40 to 40, with y running up
    // from 0.
    const engine::Rect box(-size.width / 2.f, 0.f, size.width, size.height);
    return box.containsPoint(figure->convertToNodeSpace(touch->getLocation())) ? figure : nullptr;
}
