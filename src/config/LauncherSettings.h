#pragma once

#include "config/PropertyMappings.h"
#include "runtime/TaskStore.h"

#include <QString>

#include <span>
#include <type_traits>

// config.ini beside the program: the launcher's own settings. Each setting is
// declared once below, with its section, its key and the value it reads as
// when the key is missing; every read and write goes through that declaration.
//
// A setting holds one of:
// - a text (QString), kept as it is;
// - a number (int): a key that is not a number reads as the default;
// - one of a few values (bool or an enum): each value has its own text in the
//   file, listed in the order of the values from 0 (false, then true). A text
//   that is none of them reads as the default.

// The text each value of a choice setting is written as.
using SettingTexts = std::span<const char16_t* const>;

// "假" / "真": the launcher's own flags, as the Windows program wrote them.
inline constexpr const char16_t* kFlagTexts[] = {u"假", u"真"};
// "false" / "true": the first-run flag only.
inline constexpr const char16_t* kWordFlagTexts[] = {u"false", u"true"};

// What commands to the server are sent as (section Encode, key Type).
enum class CommandEncoding { Utf8 = 0, Gbk = 1 };

namespace setting_detail {
// A default text is kept as a literal, so a setting can be a constant.
template <typename T> struct DefaultOf {
    using type = T;
};
template <> struct DefaultOf<QString> {
    using type = const char16_t*;
};
template <typename T> constexpr SettingTexts defaultTexts()
{
    if constexpr (std::is_same_v<T, bool>)
        return kFlagTexts;
    else
        return {};
}
} // namespace setting_detail

template <typename T> struct Setting {
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, bool>
                      || std::is_enum_v<T>,
                  "a setting is a text, a number, a flag or an enum");
    const char16_t* section;
    const char16_t* key;
    typename setting_detail::DefaultOf<T>::type fallback;
    // Choice settings only: the text of each value.
    SettingTexts texts = setting_detail::defaultTexts<T>();
};

namespace setting {
inline constexpr const char16_t* kCountdownSaveTypeTexts[] = {u"0", u"1", u"2"};
inline constexpr const char16_t* kZeroOneTexts[] = {u"0", u"1"};

inline constexpr Setting<bool> kFileTreeFold{u"Window", u"FileTreeFold", false};
inline constexpr Setting<int> kFilePage{u"Window", u"FilePage", 0};
inline constexpr Setting<bool> kAlwaysOnTop{u"Window", u"Top", false};
inline constexpr Setting<bool> kNoTray{u"Window", u"Minimize", false};
inline constexpr Setting<bool> kOpenRun{u"Window", u"OpenRun", false};
inline constexpr Setting<QString> kSubtitle{u"Window", u"Subtitle", u""};
// Whether the first-run message is still to be shown.
inline constexpr Setting<bool> kFirstTime{u"Window", u"Firsttime", true, kWordFlagTexts};
inline constexpr Setting<CountdownSaveType> kCountdownSaveType{u"Task", u"CountdownSaveType",
                                                               CountdownSaveType::KeepPaused, kCountdownSaveTypeTexts};
// The entry chosen in the Java list; empty for the first (default) entry.
inline constexpr Setting<QString> kJavaPath{u"Java", u"JavaPath", u""};
inline constexpr Setting<QString> kCustomJavaPath{u"Java", u"CustomJavaPath", u""};
inline constexpr Setting<QString> kCoreName{u"Core", u"CoreName", u"start.jar"};
inline constexpr Setting<QString> kCoreParameter{u"Core", u"CoreParameter", u""};
inline constexpr Setting<bool> kModeD64{u"Core", u"Moded64", false};
inline constexpr Setting<bool> kModeDfml{u"Core", u"Modedfml", false};
// The memory boxes' texts, as typed.
inline constexpr Setting<QString> kMaxMemory{u"RAM", u"MAXRAM", u"0"};
inline constexpr Setting<QString> kMinMemory{u"RAM", u"MINRAM", u"0"};
// The memory unit list's text; exactly "G" selects G.
inline constexpr Setting<QString> kMemoryUnit{u"RAM", u"ByteType", u"M"};
// The quick commands, separated by ";".
inline constexpr Setting<QString> kQuickCommands{u"Custom", u"Command", u""};
inline constexpr Setting<PropertiesFormat> kPropertiesFormat{u"Properties", u"Type", PropertiesFormat::English,
                                                             kZeroOneTexts};
inline constexpr Setting<CommandEncoding> kCommandEncoding{u"Encode", u"Type", CommandEncoding::Utf8, kZeroOneTexts};
} // namespace setting

QString ConfigPath();
// Whether config.ini is a settings file that can be read, or there is none
// yet. Anything else there (a folder, a file the user may not read, random
// bytes) is never written; the launcher runs on the defaults.
bool SettingsFileUsable();

// The stored text of a key, or defaultText when it is missing.
QString ReadSettingText(const char16_t* section, const char16_t* key, const QString& defaultText);
// False when the text could not be saved (the file keeps what it held).
bool StoreSettingText(const char16_t* section, const char16_t* key, const QString& text);
// The value whose text is `text`, or `fallback` when it is none of them.
int ChoiceFromText(SettingTexts texts, const QString& text, int fallback);

// True exactly for "真"; every other text, "true" and "1" included, is false.
bool ParseBool(const QString& value);

template <typename T> T DefaultValue(const Setting<T>& setting)
{
    if constexpr (std::is_same_v<T, QString>)
        return QString::fromUtf16(setting.fallback);
    else
        return setting.fallback;
}

template <typename T> QString SettingText(const Setting<T>& setting, const std::type_identity_t<T>& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return value;
    else if constexpr (std::is_same_v<T, int>)
        return QString::number(value);
    else
        return QString::fromUtf16(setting.texts[static_cast<std::size_t>(value)]);
}

template <typename T> T SettingFromText(const Setting<T>& setting, const QString& text)
{
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, int>) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? value : setting.fallback;
    } else {
        return static_cast<T>(ChoiceFromText(setting.texts, text, static_cast<int>(setting.fallback)));
    }
}

// Every read goes to the file again, so another writer's change is never missed.
template <typename T> T ReadSetting(const Setting<T>& setting)
{
    const QString defaultText = SettingText(setting, DefaultValue(setting));
    return SettingFromText(setting, ReadSettingText(setting.section, setting.key, defaultText));
}

// False when the value could not be saved (the file keeps what it held).
template <typename T> bool StoreSetting(const Setting<T>& setting, const std::type_identity_t<T>& value)
{
    return StoreSettingText(setting.section, setting.key, SettingText(setting, value));
}

inline const QString kSettingsFileUnusableMessage =
    QStringLiteral("config.ini 无法读取或不是设置文件,已使用默认设置运行,设置不会保存到该文件");
inline const QString kSettingNotSavedMessage =
    QStringLiteral("设置未能保存到 config.ini,更改仅在本次运行中有效");
