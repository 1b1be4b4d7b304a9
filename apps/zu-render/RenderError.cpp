/*
 * Builds the single line shown for a failure: the message is taken from the exception, flattened
 * to one line, and given a prefix unless it already begins with the form's position.
 */
#include "apps/zu-render/RenderError.h"

#include <cctype>
#include <string_view>

#include "platform/rtl/Exception.h"

namespace zurender {
namespace {

std::string MessageOf(const std::exception& error) {
  // Callers pass a plain std::exception, so the cast recovers the framework type and its own
  // message text.
  if (const auto* framework = dynamic_cast<const vcl::Exception*>(&error)) {
    return framework->Message();
  }
  return error.what();
}

// Line breaks in a message would split the one line into several.
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (char c : text) {
    const bool breaks = c == '\n' || c == '\r';
    // A break at the start or after a space adds nothing, so a CR LF pair between two words
    // becomes one space, not two.
    if (breaks && (line.empty() || line.back() == ' ')) continue;
    line += breaks ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

bool IsNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    // isdigit is undefined for most negative values, hence the cast to unsigned char.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// "formName:LINE:COL: ..."
bool StartsWithPosition(std::string_view message, std::string_view formName) {
  if (!message.starts_with(formName) || message.size() <= formName.size() ||
      message[formName.size()] != ':') {
    return false;
  }
  // For form 'f.dfm', 'f.dfm:3:7: bad' leaves '3:7: bad' and passes, while 'f.dfm: bad' has no
  // further colon and fails.
  std::string_view rest = message.substr(formName.size() + 1);
  const std::size_t lineEnd = rest.find(':');
  if (lineEnd == std::string_view::npos || !IsNumber(rest.substr(0, lineEnd))) return false;
  rest.remove_prefix(lineEnd + 1);
  const std::size_t columnEnd = rest.find(':');
  return columnEnd != std::string_view::npos && IsNumber(rest.substr(0, columnEnd));
}

}  // namespace

std::string FormErrorLine(const std::string& formName, const std::exception& error) {
  const std::string message = OneLine(MessageOf(error));
  if (StartsWithPosition(message, formName)) return message;
  return formName + ": " + message;
}

std::string ArgumentErrorLine(const ArgumentError& error) {
  return "zu-render: " + OneLine(error.what()) + " (see zu-render --help)";
}

}  // namespace zurender
