#include "script/translated_parameter.h"

#include "script/variable_manager.h"

namespace brennic {

bool languageCurrent(const HandlerContext& context) {
  return !GetVariable(context.variables(), "LANGUAGE").empty();
}

std::string translatedParameter(const HandlerContext& context, int k, int slot) {
  std::string text = context.expandedParameter(k);
  if (languageCurrent(context)) text = context.expand(context.translate(text, slot));
  return text;
}

}  // namespace brennic
