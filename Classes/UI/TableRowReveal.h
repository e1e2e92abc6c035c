#pragma once
// The lists' reveal after a reload: every row in use is hidden and shows again
// k × step seconds later, playing its opening (`showOpenAni`), k counting the
// cells in use from the view's first, whatever they hold. A row that `shows`
// refuses (a list's empty spacer) is left as it is. Main thread.
#include <functional>

#include "UI/KovaTableView.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

class TableRowReveal {
public:
    template <class Row>
    static void run(const KovaTableView* view, int rowTag, float step, const std::function<bool(Row*)>& shows = {}) {
        if (!view) return;
        int place = 0;
        for (engine::TableViewCell* cell : view->getUsedCell()) {
            const float delay = static_cast<float>(place++) * step;
            Row* row = cell ? dynamic_cast<Row*>(cell->getChildByTag(rowTag)) : nullptr;
            if (!row || (shows && !shows(row))) continue;
            row->setVisible(false);
            engine::RefPtr<Row> held(row);
            row->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([held] {
                                                         held->setVisible(true);
                                                         held->showOpenAni();
                                                     })}));
        }
    }
};
