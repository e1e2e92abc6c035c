/*
 * Creates the button for a layout and sorts each incoming property by type and name: the button's
 * own go to its setters, the rest to the image item's loader. The handlers keep no state, so
 * properties may come in any order. They share two helpers, and hasName() has to pass before is()
 * may compare.
 */
#include "UI/JellButtonLoader.h"

#include <cstring>

#include "Frame/GameLog.h"
#include "UI/JellButton.h"

namespace {

// False tells the handler to drop the property altogether, without handing it to the base loader.
bool hasName(const char* propertyName) {
    if (propertyName) return true;
    GAME_FAILED_CHECK("pPropertyName is NULL.");
    return false;
}

// Both names must be non-null, as strcmp() reads them unchecked.
bool is(const char* propertyName, const char* name) { return std::strcmp(propertyName, name) == 0; }

}  // namespace

// The field defaults (squash 0.9, bounce 1.1, speed 1, two swings) hold for whatever the layout
// leaves out.
engine::Node* JellButtonLoader::createNode(engine::Node*, engine::LayoutReader*) { return JellButton::create(); }

void JellButtonLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             float value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    // The cast gives null for a node of another class, which sends its properties to the base
    // loader.
    auto* button = dynamic_cast<JellButton*>(node);
    if (button && is(propertyName, "min_scale")) {
        button->setMinScale(value);
    } else if (button && is(propertyName, "max_scale")) {
        button->setMaxScale(value);
    } else if (button && is(propertyName, "speed")) {
        button->setSpeed(value);
    } else {
        MenuItemImageLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
    }
}

void JellButtonLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               int value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    auto* button = dynamic_cast<JellButton*>(node);
    if (button && is(propertyName, "elastic_cnt")) {
        button->setElasticCnt(value);
    } else if (button && is(propertyName, "auto_btn")) {
        // The setter takes a bool: 0 turns the repeat off, any other number turns it on.
        button->setAutoBtn(value != 0);
    } else {
        MenuItemImageLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
    }
}

// Layouts also give "auto_btn" as a check.
void JellButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             bool value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    auto* button = dynamic_cast<JellButton*>(node);
    if (button && is(propertyName, "auto_btn")) {
        button->setAutoBtn(value);
    } else {
        MenuItemImageLoader::onHandlePropTypeCheck(node, parent, propertyName, value, reader);
    }
}

void JellButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              const char* value, engine::LayoutReader* reader) {
    if (!hasName(propertyName)) return;
    auto* button = dynamic_cast<JellButton*>(node);
    // No else here: "sound" is the one property both stored and passed on.
    if (button && is(propertyName, "sound")) button->setSoundName(value);
    MenuItemImageLoader::onHandlePropTypeString(node, parent, propertyName, value, reader);
}
