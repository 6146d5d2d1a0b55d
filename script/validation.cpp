#include "script/validation.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "script/compiled_script.h"
#include "script/expression.h"
#include "script/path_text.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "script/variable_store.h"

namespace brennic {
namespace {

// The names the pass treats as defined before it looks at any line. It is not the run-time
// list of predefined variables: the three option names are spelled without their inner
// underscores, and GPOPATH and the progress variables are missing. Scripts depend on exactly
// this list.
constexpr std::string_view kDeclaredNames[] = {
    "ZETH_COMPRESSCACHE",
    "ZETH_DISABLEROLLBACK",
    "ZETH_DISABLEVISTARESTARTMANAGER",
    "IISHOST",
    "OVERRIDECACHE",
    "ZETHLOGO",
    "TIME",
    "DATE",
    "NEWINSTANCE",
    "SELECTED",
    "WINDOWHANDLE",
    "EXEDIR",
    "EXEFILE",
    "UNINSTALLLINK",
    "ENGINECACHE",
    "COPYWEBLOCK",
    "ABORT",
    "SILENT",
    "LOGGED",
    "CMDLINE",
    "REBOOTNOW",
    "SFXPATH",
    "SFXFILE",
    "LASTERROR",
    "PROGRESSMODE",
    "PROGRESSTEXT",
    "PROGRESS",
    "LICENSE",
    "USERNAME",
    "USERCOMPANY",
    "REBOOTCOMPUTER",
    "RUNAPP",
    "WIZARD",
    "VERSION",
    "TARGETDIR",
    "STARTMENU",
    "ADVERTISE",
    "ALLUSERS",
    "COMPLETE",
    "MINIMUM",
    "PERSONALIZED",
    "MODIFY",
    "REPAIR",
    "REMOVE",
    "DATADIR",
    "PRODUCTCODE",
    "REVISIONCODE",
    "ROOTDIR",
    "MAINTENANCE",
    "NEWLINE",
    "NEEDSUPGRADE",
    "TITLE",
    "COMPANY",
    "TEMPDIR",
    "SUPPORTDIR",
    "MSIFILE",
    "LANGUAGE",
};

// Inside the name parameter of "Set Variable": the name, this separator, then "TRUE" when the
// variable is remembered across runs.
constexpr std::string_view kRememberSeparator = "$ZETH$ZETH$";
constexpr std::string_view kRememberFlag = "TRUE";

constexpr std::string_view kIf = "If";
constexpr std::string_view kElseIf = "Else If";
constexpr std::string_view kEnd = "End";
constexpr std::string_view kLabel = "Label";
constexpr std::string_view kGoToLabel = "GoTo Label";
constexpr std::string_view kWizardLoop = "Wizard Loop";
constexpr std::string_view kDisplayDialog = "Display Dialog";
constexpr std::string_view kComment = "Comment";
constexpr std::string_view kIgnore = "Ignore";
constexpr std::string_view kSetVariable = "Set Variable";

enum class Check {
  kDeclare,               // declare the parameter, upper-cased, when not empty
  kRequired,              // fail when the parameter is empty
  kDefined,               // fail unless a variable named exactly by the parameter exists
  kDefinedName,           // fail unless the parameter, a bare name or one "$NAME$", is defined
  kDefinedIfReference,    // when the parameter is exactly one "$NAME$", NAME must be defined
  kDefinedNameIfGiven,    // when the parameter is not empty, as kDefinedName
  kExpressionSyntax,      // the raw expression must pass CheckExpressionSyntax
  kMediaFileName,         // the file name part must be free of / * ? " < > |
  kRequiredIfFirstGiven,  // required when parameter 1 is not empty
  kDeclareSetVariable,    // declare the name part of "Set Variable"'s parameter
  kLabelExists,           // the parameter, upper-cased, must be a label of the script
  kDeleteConfirmed,       // IsTrue of parameter 3 or of parameter 4
};

struct ParameterCheck {
  Check check;
  int parameter;
};

struct CommandRule {
  std::string_view command;
  std::array<ParameterCheck, 3> checks;
  std::size_t count;
};

constexpr CommandRule rule(std::string_view command, ParameterCheck a) {
  return {command, {a, a, a}, 1};
}
constexpr CommandRule rule(std::string_view command, ParameterCheck a, ParameterCheck b) {
  return {command, {a, b, b}, 2};
}
constexpr CommandRule rule(std::string_view command, ParameterCheck a, ParameterCheck b,
                           ParameterCheck c) {
  return {command, {a, b, c}, 3};
}

constexpr ParameterCheck declare(int p) { return {Check::kDeclare, p}; }
constexpr ParameterCheck required(int p) { return {Check::kRequired, p}; }
constexpr ParameterCheck defined(int p) { return {Check::kDefined, p}; }

constexpr std::array kCommandRules = {
    rule("Web Media Block", {Check::kMediaFileName, 1}, {Check::kRequiredIfFirstGiven, 2}),
    rule("Get Folder Location", declare(1)),
    rule("Mathematics", declare(4)),
    rule("Is MSI Setup Installed", required(2), declare(2)),
    rule("Get INI File Settings", declare(1)),
    rule("Extract 7Zip Archive", declare(3)),
    rule("Run Light Mode Setup", declare(2)),
    rule("Read from Text File", declare(2), declare(3)),
    rule("Parse String", declare(3), declare(4)),
    rule("Check File Version", declare(1)),
    rule("Delete Files", {Check::kDeleteConfirmed, 3}),
    rule("Install Files", required(3)),
    rule("Convert Path", defined(1)),
    rule("Convert Case", defined(1)),
    rule("Extract Path", defined(1)),
    rule("Replace String", defined(1)),
    rule("Get System Settings", declare(1)),
    rule("Get OS or SP Level", declare(1)),
    rule("Evaluate Expression", declare(2), {Check::kExpressionSyntax, 1}),
    rule("Read Registry", declare(1)),
    rule("Check Registry", declare(1)),
    rule("Does File/Folder Exist", declare(1)),
    rule("Run Program", declare(4)),
    rule("Run Program As", declare(8)),
    rule(kSetVariable, {Check::kDeclareSetVariable, 1}),
    rule("Localization Variable", declare(1)),
    rule("Get Temporary File", declare(1)),
    rule("Get IIS Property", declare(1)),
    rule("Get IIS Site List", declare(1)),
    rule("Get File Version", declare(2)),
    rule("Get Environment", declare(2)),
    rule("Get IIS Site Index", declare(2)),
    rule(kGoToLabel, {Check::kLabelExists, 1}),
    rule("Find All Files", required(4), declare(4)),
    rule("Check Disk Space", required(1), declare(1)),
    rule(kIf, required(1), {Check::kDefinedName, 1}, {Check::kDefinedIfReference, 3}),
    rule(kElseIf, required(1), {Check::kDefinedName, 1}, {Check::kDefinedIfReference, 3}),
    rule("MessageBox", declare(5)),
    rule("Check Service", declare(2)),
    rule("Check Process", declare(3)),
    rule("Register Library", declare(3)),
    rule("Apply Changes", declare(2)),
    rule("Apply Patch", declare(1)),
    rule(kDisplayDialog, required(1), declare(2), {Check::kDefinedNameIfGiven, 4}),
    rule("Get Component State", declare(2)),
    rule("Get Component Space", declare(2)),
    rule("IIS Anonymous User", declare(1)),
};

const CommandRule* ruleFor(std::string_view command) {
  for (const CommandRule& r : kCommandRules) {
    if (r.command == command) return &r;
  }
  return nullptr;
}

std::string quote(std::string_view text) {
  std::string result = "\"";
  result.append(text);
  result.push_back('"');
  return result;
}

class Validator {
 public:
  explicit Validator(const CompiledScript& script) : script_(script) {}

