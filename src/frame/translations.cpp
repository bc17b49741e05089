/*
 * Compiles the packed texts into the program; the header's extern gives the constant external
 * linkage.
 */
#include "frame/translations.h"

namespace stkbas {
namespace {

constexpr unsigned char block[] = {
#include "translations.inc"
};

} // namespace

constexpr TRANSLATORGROUP LibraryTranslations{block};

} // namespace stkbas
