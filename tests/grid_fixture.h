#pragma once

// Shared helpers for the record tests: a fresh start record, a write log and
// short accessors by row and column.

#include <cstdint>
#include <vector>

#include "grid/form1.h"
#include "grid/handlers.h"
#include "resources/layout.h"

namespace testing_grid {

using grid::ControlArray;
using grid::Form1;

inline const grid::Label& cell(const Form1& form, int row, int column) {
    return form.element(grid::rowArray(row), static_cast<std::int16_t>(column));
}
inline const grid::Label& columnHeader(const Form1& form, int column) {
    return form.element(ControlArray::sf1, static_cast<std::int16_t>(column));
}
inline const grid::Label& rowHeader(const Form1& form, int row) {
    return form.element(ControlArray::sf2, static_cast<std::int16_t>(row));
}

// Runs the bound handlers of the row array of `row`, as the event delivery does.
inline void click(Form1& form, int row, int column) {
    grid::kRowBindings[static_cast<std::size_t>(row - 1)].Click(form, static_cast<std::int16_t>(column));
}
inline void move(Form1& form, int row, int column) {
    grid::kRowBindings[static_cast<std::size_t>(row - 1)].MouseMove(form, static_cast<std::int16_t>(column), 0, 0, 0, 0);
}

struct WriteLog {
    std::vector<grid::Write> writes;
    void attach(Form1& form) {
        form.observeWrites([this](const grid::Write& write) { writes.push_back(write); });
    }
};

}  // namespace testing_grid
