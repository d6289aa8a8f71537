// The click and pointer-move handlers on the state record alone, called
// through the row bindings the way the event delivery calls them.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "grid/form1.h"
#include "grid/handlers.h"
#include "resources/layout.h"

namespace {

struct Cell {
    int row;
    int column;
};

void click(grid::Form1& form, Cell cell) {
    grid::kRowBindings[static_cast<std::size_t>(cell.row - 1)].Click(form, static_cast<std::int16_t>(cell.column));
}

void move(grid::Form1& form, Cell cell) {
    grid::kRowBindings[static_cast<std::size_t>(cell.row - 1)].MouseMove(form, static_cast<std::int16_t>(cell.column), 0,
                                                                         0, 0, 0);
}

// Every write a handler makes must stay observable after each iteration.
void keep(grid::Form1& form) {
    benchmark::DoNotOptimize(form);
    benchmark::ClobberMemory();
}

Cell cellOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void CellClick(benchmark::State& state) {
    grid::Form1 form = resources::startForm1();
    const Cell cell = cellOf(state);
    for (auto _ : state) {
        click(form, cell);
        keep(form);
    }
}
BENCHMARK(CellClick)->ArgNames({"row", "column"})->Args({1, 1})->Args({5, 5})->Args({10, 10});

// The pointer crossing back and forth between two neighbouring cells, one
// move per iteration.
void CellMouseMove(benchmark::State& state) {
    grid::Form1 form = resources::startForm1();
    const std::array<Cell, 2> cells = {Cell{4, 1}, Cell{5, 2}};
    std::size_t next = 0;
    for (auto _ : state) {
        move(form, cells[next]);
        next ^= 1;
        keep(form);
    }
}
BENCHMARK(CellMouseMove);

// The pointer arrives on a cell and clicks it.
void CellMoveAndClick(benchmark::State& state) {
    grid::Form1 form = resources::startForm1();
    const Cell cell = cellOf(state);
    for (auto _ : state) {
        move(form, cell);
        click(form, cell);
        keep(form);
    }
}
BENCHMARK(CellMoveAndClick)->ArgNames({"row", "column"})->Args({10, 10});

}  // namespace
