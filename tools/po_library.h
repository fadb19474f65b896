#pragma once

// The gettext library's PO functions, opened with the first PO file: only the PO commands need
// it, and a library the tool links is loaded, and its symbols bound, at every start.

#include <gettext-po.h>

namespace lexivane {

// Each function under its own name (the header's macros give the versions it declares).
struct PoLibrary {
    decltype(&::po_file_create) po_file_create = nullptr;
    decltype(&::po_file_read) po_file_read = nullptr;
    decltype(&::po_file_write) po_file_write = nullptr;
    decltype(&::po_file_free) po_file_free = nullptr;
    decltype(&::po_file_domain_header) po_file_domain_header = nullptr;
    decltype(&::po_header_field) po_header_field = nullptr;
    decltype(&::po_message_iterator) po_message_iterator = nullptr;
    decltype(&::po_message_iterator_free) po_message_iterator_free = nullptr;
    decltype(&::po_next_message) po_next_message = nullptr;
    decltype(&::po_message_insert) po_message_insert = nullptr;
    decltype(&::po_message_create) po_message_create = nullptr;
    decltype(&::po_message_msgctxt) po_message_msgctxt = nullptr;
    decltype(&::po_message_set_msgctxt) po_message_set_msgctxt = nullptr;
    decltype(&::po_message_msgid) po_message_msgid = nullptr;
    decltype(&::po_message_set_msgid) po_message_set_msgid = nullptr;
    decltype(&::po_message_msgstr) po_message_msgstr = nullptr;
    decltype(&::po_message_set_msgstr) po_message_set_msgstr = nullptr;
    decltype(&::po_message_is_obsolete) po_message_is_obsolete = nullptr;
    decltype(&::po_message_is_fuzzy) po_message_is_fuzzy = nullptr;
    decltype(&::po_message_set_fuzzy) po_message_set_fuzzy = nullptr;
};

// The library, opened on the first call and kept. Throws std::runtime_error saying what could
// not be loaded.
const PoLibrary& Po();

} // namespace lexivane
