#pragma once

#include <QString>

// The web wizard's pages, 1 to 8.
constexpr int FirstWizardPage = 1;
constexpr int LastWizardPage = 8;

// The explanation shown on a page; the tags in it are text to read, not
// markup.
QString WizardPageText(int page);
