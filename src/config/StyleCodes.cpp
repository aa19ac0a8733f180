/*
 * Looks up the selected prefix by item number through one range-checked helper, whose null result
 * each function turns into its own fallback.
 */
#include "config/StyleCodes.h"

namespace {
const StylePrefix* prefixAt(int item)
{
    if (item < 0 || item >= int(kStylePrefixes.size()))
        return nullptr;
    // Points into the constant table, so it stays valid and is not the caller's to free.
    return &kStylePrefixes[item];
}
} // namespace

QString StyleCodeText(int prefixItem, QChar code)
{
    const StylePrefix* prefix = prefixAt(prefixItem);
    return (prefix ? prefix->text.toString() : QString()) + code;
}

std::optional<QString> StylePrefixText(int prefixItem)
{
    if (const StylePrefix* prefix = prefixAt(prefixItem))
        return prefix->text.toString();
    return std::nullopt;
}

std::optional<QString> StylePrefixCaption(int prefixItem)
{
    if (const StylePrefix* prefix = prefixAt(prefixItem))
        return prefix->caption.toString();
    return std::nullopt;
}