  ScriptValidationResult run() {
    // Every step reads flags and parameters by line; lists shorter than the command list
    // would make the lines past their end unreadable.
    const std::size_t lines = script_.lineCount();
    if (script_.sections().flags.size() < lines || script_.sections().identifiers.size() < lines) {
      fail(ScriptValidationResult::kWholeScript, "line lists shorter than the command list");
      return result_;
    }
    for (std::string_view name : kDeclaredNames) declare(name);
    if (!checkBlockBalance()) return result_;
    if (!collectLabels()) return result_;
    declareRememberedVariables();
    if (!checkLines()) return result_;
    checkWizardLoops();
    return result_;
  }

 private:
  bool checkBlockBalance() {
    std::size_t openings = 0;
    std::size_t ends = 0;
    long long depth = 0;
    for (std::size_t line = 0; line < script_.lineCount(); ++line) {
      if (script_.isDisabled(line)) continue;
      const std::string& command = script_.command(line);
      if (command == kIf || command == kWizardLoop) {
        ++openings;
        ++depth;
      } else if (command == kEnd) {
        ++ends;
        --depth;
      } else if (command == kLabel && depth != 0) {
        return fail(line, "\"Label\" inside a block");
      }
    }
    if (openings != ends) {
      return fail(ScriptValidationResult::kWholeScript,
                  "blocks do not balance: " + std::to_string(openings) + " opening lines and " +
                      std::to_string(ends) + " \"End\" lines");
    }
    return true;
  }

  // Disabled lines count too: the interpreter's label table takes every "Label" line.
  bool collectLabels() {
    for (std::size_t line = 0; line < script_.lineCount(); ++line) {
      if (script_.command(line) != kLabel) continue;
      std::string name = upperAscii(parameter(line, 1));
      if (!labels_.insert(name).second) return fail(line, "label " + quote(name) + " repeated");
    }
    return true;
  }

