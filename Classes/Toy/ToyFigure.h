#pragma once
// The live figure that screens show of a toy record: its skeleton with the record's id at a level, in its
// endless random poses, or showing itself once with a click and then standing idle.
class Toy;
class TbToy;

namespace ToyFigure {

enum class Pose { RandomDisplay, ClickToIdle };

// Placed at (0, 0), not yet added; null (logged) for a resource code that is not a plain name or a skeleton
// that does not load.
Toy* create(const TbToy& record, int level, Pose pose = Pose::RandomDisplay);

}  // namespace ToyFigure
