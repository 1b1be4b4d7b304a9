#pragma once
// The errors zu-render reports, and the one line each becomes on standard error.

#include <exception>
#include <stdexcept>
#include <string>

namespace zurender {

// A bad command line; reported as "zu-render: message".
class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure about the form being rendered, with no position in the file.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "FORM:LINE:COL: message" when the error's message already carries the form's position (the
// form reader puts it there), "FORM: message" otherwise; always exactly one line.
std::string FormErrorLine(const std::string& formName, const std::exception& error);

// "zu-render: message (see zu-render --help)".
std::string ArgumentErrorLine(const ArgumentError& error);

}  // namespace zurender
