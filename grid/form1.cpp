/*
 * Builds the table that turns an array name and element number into a position in the label
 * vector, and carries out the property writes that are not inline in the header. The constructor
 * checks the layout once, so later lookups are plain table reads and the single-element accessors
 * need no test. Each write here stores its value first and reports it afterwards, so an observer
 * that reads the record sees the new state. A bad layout surfaces as std::invalid_argument during
 * construction, a failure while running as RunTimeError.
 */
#include "grid/form1.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "grid/run_time_error.h"

namespace grid {

void raise(const std::string& what) { throw RunTimeError(what); }

namespace {

// The order must match the ControlArray enumerators, because both lookups below cast between
// position and enumerator; swapping two names would bind labels to the wrong array.
constexpr std::array<std::string_view, kControlArrayCount> kArrayNames = {
    "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "sf1", "sf2"};

std::string colourText(ColourWord colour) {
    // Room for ten characters, such as 0x8000000F, and the terminating null.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", colour);
    return text;
}

std::string boolText(bool value) { return value ? "True" : "False"; }

std::size_t slotNamed(const std::vector<Label>& labels, std::string_view name) {
    for (std::size_t slot = 0; slot < labels.size(); ++slot) {
        // A label with an Index belongs to an array, so it does not count as the single element of
        // that name. Of two matches the first wins.
        if (labels[slot].name == name && !labels[slot].Index) return slot;
    }
    throw std::invalid_argument("the layout has no " + std::string(name));
}

void requireName(const std::string& actual, std::string_view expected) {
    if (actual != expected) throw std::invalid_argument("expected " + std::string(expected) + ", got " + actual);
}

// A Shape coordinate holds whole twips; a value that is not a finite number
// within range cannot be stored.
Twip wholeTwips(float twips, std::string_view property) {
    constexpr float kLimit = 2147483648.0f;  // 2^31: the first value a Twip cannot hold
    // The lower bound is inclusive because -2^31 itself fits a Twip. NaN fails isfinite and is
    // refused too.
    if (!std::isfinite(twips) || twips >= kLimit || twips < -kLimit) {
        raise("invalid value for " + std::string(property) + " of Shape1");
    }
    // Halves round away from zero: 52.5 becomes 53 and -52.5 becomes -53.
    return static_cast<Twip>(std::lround(twips));
}

}  // namespace

std::string_view nameOf(ControlArray array) { return kArrayNames[static_cast<std::size_t>(array)]; }

std::optional<ControlArray> controlArrayNamed(std::string_view name) {
    for (std::size_t i = 0; i < kArrayNames.size(); ++i) {
        if (kArrayNames[i] == name) return static_cast<ControlArray>(i);
    }
    return std::nullopt;
}

Form1::Form1(FormValues values, std::vector<Label> labels, Shape shape1, Line line1, Line line2)
    : values_(std::move(values)),
      labels_(std::move(labels)),
      shape1_(std::move(shape1)),
      line1_(std::move(line1)),
      line2_(std::move(line2)) {
    // Position 0 is a real label, so the zero-filled table must be set to kNoSlot before any
    // element is entered.
    for (auto& array : slots_) array.fill(kNoSlot);
    for (std::size_t slot = 0; slot < labels_.size(); ++slot) {
        const Label& label = labels_[slot];
        if (!label.Index) continue;
        const auto array = controlArrayNamed(label.name);
        const std::int16_t index = *label.Index;
        if (!array || index < 1 || index > kGridSize) {
            throw std::invalid_argument("no control array element " + label.name + "(" + std::to_string(index) + ")");
        }
        std::int16_t& entry = slots_[static_cast<std::size_t>(*array)][static_cast<std::size_t>(index)];
        if (entry != kNoSlot) throw std::invalid_argument("two labels are " + label.name + "(" + std::to_string(index) + ")");
        // A position, unlike a pointer, stays right when the record is copied together with its
        // label vector.
        entry = static_cast<std::int16_t>(slot);
    }
    label1_ = slotNamed(labels_, "Label1");
    label2_ = slotNamed(labels_, "Label2");
    label3_ = slotNamed(labels_, "Label3");
    label4_ = slotNamed(labels_, "Label4");
    label5_ = slotNamed(labels_, "Label5");
    requireName(shape1_.name, "Shape1");
    requireName(line1_.name, "Line1");
    requireName(line2_.name, "Line2");
}

void Form1::raiseMissing(ControlArray array, std::int16_t index) const {
    raise("control array element " + std::to_string(index) + " of " + std::string(nameOf(array)) +
          " does not exist");
}

// Calls the callback without testing it. The callers test first, which also spares them building
// the text when nobody observes; an empty std::function would throw here.
void Form1::report(const std::string& element, std::optional<std::int16_t> index, Property property,
                   std::string value) const {
    observer_.callback(Write{element, index, property, std::move(value)});
}

void Form1::reportCaption(const Label& label) const {
    report(label.name, label.Index, Property::Caption, label.Caption);
}

void Form1::reportBackColor(const Label& label) const {
    report(label.name, label.Index, Property::BackColor, colourText(label.BackColor));
}

void Form1::writeVisible(Label& label, bool visible) {
    label.Visible = visible;
    if (observer_.callback) report(label.name, label.Index, Property::Visible, boolText(visible));
}

void Form1::writeVisible(Line& line, bool visible) {
    line.Visible = visible;
    if (observer_.callback) report(line.name, std::nullopt, Property::Visible, boolText(visible));
}

void Form1::writeLeft(Shape& shape, float twips) {
    // wholeTwips raises before the assignment, so a refused value leaves the old Left in place and
    // reports nothing.
    shape.Left = wholeTwips(twips, "Left");
    if (observer_.callback) report(shape.name, std::nullopt, Property::Left, std::to_string(shape.Left));
}

void Form1::writeTop(Shape& shape, float twips) {
    shape.Top = wholeTwips(twips, "Top");
    if (observer_.callback) report(shape.name, std::nullopt, Property::Top, std::to_string(shape.Top));
}

void Form1::writeSelectedRow(std::int16_t row) {
    // The parameter cannot be empty, so this write never returns the selection to its state before
    // the first click.
    selectedRow_ = row;
    if (observer_.callback) report("Form1", std::nullopt, Property::SelectedRow, std::to_string(row));
}

void Form1::writeSelectedColumn(std::int16_t column) {
    selectedColumn_ = column;
    if (observer_.callback) report("Form1", std::nullopt, Property::SelectedColumn, std::to_string(column));
}

}  // namespace grid
