#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/CustomCommand.h"

namespace engine {

void Renderer::clear() { _commands.clear(); }

void Renderer::addCommand(RenderCommand command) {
    if (_sink) {
        _sink(command);
        return;
    }
    _commands.push_back(std::move(command));
}

void Renderer::addCommand(const CustomCommand* command) {
    if (command) addCommand(command->toRenderCommand());
}

void Renderer::render() {
    std::stable_sort(_commands.begin(), _commands.end(), [](const RenderCommand& a, const RenderCommand& b) {
        return a.globalZOrder < b.globalZOrder;
    });
    // By index, on a copy of each command: a custom command may visit nodes, which adds commands.
    const std::size_t count = _commands.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RenderCommand command = _commands[i];
        if (command.onRender) command.onRender(command);
    }
}

std::vector<Node*> Renderer::getDrawnNodes() const {
    std::vector<Node*> nodes;
    nodes.reserve(_commands.size());
    for (const RenderCommand& command : _commands) nodes.push_back(command.node);
    return nodes;
}

}  // namespace engine
