#pragma once

// A start record from the stored layout with one array element taken out:
// the handlers that reach for that element fail there.

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "grid/form1.h"
#include "resources/layout.h"

namespace testing_layout {

inline grid::Form1 startFormLacking(std::string_view array, std::int16_t index) {
    std::vector<resources::LayoutEntry> layout = resources::layoutTable();
    const auto removed = std::erase_if(layout, [&](const resources::LayoutEntry& entry) {
        const auto* label = std::get_if<resources::LabelEntry>(&entry);
        return label && label->name == array && label->Index == index;
    });
    if (removed != 1) throw std::logic_error("the layout holds no such element");
    return resources::buildForm1(layout, resources::formValues());
}

}  // namespace testing_layout
