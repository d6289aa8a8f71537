// Our window through the same start-up harness as the bare one: the record
// from the stored layout and the window on it, as the program starts them.

#include <memory>
#include <optional>

#include "bench/first_paint.h"
#include "grid/form1.h"
#include "resources/layout.h"
#include "ui/grid_widget.h"

int main(int argc, char** argv) {
    std::optional<grid::Form1> form;
    return bench::runToFirstPaint(argc, argv, [&form] {
        form.emplace(resources::startForm1());
        return std::make_unique<ui::GridWidget>(*form);
    });
}
