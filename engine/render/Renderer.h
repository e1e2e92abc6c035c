#pragma once
// Records what the visit of a frame draws, in draw order. Nothing is rasterised here; a command may carry
// work to run when the frame is rendered (custom commands, render targets).
#include <deque>
#include <functional>
#include <vector>

#include "engine/base/Mat4.h"

namespace engine {

class CustomCommand;
class GLProgramState;
class Node;

struct RenderCommand;
// What a command without a node of its own is drawn with.
inline const Mat4 kIdentityTransform = Mat4::identity();
using RenderWork = std::function<void(const RenderCommand&)>;

// Plain data, so that a frame's commands are written into the buffer of the frame before and dropped at
// once, with nothing to destroy.
struct RenderCommand {
    Node* node = nullptr;  // valid until the node goes; tests read it right after the frame
    // Node to world: a draw's is its node's own as the visit made it, which stands until the node is
    // visited again or goes. Held by address, so that a draw neither reads nor copies a matrix.
    const Mat4* transform = &kIdentityTransform;
    float globalZOrder = 0.f;
    const RenderWork* onRender = nullptr;    // null for a plain recorded draw; the renderer's, for the frame
    GLProgramState* programState = nullptr;  // the node's, applied (recorded) when the draw renders
};

class Renderer {
public:
    // Drops the recorded commands (the director calls it when a frame's visit starts).
    void clear();
    // Commands arrive in tree order during the visit; while a sink is set they go to it at once instead.
    void addCommand(const RenderCommand& command);
    // A node's plain draw, written straight into the frame's buffer.
    void addCommand(Node* node, const Mat4& transform, float globalZOrder, GLProgramState* programState = nullptr);
    void addCommand(const CustomCommand* command);
    // Set while a render texture is active: the raster takes each command as it arrives.
    void setSink(std::function<void(const RenderCommand&)> sink) { _sink = std::move(sink); }
    // Puts the commands in draw order (global z, then arrival) and, in that order, applies their program
    // states and runs their onRender work.
    void render();
    const std::vector<RenderCommand>& getCommands() const { return _commands; }
    // The recorded nodes in draw order; handy for tests.
    std::vector<Node*> getDrawnNodes() const;

private:
    std::vector<RenderCommand> _commands;
    // The commands with a program state or work, in order: the render's pass reads only these.
    std::vector<std::size_t> _commandsToRender;
    std::deque<RenderWork> _work;  // the custom commands' work of the frame; a deque keeps each in place
    bool _inDrawOrder = true;  // no command has come after one of a higher global z
    void noteArrivalOf(float globalZOrder) {
        // Written so that a global z that is not a number counts as out of order and leaves it to the sort.
        if (!_commands.empty() && !(_commands.back().globalZOrder <= globalZOrder)) _inDrawOrder = false;
    }
    static bool hasRenderWork(const RenderCommand& command) { return command.programState || command.onRender; }
    void record(const RenderCommand& command) {
        noteArrivalOf(command.globalZOrder);
        if (hasRenderWork(command)) _commandsToRender.push_back(_commands.size());
        _commands.push_back(command);
    }
    void findCommandsToRender();
    std::function<void(const RenderCommand&)> _sink;
};

}  // namespace engine
