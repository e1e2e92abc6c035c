#pragma once
// One server of the developer server selection: its name and address parts, shown as
// "<name> : <scheme><host><port>" in one black line. Built only with the developer screens.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <functional>
#include <string>

#include "engine/extensions/TableViewCell.h"

namespace engine {
class Label;
}

class serverListCell : public engine::TableViewCell {
public:
    using ClickCallback = std::function<void(engine::Ref*)>;

    static constexpr const char* kFont = "Helvetica";
    static constexpr float kFontSize = 15.f;

    static serverListCell* create(const char* name, const char* scheme, const char* host, const char* port,
                                  ClickCallback callback);

    // Calls the callback with this cell.
    void onClicked(engine::Ref* sender);

    const std::string& getName() const { return _name; }
    const std::string& getScheme() const { return _scheme; }
    const std::string& getHost() const { return _host; }
    const std::string& getPort() const { return _port; }
    // scheme + host + port: the address the game is pointed at.
    std::string getDomain() const { return _scheme + _host + _port; }
    engine::Label* getLabel() const { return _label; }

protected:
    serverListCell() = default;

private:
    bool initWith(const char* name, const char* scheme, const char* host, const char* port, ClickCallback callback);

    std::string _name;
    std::string _scheme;
    std::string _host;
    std::string _port;
    ClickCallback _callback;
    engine::Label* _label = nullptr;  // a child
};
#endif
