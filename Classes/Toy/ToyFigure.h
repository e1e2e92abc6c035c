#pragma once
// The live figure that screens show of a toy record: its skeleton with the record's id at a level, in its
// endless random poses, showing itself once with a click and then standing idle, or still until its screen
// starts a pose.
namespace engine {
class Node;
class Touch;
}  // namespace engine
class Toy;
class TbToy;

namespace ToyFigure {

enum class Pose { RandomDisplay, ClickToIdle, Still };

// Placed at (0, 0), not yet added; null (logged) for a resource code that is not a plain name or a skeleton
// that does not load.
Toy* create(const TbToy& record, int level, Pose pose = Pose::RandomDisplay);
// The figure under the tag in a visible holder when the touch lies in its box (the box's size taken back
// out of the holder's scale); null otherwise.
Toy* touched(engine::Node* holder, int tag, const engine::Touch* touch);

}  // namespace ToyFigure
