#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Renderer::clear() { _commands.clear(); }

void Renderer::addCommand(RenderCommand command) { _commands.push_back(std::move(command)); }

void Renderer::render() {
    std::stable_sort(_commands.begin(), _commands.end(), [](const RenderCommand& a, const RenderCommand& b) {
        return a.globalZOrder < b.globalZOrder;
    });
    for (const RenderCommand& command : _commands) {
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
