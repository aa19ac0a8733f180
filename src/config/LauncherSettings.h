#pragma once

#include <QString>

// config.ini beside the program: the launcher's own settings. Each setting is
// spelled once below, with its section, key and the value a missing key reads as.
struct SettingKey {
    const char16_t* section;
    const char16_t* key;
    const char16_t* fallback = u"";
};

namespace setting {
inline constexpr SettingKey kFileTreeFold{u"Window", u"FileTreeFold", u"假"};
inline constexpr SettingKey kFilePage{u"Window", u"FilePage", u"0"};
inline constexpr SettingKey kAlwaysOnTop{u"Window", u"Top", u"假"};
inline constexpr SettingKey kNoTray{u"Window", u"Minimize", u"假"};
inline constexpr SettingKey kOpenRun{u"Window", u"OpenRun", u"假"};
inline constexpr SettingKey kSubtitle{u"Window", u"Subtitle"};
inline constexpr SettingKey kFirstTime{u"Window", u"Firsttime", u"true"};
inline constexpr SettingKey kCountdownSaveType{u"Task", u"CountdownSaveType", u"0"};
inline constexpr SettingKey kJavaPath{u"Java", u"JavaPath"};
inline constexpr SettingKey kCustomJavaPath{u"Java", u"CustomJavaPath"};
inline constexpr SettingKey kCoreName{u"Core", u"CoreName", u"start.jar"};
inline constexpr SettingKey kCoreParameter{u"Core", u"CoreParameter"};
inline constexpr SettingKey kModeD64{u"Core", u"Moded64", u"假"};
inline constexpr SettingKey kModeDfml{u"Core", u"Modedfml", u"假"};
inline constexpr SettingKey kMaxMemory{u"RAM", u"MAXRAM", u"0"};
inline constexpr SettingKey kMinMemory{u"RAM", u"MINRAM", u"0"};
inline constexpr SettingKey kMemoryUnit{u"RAM", u"ByteType", u"M"};
inline constexpr SettingKey kQuickCommands{u"Custom", u"Command"};
inline constexpr SettingKey kPropertiesFormat{u"Properties", u"Type", u"0"};
inline constexpr SettingKey kCommandEncoding{u"Encode", u"Type", u"0"};
} // namespace setting

// True exactly for "真"; every other text, "true" and "1" included, is false.
bool ParseBool(const QString& value);

QString ConfigPath();
QString ReadSetting(const SettingKey& setting);
bool ReadFlagSetting(const SettingKey& setting);
// False when the value could not be saved (the file keeps what it held).
bool StoreSetting(const SettingKey& setting, const QString& value);
// Whether config.ini is a settings file that can be read, or there is none
// yet. Anything else there (a folder, a file the user may not read, random
// bytes) is never written; the launcher runs on the defaults.
bool SettingsFileUsable();

inline const QString kSettingsFileUnusableMessage =
    QStringLiteral("config.ini 无法读取或不是设置文件,已使用默认设置运行,设置不会保存到该文件");
inline const QString kSettingNotSavedMessage =
    QStringLiteral("设置未能保存到 config.ini,更改仅在本次运行中有效");
