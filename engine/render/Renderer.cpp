/*
 * Collects draw commands and runs those with work in order of global z. While _sink is set,
 * addCommand hands commands straight to it and records nothing; otherwise they wait for render.
 * _commandsToRender holds indices into _commands, so it must be rebuilt whenever their order
 * changes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/CustomCommand.h"
#include "engine/render/GLProgramState.h"

namespace engine {

void Renderer::clear() {
    _commands.clear();
    _commandsToRender.clear();
    _work.clear();
    // An empty list counts as sorted.
    _inDrawOrder = true;
}

void Renderer::addCommand(const RenderCommand& command) {
    if (_sink) {
        _sink(command);
        return;
    }
    record(command);
}

void Renderer::addCommand(Node* node, const Mat4& transform, float globalZOrder, GLProgramState* programState) {
    addCommand(RenderCommand{node, &transform, globalZOrder, nullptr, programState});
}

void Renderer::addCommand(const CustomCommand* command) {
    if (!command) return;
    std::function<void()> func = command->func;
    RenderWork work = [func](const RenderCommand&) {
        if (func) func();
    };
    RenderCommand recorded{nullptr, &command->getTransform(), command->getGlobalZOrder()};
    if (_sink) {
        // The work is a local here, so the sink must run it before returning and not keep the
        // pointer.
        recorded.onRender = &work;
        _sink(recorded);
        return;
    }
    _work.push_back(std::move(work));
    // The command points at this element, so _work must not move its elements as it grows.
    recorded.onRender = &_work.back();
    addCommand(recorded);
}

void Renderer::render() {
    // Most frames arrive in order (global z is rarely set), and a stable sort would leave them as they are.
    if (!_inDrawOrder) {
        // Stable, so commands of equal z keep the order they were added in.
        std::stable_sort(_commands.begin(), _commands.end(), [](const RenderCommand& a, const RenderCommand& b) {
            return a.globalZOrder < b.globalZOrder;
        });
        _inDrawOrder = true;
        findCommandsToRender();
    }
    // By index, on a copy of each command with work: that work may visit nodes, which adds commands.
    const std::size_t count = _commandsToRender.size();
    // The count is fixed beforehand, so commands that the work adds are not run in this pass.
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = _commandsToRender[k];
        if (_commands[i].programState) _commands[i].programState->apply(*_commands[i].transform);
        if (!_commands[i].onRender) continue;
        const RenderCommand command = _commands[i];
        (*command.onRender)(command);
    }
}

void Renderer::findCommandsToRender() {
    _commandsToRender.clear();
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        if (hasRenderWork(_commands[i])) _commandsToRender.push_back(i);
    }
}

std::vector<Node*> Renderer::getDrawnNodes() const {
    std::vector<Node*> nodes;
    nodes.reserve(_commands.size());
    // Custom commands are recorded without a node, so they leave null entries in the result.
    for (const RenderCommand& command : _commands) nodes.push_back(command.node);
    return nodes;
}

}  // namespace engine
