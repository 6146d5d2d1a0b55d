#include "script/variable_manager.h"

#include <vector>

#include "script/comma_text.h"
#include "script/text_case.h"

namespace brennic {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr char kDollar = '$';

}  // namespace

std::string actionContext(std::string_view commandName) {
  std::string context(commandName);
  context += " Action";
  return context;
}

bool VariableExists(const TVariableManager& store, std::string_view name) {
  return store.Exists(name);
}

std::string GetVariable(const TVariableManager& store, std::string_view name) {
  return store.GetValue(name);
}

void DefineVariable(TVariableManager& store, std::string_view name, std::string_view value,
                    std::string_view context) {
  if (name.empty()) return;
  if (store.Exists(name)) {
    SetVariable(store, name, value, context);
  } else {
    store.SetValue(name, value);
  }
}

void SetVariable(TVariableManager& store, std::string_view name, std::string_view value,
                 std::string_view context) {
  if (name.empty()) return;
  if (!store.silent()) {
    store.SetValue(name, value);
    return;
  }
  // A value given on the command line of a silent run stays. A variable that
  // does not exist yet is still created: the overrides are injected into the
  // store after the predefined variables, so only existing ones are guarded.
  const std::string upper = upperAscii(name);
  if (context != kContextInjectOverride && store.isOverridden(upper) && store.Exists(upper)) return;
  store.SetValue(upper, value);
}

bool IsTrue(std::string_view text) { return equalsIgnoringAsciiCase(text, "TRUE") || text == "-1"; }

std::string BoolText(bool flag) { return flag ? "TRUE" : "FALSE"; }

std::string StripReference(std::string_view text) {
  if (text.size() < 2 || text.front() != kDollar || text.back() != kDollar) return {};
  std::string_view name = text.substr(1, text.size() - 2);
  if (name.find(kDollar) != std::string_view::npos) return {};
  return std::string(name);
}

std::string referencedName(std::string_view text) {
  std::string name = StripReference(text);
  return name.empty() ? std::string(text) : name;
}

std::string ReadReference(const TVariableManager& store, std::string_view text) {
  std::optional<std::string> value = store.Find(referencedName(text));
  return value ? store.Expand(*value) : std::string(kNotExisting);
}

std::string ReadReferenceOrEmpty(const TVariableManager& store, std::string_view text) {
  std::optional<std::string> value = store.Find(referencedName(text));
  return value ? store.Expand(*value) : std::string();
}

std::string SaveVariables(const TVariableManager& store) {
  std::vector<std::string> list;
  store.ListAll(list);
  return writeCommaText(list);
}

void RestoreVariables(TVariableManager& store, std::string_view commaText) {
  std::vector<std::string> entries = readCommaText(commaText);
  store.Clear();
  for (std::size_t i = 0; i + 1 < entries.size(); i += 2)
    store.SetValue(entries[i], entries[i + 1]);
}

std::string LineBreaksToToken(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(kLineBreak, pos)) != std::string_view::npos;) {
    out.append(text.substr(pos, hit - pos));
    out.append(kNewLineToken);
    pos = hit + kLineBreak.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string TokenToLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  std::size_t copied = 0;
  while ((pos = text.find(kDollar, pos)) != std::string_view::npos) {
    if (equalsIgnoringAsciiCase(text.substr(pos, kNewLineToken.size()), kNewLineToken)) {
      out.append(text.substr(copied, pos - copied));
      out.append(kLineBreak);
      pos += kNewLineToken.size();
      copied = pos;
    } else {
      ++pos;
    }
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace brennic
