#pragma once
// The lists' benchmarks' table sources (one counting the cells a table fills, one of the engine's own plain
// cells to set a list's cells beside) and the rounds they measure.
#include <sys/types.h>

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "CollectedInstructions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/extensions/TableView.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"

namespace bench {

// Counts the cells a table asks its data source for, passing everything on.
class CountingSource : public engine::TableViewDataSource {
public:
    explicit CountingSource(engine::TableViewDataSource* inner) : m_inner(inner) {}
    ssize_t numberOfCellsInTableView(engine::TableView* table) override { return m_inner->numberOfCellsInTableView(table); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override {
        return m_inner->tableCellSizeForIndex(table, idx);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        ++fills;
        return m_inner->tableCellAtIndex(table, idx);
    }
    long fills = 0;

private:
    engine::TableViewDataSource* m_inner;
};

// The engine's own table cells: a picture and a label with the index.
class PlainSource : public engine::TableViewDataSource {
public:
    PlainSource(int cells, engine::Size cellSize, const char* picture) : m_cells(cells), m_cellSize(cellSize), m_picture(picture) {}
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return m_cells; }
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return m_cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            engine::Sprite* picture = engine::Sprite::create(m_picture);
            if (picture) cell->addChild(picture, 0, 1);
            cell->addChild(engine::Label::createWithSystemFont("", "Helvetica", 10.f), 1, 2);
        }
        if (auto* label = dynamic_cast<engine::Label*>(cell->getChildByTag(2))) label->setString(std::to_string(idx));
        return cell;
    }

private:
    int m_cells;
    engine::Size m_cellSize;
    const char* m_picture;
};

// The counted rounds of a list benchmark, each one's time the iteration's (manual time) and its marks
// collected; then per round the cells filled and per fill the time and the layout and skeleton files read.
template <class Round>
void measureFillRounds(benchmark::State& state, CountingSource& counting, Round round) {
    using Clock = std::chrono::steady_clock;
    counting.fills = 0;
    const unsigned long long layoutsBefore = engine::debug::layoutFilesRead();
    const unsigned long long skeletonsBefore = engine::debug::skeletonFilesRead();
    std::chrono::duration<double> took{0};
    long rounds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            Collected collected;
            round();
        }
        const std::chrono::duration<double> one = Clock::now() - start;
        took += one;
        ++rounds;
        state.SetIterationTime(one.count());
        engine::AutoreleasePool::getInstance()->clear();
    }
    const double fills = static_cast<double>(counting.fills);
    auto perFill = [fills](double total) { return fills > 0 ? total / fills : 0.0; };
    state.counters["fills_per_round"] = rounds > 0 ? fills / static_cast<double>(rounds) : 0.0;
    state.counters["fill_us"] = perFill(took.count() * 1e6);
    state.counters["layout_reads_per_fill"] = perFill(static_cast<double>(engine::debug::layoutFilesRead() - layoutsBefore));
    state.counters["skeleton_reads_per_fill"] = perFill(static_cast<double>(engine::debug::skeletonFilesRead() - skeletonsBefore));
}

// A row list redrawn from its first cell, then dragged to its end 20 points a frame.
inline void fillAndScroll(engine::TableView* view) {
    constexpr float kDragPerFrame = 20.f;
    view->reloadData();
    const float end = view->getViewSize().width - view->getContentSize().width;
    for (float x = 0.f; x > end; x -= kDragPerFrame) view->setContentOffset(engine::Vec2(x, 0.f), false);
    view->setContentOffset(engine::Vec2(end, 0.f), false);
}

// The fill-and-scroll rounds of a row list, or with `plain` of as many plain cells of its middle cell's size in
// a horizontal view of the list's size added to `parent`: a first round makes the cells, the counted rounds
// fill again. Counters: the cells (under `countName`), their width and the layouts the first round read.
template <class List>
void measureRowList(benchmark::State& state, List* list, engine::Node* parent, bool plain, int plainCount,
                    const char* plainPicture, const char* countName) {
    const engine::Size cellSize = list->tableCellSizeForIndex(nullptr, 1);
    PlainSource plainCells(plainCount, cellSize, plainPicture);
    engine::TableView* view = list->getTableView();
    engine::TableViewDataSource* inner = list;
    if (plain) {
        view = engine::TableView::create(&plainCells, list->getContentSize());
        view->setDirection(engine::ScrollView::Direction::HORIZONTAL);
        parent->addChild(view);
        inner = &plainCells;
    }
    CountingSource counting(inner);
    view->setDataSource(&counting);
    const unsigned long long readsAtStart = engine::debug::layoutFilesRead();
    fillAndScroll(view);
    const unsigned long long readsAfterFirst = engine::debug::layoutFilesRead();
    measureFillRounds(state, counting, [view] { fillAndScroll(view); });
    state.counters[countName] = static_cast<double>(counting.numberOfCellsInTableView(view));
    state.counters["cell_width"] = cellSize.width;
    state.counters["first_round_layout_reads"] = static_cast<double>(readsAfterFirst - readsAtStart);
    view->setDataSource(inner);
}

// A column list redrawn from its first row, then dragged to its end 20 points a frame.
inline void fillAndScrollDown(engine::TableView* view) {
    constexpr float kDragPerFrame = 20.f;
    view->reloadData();
    const float top = view->minContainerOffset().y;
    for (float y = top; y < 0.f; y += kDragPerFrame) view->setContentOffset(engine::Vec2(0.f, y), false);
    view->setContentOffset(engine::Vec2(0.f, 0.f), false);
}

// The fill-and-scroll rounds of a column list's view, or with `plain` of `plainCount` plain cells of `cellSize`
// in a top-down view of its size added to `parent`: a first round makes the cells, the counted rounds fill
// again. Counters: `listed` (under `countName`) and the layouts the first round read.
inline void measureColumnList(benchmark::State& state, engine::TableView* view, engine::TableViewDataSource* list,
                              engine::Node* parent, bool plain, int plainCount, const engine::Size& cellSize,
                              const char* plainPicture, const char* countName, int listed) {
    PlainSource plainCells(plainCount, cellSize, plainPicture);
    engine::TableViewDataSource* inner = list;
    if (plain) {
        view = engine::TableView::create(&plainCells, view->getViewSize());
        view->setDirection(engine::ScrollView::Direction::VERTICAL);
        view->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        parent->addChild(view);
        inner = &plainCells;
    }
    CountingSource counting(inner);
    view->setDataSource(&counting);
    const unsigned long long readsAtStart = engine::debug::layoutFilesRead();
    fillAndScrollDown(view);
    const unsigned long long readsAfterFirst = engine::debug::layoutFilesRead();
    measureFillRounds(state, counting, [view] { fillAndScrollDown(view); });
    state.counters[countName] = listed;
    state.counters["first_round_layout_reads"] = static_cast<double>(readsAfterFirst - readsAtStart);
    view->setDataSource(inner);
}

}  // namespace bench
