#pragma once

#include <stdexcept>
#include <string>

namespace ampelle {

// Error numbers raised by the platform layer and the conversions. They follow
// the classic runtime numbering, so a message box can show a familiar number.
enum ErrorNumber : int {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrTypeMismatch = 13,
    kErrFileNotFound = 53,
    kErrDeviceIo = 57,
    kErrDeviceUnavailable = 68,
    kErrObjectNotSet = 91,
};

// The one error type of the project. A procedure that has to end silently at
// the step that failed is a single try/catch around its steps.
class Error : public std::runtime_error {
public:
    Error(int number, const std::string &description)
        : std::runtime_error(description)
        , m_number(number)
    {}

    int number() const noexcept { return m_number; }
    std::string description() const { return what(); }

private:
    int m_number;
};

} // namespace ampelle
