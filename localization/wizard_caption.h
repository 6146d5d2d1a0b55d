// The caption that every engine form and message box carries.
#pragma once

#include <string>

namespace brennic {

// " - Brennic Wizard": dialogs add it to their caption, or strip it while the
// logo flag is set.
std::string WizardCaptionSuffix();

// Caption for a product title: with the logo flag the title alone (possibly
// empty); otherwise title + WizardCaptionSuffix(), or "Brennic Wizard" when
// there is no title.
std::string WizardCaption(const std::string& title, bool logoFlag);

// The caption of the process, from the title and logo flag the interpreter
// refreshes before each script line (TITLE, and ZETHLOGO equal to "TRUE").
void SetCaptionState(std::string title, bool logoFlag);
std::string WizardCaption();
bool LogoFlag();

}  // namespace brennic
