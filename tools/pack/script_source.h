// The readable script source of brennic-pack (format: docs/script-source.md)
// and its translation to and from the compiled script.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiled_script.h"

namespace brennic::pack {

// A fault in a source file; the message starts with "file:line: ".
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `fileName` names the source in messages and seeds the generated line
// identifiers (only its last path component is used).
CompiledScript compileSource(std::string_view sourceText, std::string_view fileName);

// A compiled source with the source line (1-based) of each script line, in
// script order, for messages about lines.
struct CompiledSource {
  CompiledScript script;
  std::vector<std::size_t> sourceLines;
};
CompiledSource compileSourceWithLines(std::string_view sourceText, std::string_view fileName);

// A source that compiles back to exactly the same script. Throws
// std::invalid_argument for a script the source format cannot express (the
// line-parallel sections differ in length).
std::string decompileScript(const CompiledScript& script);

}  // namespace brennic::pack
