#pragma once

// The window's logic: the click and pointer-move handlers of the ten row
// arrays and the three procedures they run. Each handler family has one
// definition; the row number is a template argument, so each row array gets
// its own pair of handlers and the row is never read from the event.

#include <array>
#include <cstdint>

#include "grid/elements.h"
#include "grid/form1.h"

namespace grid {

// Returns all 100 cells to an empty caption on button face, column by
// column, colour before caption.
void ClearGrid(Form1& form);

// Returns all 20 headers to button face: column header i, then row header i.
void ClearHeaders(Form1& form);

// Clears the grid, paints the block of rows 1..SelectedRow and columns
// 1..SelectedColumn red, writes the multiples down the selected column and
// fills and shows the equation row.
void ShowProduct(Form1& form);

// The marker frame stands this far left of and above the cell it marks.
inline constexpr float kMarkerOffset = 60.0f;

// coordinate - kMarkerOffset in single precision; raises when the
// floating-point status reports an invalid operation, a division by zero or
// an overflow.
float subtractMarkerOffset(float coordinate);

template <std::int16_t Row>
void CellClick(Form1& form, std::int16_t Index) {
    form.writeSelectedRow(Row);
    form.writeSelectedColumn(Index);
    ShowProduct(form);
}

// Button, Shift, X and Y are accepted and not read.
template <std::int16_t Row>
void CellMouseMove(Form1& form, std::int16_t Index, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
    ClearHeaders(form);
    form.writeBackColor(form.element(ControlArray::sf1, Index), colour::yellow);
    form.writeBackColor(form.element(ControlArray::sf2, Row), colour::green);
    const float left = subtractMarkerOffset(form.readLeft(form.element(rowArray(Row), Index)));
    form.writeLeft(form.Shape1(), left);
    const float top = subtractMarkerOffset(form.readTop(form.element(rowArray(Row), Index)));
    form.writeTop(form.Shape1(), top);
}

using ClickHandler = void (*)(Form1&, std::int16_t Index);
using MouseMoveHandler = void (*)(Form1&, std::int16_t Index, int Button, int Shift, float X, float Y);

// The events that a row array binds.
struct RowBinding {
    ControlArray array;
    ClickHandler Click;
    MouseMoveHandler MouseMove;
};

// The bindings of w1 .. w10, in row order.
extern const std::array<RowBinding, kGridSize> kRowBindings;

}  // namespace grid
