/*
 * Plays a named timeline through the animation manager kept as the node's user object.
 */
#include "Exchanger/OrderCharacterUI.h"

#include "engine/layout/AnimationManager.h"

void OrderCharacterUI::play(const std::string& name) {
    if (auto* manager = dynamic_cast<engine::AnimationManager*>(getUserObject()))
        manager->runAnimationsForSequenceNamed(name);
}
