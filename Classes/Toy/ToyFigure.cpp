#include "Toy/ToyFigure.h"

#include <string>

#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Util/CommonUtil.h"

Toy* ToyFigure::create(const TbToy& record, int level, Pose pose) {
    const std::string& code = record.getResourceCode();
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
    } else {
        figure->animateRandomDisplay(nullptr);
    }
    return figure;
}
