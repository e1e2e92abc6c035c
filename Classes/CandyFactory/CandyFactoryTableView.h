#pragma once
// The candy product row's table view: it does not scroll while every product fits in it.
#include "UI/KovaTableView.h"

class CandyFactoryTableView : public KovaTableView {
public:
    // A new, autoreleased view of that size asking that data source.
    static CandyFactoryTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    void setNoScroll(bool noScroll) { m_noScroll = noScroll; }
    bool isNoScroll() const { return m_noScroll; }

    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

protected:
    CandyFactoryTableView() = default;

private:
    bool m_noScroll = false;
};
