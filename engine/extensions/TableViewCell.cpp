/*
 * Takes a cell's index away when the table recycles it.
 */
#include "engine/extensions/TableViewCell.h"

namespace engine {

void TableViewCell::reset() { _idx = INVALID_INDEX; }

}  // namespace engine
