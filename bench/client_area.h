#pragma once

// The window's client area as the benchmarks draw it: the stored size in
// pixels at 96 dots per inch.

#include <QSize>

#include "resources/layout.h"
#include "ui/geometry.h"

namespace bench {

inline QSize clientSize() { return ui::clientSize(resources::formValues()); }

}  // namespace bench
