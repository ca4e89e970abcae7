#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tools/exit_status.h"

namespace zor2 {

// What sets one program apart in the shell that both share.
struct ProgramTexts {
  std::string_view name;  // "zor2check": the "--version" line, the temporary files
  // Written to standard output by "-h" and "--help", and to standard error
  // after usage errors; the log ends their last line.
  std::string_view help;
  std::string_view usage;
  // Whether the items of the command line (its program name included) are
  // shown escaped in messages (AppendPrintable), or whole, whatever bytes
  // they hold.
  bool escape_items = true;
  // Whether the message for an argument file that cannot be read gives the
  // system's reason.
  bool tell_argument_file_reason = true;
};

// Sets the process up for a program that writes files: a closed pipe fails
// writes instead of ending the process, an interrupt removes the temporary
// file being written, and temporary files are named after `texts.name`. Call
// once, first thing.
void StartProgram(const ProgramTexts& texts);

// Reads a program's command line: the arguments, or the items of the argument
// file named by the two arguments "=" and a path. Usage errors go to the
// standard log's standard error, each line starting with the program's name.
//
// Thread safety: used by the thread that runs the program, which owns the
// standard log.
class CommandLineScan {
 public:
  // Says whether `option` takes no value and was taken.
  using FlagTaker = std::function<bool(const std::string& option)>;
  // Says whether `option` wants a value and took `value` (a value it refuses
  // is taken all the same, after a usage error through Fail).
  using ValueTaker = std::function<bool(const std::string& option, const std::string& value)>;

  // `argv` holds `argc` entries, `argv[0]` the program's name.
  // REQUIRES: `texts` and `argv` outlive the scan.
  CommandLineScan(const ProgramTexts& texts, int argc, const char* const* argv);

  // Collects the items. False, having said so, when the argument file cannot
  // be read: the program then ends with kUsageError. An argument file without
  // any item counts as no argument file.
  bool ReadItems();
  const std::vector<std::string>& items() const { return items_; }
  // The argument file whose items were read, if any.
  const std::optional<std::string>& argument_file() const { return argument_file_; }

  // Scans the items in order: a stray word is a usage error that ends the
  // scan, "-h", "--help" and "--version" end it with kDone (their text
  // written), and an item that neither taker takes (or that wants a missing
  // value) is a usage error.
  std::optional<ExitStatus> Scan(const FlagTaker& take_flag, const ValueTaker& take_value);

  // Whether `option` took a value during the scan.
  bool Given(std::string_view option) const;
  // Reports each of `required` that took no value, in this order.
  void Require(std::initializer_list<std::string_view> required);

  // Reports a usage error: the program's name, ": " and the pieces, one line.
  void Fail(std::initializer_list<std::string_view> pieces);
  // `item`, read from the command line, as messages show it.
  std::string Shown(std::string_view item) const;
  bool failed() const { return failed_; }

  // kUsageError, having written the usage text, when a usage error was
  // reported; otherwise nothing.
  std::optional<ExitStatus> Finish();

 private:
  const ProgramTexts& texts_;
  int argc_;
  const char* const* argv_;
  std::string program_;
  std::vector<std::string> items_;
  std::optional<std::string> argument_file_;
  std::vector<std::string> given_;
  bool failed_ = false;
};

}  // namespace zor2
