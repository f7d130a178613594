// SPDX-License-Identifier: MIT
#pragma once
// The window's texts, and Qt's own (the message boxes' buttons, the password box's context
// menu), in the first of the user's languages that Velmar has been translated into.

#include <QString>

class QLocale;

namespace Translations {

// Puts the texts of the first of the locale's languages that Velmar has into effect, in place
// of any put in before, and returns that language ("de", "pt_BR"). English, the language the
// program is written in, needs no texts: for it, and for a locale whose languages Velmar does
// not have, the result is "en". Windows created afterwards show the texts.
QString install(const QLocale &locale);

} // namespace Translations
