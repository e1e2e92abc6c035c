/*
 * Builds a server row in two steps: create allocates without throwing, then initWith stores the
 * parts and makes the label, so a caller gets a complete autoreleased cell or null.
 */
#include "DevSupport/serverListCell.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <new>
#include <utility>

#include "engine/base/Color.h"
#include "engine/label/Label.h"

serverListCell* serverListCell::create(const char* name, const char* scheme, const char* host, const char* port,
                                       ClickCallback callback) {
    auto* cell = new (std::nothrow) serverListCell();
    if (cell && cell->initWith(name, scheme, host, port, std::move(callback))) {
        cell->autorelease();
        return cell;
    }
    // Either null, for which delete does nothing, or a cell whose initWith failed before
    // autorelease.
    delete cell;
    return nullptr;
}

bool serverListCell::initWith(const char* name, const char* scheme, const char* host, const char* port,
                              ClickCallback callback) {
    if (!init()) return false;
    // A std::string must not be built from a null pointer, so a null part becomes empty.
    _name = name ? name : "";
    _scheme = scheme ? scheme : "";
    _host = host ? host : "";
    _port = port ? port : "";
    _callback = std::move(callback);
    // getDomain reads the stored parts, so they are set first.
    _label = engine::Label::createWithSystemFont(_name + " : " + getDomain(), kFont, kFontSize);
    if (!_label) return false;
    _label->setColor(engine::Color3B::BLACK);
    _label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    addChild(_label);
    return true;
}

void serverListCell::onClicked(engine::Ref*) {
    if (_callback) _callback(this);
}
#endif
