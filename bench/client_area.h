#pragma once

// The window's client area as the benchmarks draw it: the stored size in
// pixels at 96 dots per inch.

#include <QSize>

#include "resources/layout.h"

namespace bench {

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

inline QSize clientSize() {
    const grid::FormValues& values = resources::formValues();
    return {values.ClientWidth / kTwipsPerPixel, values.ClientHeight / kTwipsPerPixel};
}

}  // namespace bench
