#include "tools/message_context.h"

#include "tools/text_form.h"

namespace lexivane {

std::string MessageContext(std::string_view key)
{
    std::string context;
    AppendTextFormField(context, key);
    return context;
}

std::optional<std::string> KeyOfContext(std::string_view context, std::string& key)
{
    if (auto reason = DecodeTextFormField(context, key))
        return "key: " + *reason;
    if (key.size() > TextFormMaxIdentifier)
        return "key longer than 8 bytes (" + std::to_string(key.size()) + ")";
    return std::nullopt;
}

} // namespace lexivane
