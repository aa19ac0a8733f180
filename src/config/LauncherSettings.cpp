#include "config/LauncherSettings.h"

#include "core/IniFile.h"
#include "core/ProgramFolder.h"

using namespace Qt::StringLiterals;

namespace {
QString text(const char16_t* utf16)
{
    return QString::fromUtf16(utf16);
}
} // namespace

bool ParseBool(const QString& value)
{
    return value == u"真"_s;
}

QString ConfigPath()
{
    return ProgramFile(u"config.ini"_s);
}

QString ReadSetting(const SettingKey& setting)
{
    return IniFile(ConfigPath()).read(text(setting.section), text(setting.key), text(setting.fallback));
}

bool ReadFlagSetting(const SettingKey& setting)
{
    return ParseBool(ReadSetting(setting));
}

bool StoreSetting(const SettingKey& setting, const QString& value)
{
    return IniFile(ConfigPath()).write(text(setting.section), text(setting.key), value);
}

bool SettingsFileUsable()
{
    return IniFile(ConfigPath()).status() != IniFile::Status::Unreadable;
}
