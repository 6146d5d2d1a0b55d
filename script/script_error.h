#pragma once
// The errors of a script. Each ends the executing line as a runtime error
// ("Line <n>: <what()>"): the interpreter catches ScriptError, and nothing
// else. Any other exception (out of memory, a logic error of the engine, an
// error a subsystem failed to turn into one of these) is an unexpected error
// of the engine: it leaves the run and start-up ends the process with exit
// code 11.

#include <stdexcept>

namespace brennic {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a handler throws for an error it does not handle itself (a value that
// is not a number where one is required, a library that cannot be bound ...).
// It never crosses a thread boundary or a system callback: a worker hands its
// failure to the handler that waits for it, which throws.
class ScriptRuntimeError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// The appended text is not a well-formed compiled script (truncated, a
// section without its "$" line, a build mode that is not a number ...).
// The message names the section being read.
class ScriptFormatError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// Base of the index errors below: a list of the compiled script read past
// its end.
class ScriptIndexError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// A parameter position lies past the end of its parameter list.
class ScriptParameterOutOfRange : public ScriptIndexError {
 public:
  using ScriptIndexError::ScriptIndexError;
};

// A line index lies past the end of a line-parallel list (the lists of a
// malformed script need not have the same length).
class ScriptLineOutOfRange : public ScriptIndexError {
 public:
  using ScriptIndexError::ScriptIndexError;
};

}  // namespace brennic
