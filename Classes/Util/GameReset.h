#pragma once
// The game's one reset. Process-wide game state (managers made on first use, worker threads, the random
// source) registers its teardown here; the reset runs the teardowns newest first, each once. It runs at
// the start of the engine's reset (the host's end, every test's set-up and tear-down), so that no game
// object outlives the engine objects it holds. Main thread only.
namespace GameReset {

using Teardown = void (*)();

// Registers a teardown; one that is already registered moves to the newest place.
void atReset(Teardown teardown);

// Registers a step that runs once after every teardown (joining worker threads once their owners have
// told them to stop, reseeding): final steps run in the order they were first registered.
void atResetEnd(Teardown finalStep);

// Runs every registered teardown, newest first, then the final steps, then forgets them all. Teardowns
// registered while it runs (a manager made by another's teardown) run in the same reset.
void run();

}  // namespace GameReset
