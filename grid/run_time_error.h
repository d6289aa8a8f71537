#pragma once

#include <stdexcept>
#include <string>

namespace grid {

// A failed element lookup, property access or arithmetic step. It is raised
// at the point of failure and nothing catches it inside grid/: it ends the
// running handler, and whatever was written before it stays written.
class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void raise(const std::string& what);

}  // namespace grid
