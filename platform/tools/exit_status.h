#pragma once

namespace zor2 {

// The exit statuses of both programs. Findings change zor2check's status only
// when "-fail" asks them to; otherwise the status says how far the program
// could do what it was asked.
enum class ExitStatus : int {
  // The run did all it was asked, whatever it found; also after "-h",
  // "--help" and "--version".
  kDone = 0,
  // A usage error, or an argument file that cannot be read: nothing was run.
  kUsageError = 1,
  // The run went on, but an input could not be read (or, for zor2describe, a
  // header did not compile) or an output could not be written.
  kIncomplete = 2,
  // zor2check with "-fail": the run did all it was asked, and found what the
  // baseline does not accept.
  kFindingsNotAccepted = 3,
};

}  // namespace zor2
