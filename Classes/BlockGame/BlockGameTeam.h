#pragma once
// Who may join the crane game's team of support toys: neither a toy kept in the toy box nor one still
// resting from an earlier game (its block-toy record's rest end later than the server's now). Main thread.
#include <cstdint>

class Toy;

namespace BlockGameTeam {

bool isKeptInToyBox(const Toy& toy);
// Server seconds until the toy of that client action id ends its rest; 0 when it is not resting (no record,
// or the rest ends now or earlier).
int64_t restLeft(int64_t toyClientActionId);
// A toy that is there, not in the toy box and not resting.
bool canJoin(const Toy* toy);

}  // namespace BlockGameTeam
