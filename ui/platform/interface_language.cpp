/*
 * Picks one of two texts by a global flag read at each call.
 */
#include "ui/platform/interface_language.h"

namespace lexivane {

bool English = false;

QString InInterfaceLanguage(const char* german, const char* english)
{
    return QString::fromUtf8(English ? english : german);
}

} // namespace lexivane
