#pragma once
// Builds small compiled scripts in memory for tests, fuzzing and benchmarks:
// one entry per script line, parameters in command order.

#include <cstdio>
#include <string>
#include <vector>

#include "script/compiled_script.h"

namespace brennic {

struct ScriptLine {
  std::string command;
  std::vector<std::string> parameters;
  bool disabled = false;
};

inline std::string scriptLineIdentifier(std::size_t index) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "{00000000-0000-0000-0000-%012zu}", index);
  return buffer;
}

inline CompiledScript buildScript(const std::vector<ScriptLine>& lines,
                                  std::vector<std::string> plugins = {}) {
  ScriptSections sections;
  sections.productCode = "{6A3C0D5E-1B2F-4C7D-9E8A-0F1B2C3D4E5F}";
  sections.revisionCode = "{7B4D1E6F-2C3A-4D8E-AF9B-1A2B3C4D5E6F}";
  sections.title = "Norla";
  sections.buildMode = 1;
  sections.plugins = std::move(plugins);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    sections.commands.push_back(lines[i].command);
    sections.identifiers.push_back(scriptLineIdentifier(i));
    sections.flags.push_back(lines[i].disabled ? "C" : "");
    sections.mediaBlocks.emplace_back();
    if (!lines[i].parameters.empty()) {
      sections.parameters.push_back(scriptLineIdentifier(i));
      for (const std::string& p : lines[i].parameters) sections.parameters.push_back(p);
    }
  }
  return CompiledScript(std::move(sections));
}

}  // namespace brennic
