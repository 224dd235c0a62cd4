#pragma once
// Play scripts: one command a line, words split at spaces, lines starting with '#' are comments.
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tumblebox::drive {

/// A command failed, or a line does not make sense; the message gives the reason.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptLine {
  int number = 0;
  /// The line without its surrounding blanks.
  std::string text;
  std::vector<std::string> words;
};

/// The commands of a script, blank lines and comments dropped.
std::vector<ScriptLine> readScript(std::istream& in);

/// The words after a command's name, read as the command needs them.
class Args {
 public:
  explicit Args(const ScriptLine& line) : line_(line) {}
  size_t count() const { return line_.words.size() - 1; }
  const std::string& word(size_t i) const;
  /// A finite number; `what` names it in the message when it is not one.
  float number(size_t i, std::string_view what) const;
  /// A whole number from `min` up.
  int integer(size_t i, std::string_view what, int min) const;
  /// The word if given, else nothing.
  std::optional<int> optionalInteger(size_t i, std::string_view what, int min) const;
  /// Everything after the command's name, as written.
  std::string rest() const;
  bool flag(size_t i) const;

 private:
  const ScriptLine& line_;
};

}  // namespace tumblebox::drive