  void declareRememberedVariables() {
    for (std::size_t line = 0; line < script_.lineCount(); ++line) {
      if (script_.command(line) != kSetVariable) continue;
      const std::string name = parameter(line, 1);
      const std::size_t separator = name.find(kRememberSeparator);
      if (separator == std::string::npos) continue;
      if (std::string_view(name).substr(separator + kRememberSeparator.size()) == kRememberFlag) {
        declare(std::string_view(name).substr(0, separator));
      }
    }
  }

  bool checkLines() {
    for (std::size_t line = 0; line < script_.lineCount(); ++line) {
      if (script_.isDisabled(line)) continue;
      const CommandRule* r = ruleFor(script_.command(line));
      if (r == nullptr) continue;
      for (std::size_t i = 0; i < r->count; ++i) {
        if (!apply(line, r->checks[i])) return false;
      }
    }
    return true;
  }

  bool apply(std::size_t line, ParameterCheck c) {
    const std::string value = parameter(line, c.parameter);
    const std::string& command = script_.command(line);
    const std::string where = quote(command) + " parameter " + std::to_string(c.parameter);
    switch (c.check) {
      case Check::kDeclare:
        declare(value);
        return true;
      case Check::kRequired:
        return !value.empty() || fail(line, where + " is empty");
      case Check::kDefined:
        return isDefined(value) ||
               fail(line, where + ": variable " + quote(value) + " is not defined");
      case Check::kDefinedName:
        return isDefined(referencedName(value)) ||
               fail(line, where + ": variable " + quote(referencedName(value)) + " is not defined");
      case Check::kDefinedIfReference: {
        const std::string name = StripReference(value);
        return name.empty() || isDefined(name) ||
               fail(line, where + ": variable " + quote(name) + " is not defined");
      }
      case Check::kDefinedNameIfGiven:
        return value.empty() || isDefined(referencedName(value)) ||
               fail(line, where + ": variable " + quote(referencedName(value)) + " is not defined");
      case Check::kExpressionSyntax:
        return CheckExpressionSyntax(value) || fail(line, where + ": malformed expression");
      case Check::kMediaFileName:
        return isPlainFileName(value) || fail(line, where + ": invalid file name");
      case Check::kRequiredIfFirstGiven:
        return parameter(line, 1).empty() || !value.empty() || fail(line, where + " is empty");
      case Check::kDeclareSetVariable:
        declare(std::string_view(value).substr(0, value.find(kRememberSeparator)));
        return true;
      case Check::kLabelExists:
        return labels_.contains(upperAscii(value)) ||
               fail(line, where + ": no label " + quote(upperAscii(value)));
      case Check::kDeleteConfirmed:
        return IsTrue(parameter(line, 3)) || IsTrue(parameter(line, 4)) ||
               fail(line, quote(command) + " without parameter 3 or 4 set");
    }
    return true;
  }

  // Only "Display Dialog" and comments may stand between "Wizard Loop" and its "End".
  bool checkWizardLoops() {
    bool inside = false;
    for (std::size_t line = 0; line < script_.lineCount(); ++line) {
      const std::string& command = script_.command(line);
      if (command == kWizardLoop) {
        inside = true;
      } else if (!inside) {
        continue;
      } else if (command == kEnd) {
        inside = false;
      } else if (command != kDisplayDialog && command != kComment && command != kIgnore &&
                 !script_.isDisabled(line)) {
        return fail(line, quote(command) + " inside a \"Wizard Loop\"");
      }
    }
    return true;
  }

  // The file part may hold none of the characters Windows forbids in file names that a path
  // separator does not explain.
  static bool isPlainFileName(std::string_view path) {
    return filePart(path).find_first_of("/*?\"<>|") == std::string_view::npos;
  }

  // A parameter position past the end of the parameter list reads as empty here: the
  // pass judges what the line holds and leaves list errors to the line's own run.
  std::string parameter(std::size_t line, int k) const {
    try {
      return script_.parameter(line, k);
    } catch (const ScriptIndexError&) {
      return std::string();
    }
  }

  void declare(std::string_view name) {
    if (!name.empty()) names_.insert(upperAscii(name));
  }

  bool isDefined(std::string_view name) const {
    return !name.empty() && names_.contains(upperAscii(name));
  }

  bool fail(std::size_t line, std::string reason) {
    result_.passed = false;
    result_.line = line;
    result_.reason = std::move(reason);
    return false;
  }

  const CompiledScript& script_;
  // Upper-cased: names compare as the variable store compares them.
  std::unordered_set<std::string> names_;
  std::unordered_set<std::string> labels_;
  ScriptValidationResult result_;
};

}  // namespace

ScriptValidationResult ValidateScript(const CompiledScript& script) {
  return Validator(script).run();
}

}  // namespace brennic
