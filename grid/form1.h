#pragma once

// Form1: the window's one state record. It holds the window's own values,
// its 125 labels, the marker frame, the two strokes and the two selection
// values, and offers the lookups and property operations that the handlers
// use. Everything here is plain data; no window is needed.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/elements.h"

namespace grid {

// The twelve control arrays: one per grid row, then the column headers (sf1)
// and the row headers (sf2). Elements are numbered from 1.
enum class ControlArray : std::uint8_t { w1, w2, w3, w4, w5, w6, w7, w8, w9, w10, sf1, sf2 };
inline constexpr int kControlArrayCount = 12;
inline constexpr std::int16_t kGridSize = 10;

constexpr ControlArray rowArray(int row) { return static_cast<ControlArray>(row - 1); }
std::string_view nameOf(ControlArray array);
std::optional<ControlArray> controlArrayNamed(std::string_view name);

// What a property write looks like to an observer.
enum class Property : std::uint8_t { Caption, BackColor, Visible, Left, Top, SelectedRow, SelectedColumn };
struct Write {
    std::string element;  // "w3", "Label2", "Shape1", "Form1" for the selection values
    std::optional<std::int16_t> index;
    Property property;
    std::string value;  // the written value as text: caption, 0xXXXXXXXX, True/False, twips

    bool operator==(const Write&) const = default;
};
using WriteObserver = std::function<void(const Write&)>;

class Form1 {
public:
    // Throws std::invalid_argument when a named element is missing or two
    // labels claim the same array element. A control array may lack elements:
    // its lookups then fail at run time.
    Form1(FormValues values, std::vector<Label> labels, Shape shape1, Line line1, Line line2);

    // Lookups. find() reports a missing element with a null result and
    // touches nothing; element() raises a RunTimeError for it.
    Label* find(ControlArray array, std::int16_t index) {
        const std::int16_t slot = slotOf(array, index);
        return slot == kNoSlot ? nullptr : &labels_[static_cast<std::size_t>(slot)];
    }
    const Label* find(ControlArray array, std::int16_t index) const {
        const std::int16_t slot = slotOf(array, index);
        return slot == kNoSlot ? nullptr : &labels_[static_cast<std::size_t>(slot)];
    }
    Label& element(ControlArray array, std::int16_t index) {
        Label* label = find(array, index);
        if (!label) raiseMissing(array, index);
        return *label;
    }
    const Label& element(ControlArray array, std::int16_t index) const {
        const Label* label = find(array, index);
        if (!label) raiseMissing(array, index);
        return *label;
    }

    // Single elements by name; these always succeed.
    Label& Label1() { return labels_[label1_]; }
    Label& Label2() { return labels_[label2_]; }
    Label& Label3() { return labels_[label3_]; }
    Label& Label4() { return labels_[label4_]; }
    Label& Label5() { return labels_[label5_]; }
    Shape& Shape1() { return shape1_; }
    Line& Line1() { return line1_; }
    Line& Line2() { return line2_; }
    const Label& Label1() const { return labels_[label1_]; }
    const Label& Label2() const { return labels_[label2_]; }
    const Label& Label3() const { return labels_[label3_]; }
    const Label& Label4() const { return labels_[label4_]; }
    const Label& Label5() const { return labels_[label5_]; }
    const Shape& Shape1() const { return shape1_; }
    const Line& Line1() const { return line1_; }
    const Line& Line2() const { return line2_; }

    // Property operations. A write replaces the value at once and changes
    // nothing else; colour words are stored as given.
    void writeCaption(Label& label, std::string_view text) {
        label.Caption.assign(text);
        if (observer_.callback) reportCaption(label);
    }
    void writeBackColor(Label& label, ColourWord colour) {
        label.BackColor = colour;
        if (observer_.callback) reportBackColor(label);
    }
    void writeVisible(Label& label, bool visible);
    void writeVisible(Line& line, bool visible);
    float readLeft(const Label& label) const { return static_cast<float>(label.Left); }
    float readTop(const Label& label) const { return static_cast<float>(label.Top); }
    // Raise when the value is not a finite number of twips in range.
    void writeLeft(Shape& shape, float twips);
    void writeTop(Shape& shape, float twips);

    SelectionValue SelectedRow() const { return selectedRow_; }
    SelectionValue SelectedColumn() const { return selectedColumn_; }
    void writeSelectedRow(std::int16_t row);
    void writeSelectedColumn(std::int16_t column);

    // Read access to the whole record, for drawing, start-up and tests.
    const FormValues& values() const { return values_; }
    const std::vector<Label>& labels() const { return labels_; }

    // Every property write is reported to the observer, in order. A copy of
    // the record starts without an observer.
    void observeWrites(WriteObserver observer) { observer_.callback = std::move(observer); }

private:
    struct ObserverSlot {
        WriteObserver callback;
        ObserverSlot() = default;
        ObserverSlot(const ObserverSlot&) {}
        ObserverSlot& operator=(const ObserverSlot&) { return *this; }
    };
    static constexpr std::int16_t kNoSlot = -1;
    using ArraySlots = std::array<std::int16_t, kGridSize + 1>;  // by Index; 0 unused

    void report(const std::string& element, std::optional<std::int16_t> index, Property property,
                std::string value) const;
    std::int16_t slotOf(ControlArray array, std::int16_t index) const {
        if (index < 1 || index > kGridSize) return kNoSlot;
        return slots_[static_cast<std::size_t>(array)][static_cast<std::size_t>(index)];
    }
    void reportCaption(const Label& label) const;
    void reportBackColor(const Label& label) const;
    [[noreturn]] void raiseMissing(ControlArray array, std::int16_t index) const;

    FormValues values_;
    std::vector<Label> labels_;
    Shape shape1_;
    Line line1_;
    Line line2_;
    SelectionValue selectedRow_;
    SelectionValue selectedColumn_;
    std::array<ArraySlots, kControlArrayCount> slots_{};
    std::size_t label1_ = 0, label2_ = 0, label3_ = 0, label4_ = 0, label5_ = 0;
    ObserverSlot observer_;
};

}  // namespace grid
