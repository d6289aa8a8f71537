/*
 * Turns a click into the painted product block and the equation row, and supplies the table that
 * binds each row array to its handlers. CellClick stores row and column before it calls
 * ShowProduct, which reads both back from the form instead of taking them as arguments. Changes go
 * through the form's write operations, so statement order is the order an observer sees.
 */
#include "grid/handlers.h"

#include <cfenv>
#include <charconv>
#include <utility>

#include "grid/run_time_error.h"

namespace grid {

namespace {

// Decimal digits only: no sign, no blank, no leading zero, no grouping.
struct DecimalText {
    // A 16-bit value needs at most six characters, as in -32768, so to_chars cannot run out of
    // room. It writes no terminator, hence the separate length.
    char digits[8];
    std::size_t length;
    std::string_view view() const { return {digits, length}; }
};

DecimalText decimalText(std::int16_t value) {
    DecimalText text{};
    const auto result = std::to_chars(text.digits, text.digits + sizeof text.digits, value);
    text.length = static_cast<std::size_t>(result.ptr - text.digits);
    return text;
}

// A product of two 16-bit whole numbers, which must itself fit 16 bits.
std::int16_t product16(std::int16_t a, std::int16_t b) {
    // The multiplication is done in int, where two 16-bit factors cannot overflow, so the range
    // test sees the exact product: 200 * 200 gives 40000 and raises.
    const int product = a * b;
    if (product < INT16_MIN || product > INT16_MAX) raise("overflow");
    return static_cast<std::int16_t>(product);
}

std::int16_t valueOf(SelectionValue value, const char* name) {
    if (!value) raise(std::string(name) + " is Empty");
    return *value;
}

// One pass per column of the block, each covering rows 1..rows.
void paintProductBlock(Form1& form, std::int16_t rows) {
    const std::int16_t c = valueOf(form.SelectedColumn(), "SelectedColumn");
    std::array<DecimalText, kGridSize + 1> multiples{};
    for (std::int16_t i = 1; i <= c; ++i) {
        for (std::int16_t r = 1; r <= rows; ++r) {
            form.writeBackColor(form.element(rowArray(r), i), colour::red);
            // The first pass computes each multiple and later passes reuse it. With c = 7 the
            // texts are 7, 14, 21 and so on.
            if (i == 1) multiples[r] = decimalText(r == 1 ? c : product16(c, r));
            // The caption goes to column c on every pass, not to column i. With c = 3 and rows =
            // 2, each of the three passes writes 3 and 6 into column 3 while the red moves across.
            form.writeCaption(form.element(rowArray(r), c), multiples[r].view());
        }
    }
}

template <std::size_t... Rows>
constexpr std::array<RowBinding, kGridSize> bindRows(std::index_sequence<Rows...>) {
    // The pack counts from 0 to 9, so adding 1 gives rows 1 to 10 and puts row n at position n -
    // 1.
    return {{{rowArray(Rows + 1), &CellClick<Rows + 1>, &CellMouseMove<Rows + 1>}...}};
}

}  // namespace

void ClearGrid(Form1& form) {
    for (std::int16_t i = 1; i <= kGridSize; ++i) {
        for (int row = 1; row <= kGridSize; ++row) {
            form.writeBackColor(form.element(rowArray(row), i), colour::buttonFace);
            form.writeCaption(form.element(rowArray(row), i), "");
        }
    }
}

void ClearHeaders(Form1& form) {
    for (std::int16_t i = 1; i <= kGridSize; ++i) {
        form.writeBackColor(form.element(ControlArray::sf1, i), colour::buttonFace);
        form.writeBackColor(form.element(ControlArray::sf2, i), colour::buttonFace);
    }
}

void ShowProduct(Form1& form) {
    ClearGrid(form);

    // The ten cases differ only in the number of rows each pass covers; the
    // first of 1..10 that equals the selected row chooses it.
    const SelectionValue selectedRow = form.SelectedRow();
    for (std::int16_t n = 1; n <= kGridSize; ++n) {
        // An empty selection equals no n, so the loop paints nothing and valueOf raises just
        // below, after the grid has been cleared.
        if (selectedRow == n) {
            paintProductBlock(form, n);
            break;
        }
    }

    const std::int16_t row = valueOf(form.SelectedRow(), "SelectedRow");
    const std::int16_t column = valueOf(form.SelectedColumn(), "SelectedColumn");
    // The temporary text lives until the end of this statement, and writeCaption has copied it
    // into the label by then.
    form.writeCaption(form.Label2(), decimalText(row).view());
    form.writeCaption(form.Label3(), decimalText(column).view());
    form.writeCaption(form.Label5(), decimalText(product16(row, column)).view());

    // A write is reported even when the value does not change, so an observer gets eight reports
    // here for six elements; dropping the repeats would alter that sequence.
    form.writeVisible(form.Label2(), true);
    form.writeVisible(form.Label3(), true);
    form.writeVisible(form.Label4(), true);
    form.writeVisible(form.Label2(), true);
    form.writeVisible(form.Label3(), true);
    form.writeVisible(form.Label5(), true);
    form.writeVisible(form.Line1(), true);
    form.writeVisible(form.Line2(), true);
}

float subtractMarkerOffset(float coordinate) {
    constexpr int kFailures = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    // A flag left over from earlier arithmetic would otherwise raise for a subtraction that went
    // well.
    if (std::fetestexcept(kFailures)) std::feclearexcept(kFailures);
    // Volatile on both sides keeps the subtraction between the two status calls.
    volatile float operand = coordinate;
    volatile float difference = operand - kMarkerOffset;
    // An infinite or quiet NaN coordinate sets none of these flags and passes through; writeLeft
    // or writeTop then refuses it.
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) raise("invalid floating-point operation");
    return difference;
}

const std::array<RowBinding, kGridSize> kRowBindings = bindRows(std::make_index_sequence<kGridSize>{});

}  // namespace grid
