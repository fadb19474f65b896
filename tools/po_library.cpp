/*
 * Loads the gettext library at run time and hands out its functions as a table of pointers. The
 * first call of Po() opens the library and looks up each function by its exported name; later
 * calls return the same table. A missing library or function ends in a std::runtime_error that
 * carries the loader's reason.
 */
#include "tools/po_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

// A function's name as the library exports it: after the header's macros (po_file_read is
// po_file_read_v3).
#define LEXIVANE_PO_SYMBOL(function) LEXIVANE_PO_SPELLED(function)
// # does not expand its argument, so the step through LEXIVANE_PO_SYMBOL is needed; without it the
// name looked up would be po_file_read and not po_file_read_v3.
#define LEXIVANE_PO_SPELLED(function) #function
// Expects locals called `handle` and `library` where it is used.
#define LEXIVANE_PO_BIND(function) Bind(handle, library.function, LEXIVANE_PO_SYMBOL(function))

namespace lexivane {

namespace {

constexpr const char* LibraryName = "libgettextpo.so.0";

std::string LoadError(const std::string& what)
{
    // dlerror clears the message it returns, so it is asked once and the result kept.
    const char* reason = ::dlerror();
    return "the gettext library " + std::string(LibraryName) + " " + what
           + (reason != nullptr ? ": " + std::string(reason) : std::string());
}

template <typename Function>
void Bind(void* handle, Function& function, const char* name)
{
    // The type comes from the table's member; dlsym checks only the name, so the member's
    // signature must match the library's.
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (function == nullptr)
        throw std::runtime_error(LoadError("lacks " + std::string(name)));
}

PoLibrary Load()
{
    // Kept open for the rest of the process: the functions are used until it ends.
    void* handle = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw std::runtime_error(LoadError("cannot be loaded"));
    PoLibrary library;
    LEXIVANE_PO_BIND(po_file_create);
    LEXIVANE_PO_BIND(po_file_read);
    LEXIVANE_PO_BIND(po_file_write);
    LEXIVANE_PO_BIND(po_file_free);
    LEXIVANE_PO_BIND(po_file_domain_header);
    LEXIVANE_PO_BIND(po_header_field);
    LEXIVANE_PO_BIND(po_message_iterator);
    LEXIVANE_PO_BIND(po_message_iterator_free);
    LEXIVANE_PO_BIND(po_next_message);
    LEXIVANE_PO_BIND(po_message_insert);
    LEXIVANE_PO_BIND(po_message_create);
    LEXIVANE_PO_BIND(po_message_msgctxt);
    LEXIVANE_PO_BIND(po_message_set_msgctxt);
    LEXIVANE_PO_BIND(po_message_msgid);
    LEXIVANE_PO_BIND(po_message_set_msgid);
    LEXIVANE_PO_BIND(po_message_msgstr);
    LEXIVANE_PO_BIND(po_message_set_msgstr);
    LEXIVANE_PO_BIND(po_message_is_obsolete);
    LEXIVANE_PO_BIND(po_message_is_fuzzy);
    LEXIVANE_PO_BIND(po_message_set_fuzzy);
    return library;
}

} // namespace

const PoLibrary& Po()
{
    // Initialized once even with several threads. If Load throws, the table stays uninitialized
    // and the next call tries again.
    static const PoLibrary library = Load();
    return library;
}

} // namespace lexivane
