/*
 * Gathers the entries whose text would change on import and reports them in a single warning: note
 * keeps the first one and counts them all, so warn belongs after the last note.
 */
#include "tools/lost_bytes.h"

#include "lang/char_map.h"
#include "lang/message_text.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

void LostBytes::note(std::string_view id, std::string_view fileText)
{
    const std::size_t at = FirstNotComingBack(fileText);
    if (at == std::string_view::npos)
        return;
    if (!first_)
        first_ = First{std::string(id), fileText[at]};
    // Counts entries, not bytes: a text with several such bytes adds one.
    ++entries_;
}

void LostBytes::warn(const std::string& file, std::size_t entries) const
{
    // first_ is empty exactly as long as entries_ is 0.
    if (!first_)
        return;
    std::string message = "warning: entry \"";
    AppendTextFormField(message, first_->id);
    message += "\" holds file byte ";
    // char may be signed, and a byte such as 0x9A would then be negative without the cast.
    AppendByteEscape(message, static_cast<unsigned char>(first_->byte));
    message += ", which the character map does not bring back on import (" + std::to_string(entries_) + " of "
               + std::to_string(entries) + " entries); --raw gives an exact copy";
    ReportError(file, message);
}

} // namespace lexivane
