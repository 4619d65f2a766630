#pragma once
#include <stdexcept>

namespace engine {

// Thrown when a value is read as a kind it does not hold.
class InvalidCastError : public std::runtime_error {
public:
    InvalidCastError() : std::runtime_error("Specified cast is not valid.") {}
};

}  // namespace engine
