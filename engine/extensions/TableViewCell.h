#pragma once
// A row (or column) of a table view. A cell that scrolls out of sight goes to the table's reuse queue
// with no index, to be handed out again for another one.
#include <sys/types.h>

#include "engine/core/Node.h"

namespace engine {

// The index of no cell.
constexpr ssize_t INVALID_INDEX = -1;

class TableViewCell : public Node {
public:
    ENGINE_CREATE_FUNC(TableViewCell)

    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Back to no index, as in the reuse queue.
    virtual void reset();

protected:
    TableViewCell() = default;

private:
    ssize_t _idx = INVALID_INDEX;
};

}  // namespace engine
