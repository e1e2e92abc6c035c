#include "Showcase/Showcase.h"

#include "Toy/Toy.h"
#include "Util/GameRandom.h"

engine::Vec2 Showcase::getRandomPos(Toy* toy) const {
    const engine::Node* place = toy ? toy->getParent() : nullptr;
    if (!place) return engine::Vec2::ZERO;
    const engine::Size size = place->getContentSize();
    return engine::Vec2(static_cast<float>(GameRandom::between(0, static_cast<int>(size.width))),
                        static_cast<float>(GameRandom::between(0, static_cast<int>(size.height))));
}
