#pragma once

#include "platform/classes/translator.h"

namespace stkbas {

/// The library's English and Indonesian texts, packed at build time from resources/translations.txt.
extern const TRANSLATORGROUP LibraryTranslations;

} // namespace stkbas
