/*
 * Turns the argument list into one RenderArguments or throws ArgumentError at the first problem
 * found. A reader object walks the arguments once, sharing an index between the main loop and the
 * options that take a value, and fills the result as it goes. Help is looked for before that walk,
 * and checks that involve several options wait until after it, so the order of options on the line
 * does not matter to them.
 */
#include "apps/zu-render/RenderArguments.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "apps/zu-render/RenderError.h"

namespace zurender {
namespace {

// A whole number from `least` to 4294967295 for the option, or ArgumentError naming what it
// counts.
std::uint32_t ParseCount(std::string_view option, std::string_view text, std::uint32_t least,
                         const char* unit) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes neither leading blanks nor a sign here, and reports a number that does not
  // fit 32 bits as an error. Requiring stop to equal end refuses trailing characters: '250ms'
  // parses 250 but stops at the 'm', and 4294967296 is out of range.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < least) {
    throw ArgumentError(std::string(option) + " needs a whole number of " + unit + " from " +
                        std::to_string(least) + " to " +
                        std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", not '" +
                        std::string(text) + "'");
  }
  return value;
}

std::uint32_t ParseTicks(std::string_view text) {
  return ParseCount("--ticks", text, 0, "milliseconds");
}

RenderArguments Help() {
  RenderArguments help;
  help.ShowHelp = true;
  return help;
}

// A lone '-' is not an option: it falls through to the form path, where it means standard input.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

class ArgumentReader {
 public:
  explicit ArgumentReader(std::span<const char* const> args) : FArgs(args) {}

  RenderArguments Read() {
    // A separate pass, so help wins over errors elsewhere on the line, even where --help stands in
    // the place of an option's value.
    for (std::string_view arg : FArgs) {
      if (arg == "--help" || arg == "-h") return Help();
    }
    // FNext is left on the last argument used: for '--ticks 250' OptionValue moves it onto 250,
    // and the increment here then steps past it.
    for (; FNext < FArgs.size(); ++FNext) {
      const std::string_view arg = FArgs[FNext];
      if (IsOption(arg)) {
        ReadOption(arg);
      } else {
        ReadFormPath(arg);
      }
    }
    // These two modes return before the checks below, which demand a form and an output.
    if (FResult.ListClasses || !FResult.DescribeClass.empty()) {
      if (!FResult.FormPath.empty()) {
        throw ArgumentError("--list-classes and --describe take no form file");
      }
      return FResult;
    }
    if (FResult.FormPath.empty()) throw ArgumentError("no form file given");
    if (FResult.OutputPath.empty() && FResult.DfmPath.empty()) {
      throw ArgumentError("no output file given; name it with -o (picture) or --dfm (form text)");
    }
    // The same '-' is valid in DfmPath, so only the picture's path is tested.
    if (FResult.OutputPath == kStandardInputPath) {
      throw ArgumentError("-o writes a PNG file and needs a file name; '-' is for --dfm");
    }
    return FResult;
  }

 private:
  void ReadOption(std::string_view arg) {
    if (arg == "-o") {
      FResult.OutputPath = OptionValue(arg);
    } else if (arg == "--dfm") {
      FResult.DfmPath = OptionValue(arg);
    } else if (arg == "--list-classes") {
      FResult.ListClasses = true;
    } else if (arg == "--describe") {
      FResult.DescribeClass = OptionValue(arg);
    } else if (arg == "--design") {
      FResult.Design = true;
    } else if (arg == "--ticks") {
      FResult.TicksMs = ParseTicks(OptionValue(arg));
    } else if (arg.starts_with("--ticks=")) {
      // Eight is the length of '--ticks='; when nothing follows it, ParseCount refuses the empty
      // text.
      FResult.TicksMs = ParseTicks(arg.substr(8));
    } else if (arg == "--picture-memory") {
      // Zero is refused here, unlike for --ticks, where 0 is a valid wait.
      FResult.PictureMemoryMb = ParseCount(arg, OptionValue(arg), 1, "megabytes");
    } else {
      throw ArgumentError("unknown option '" + std::string(arg) + "'");
    }
  }

  void ReadFormPath(std::string_view arg) {
    if (!FResult.FormPath.empty()) {
      throw ArgumentError("one form file at a time ('" + FResult.FormPath + "' and '" +
                          std::string(arg) + "' given)");
    }
    FResult.FormPath = arg;
  }

  // Takes the next argument as it stands, even one beginning with '-', which is what lets '--dfm
  // -' name standard output.
  std::string_view OptionValue(std::string_view option) {
    if (FNext + 1 >= FArgs.size()) throw ArgumentError(std::string(option) + " needs a value");
    return FArgs[++FNext];
  }

  std::span<const char* const> FArgs;
  std::size_t FNext = 0;
  RenderArguments FResult;
};

}  // namespace

RenderArguments ParseRenderArguments(std::span<const char* const> args) {
  return ArgumentReader(args).Read();
}

std::string UsageText() {
  return "usage: zu-render FORM [-o OUT.png] [--dfm OUT.dfm] [--design] [--ticks MS]\n"
         "                      [--picture-memory MB]\n"
         "       zu-render --list-classes\n"
         "       zu-render --describe CLASS\n"
         "\n"
         "Reads the form file FORM (- reads standard input), shows the form without a display\n"
         "and writes its client area as a PNG file. Forms of applications are shown too: a root\n"
         "class of the application's own is read as a TForm, other objects of its own classes\n"
         "as empty panels, and event handlers zu-render does not have are kept as names; each\n"
         "of these is reported on one line of standard error.\n"
         "\n"
         "  -o OUT.png        where to write the picture\n"
         "  --dfm OUT.dfm     write the form back as text after reading it (- for standard\n"
         "                    output): check a round trip or normalise a file\n"
         "  --list-classes    list every class a form file may name\n"
         "  --describe CLASS  the published properties of CLASS: types, defaults, values\n"
         "  --design          read the form as the designer does (every component designing)\n"
         "  --ticks MS        once the form is shown, let MS milliseconds pass, firing the\n"
         "                    timers that fall due, before taking the picture\n"
         "  --picture-memory MB\n"
         "                    the most memory the form's pictures may take together (bitmaps,\n"
         "                    the window, decoded images; default 1024); a form that needs\n"
         "                    more is refused\n"
         "  --help            show this text\n"
         "\n"
         "On an error zu-render prints one line, FORM:LINE:COL: message, and exits with 1.\n";
}

}  // namespace zurender
