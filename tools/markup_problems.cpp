/*
 * Writes a key name as a text form field, together with the units it was read from, if given.
 */
#include "tools/markup_problems.h"

#include "tools/text_form.h"

namespace lexivane {

// With `units` not empty, `start` must not lie past their end, or substr throws.
void AppendKeyName(std::string& out, std::string_view name, std::size_t start, std::u16string_view units)
{
    AppendTextFormField(out, name, units.empty() ? units : units.substr(start, name.size()));
}

} // namespace lexivane
