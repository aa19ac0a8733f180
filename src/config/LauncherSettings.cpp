/*
 * Reads and writes config.ini by section and key, opening the file anew on each call, and matches
 * stored texts to choice values. The typed setting templates in the header are built on these
 * functions.
 */
#include "config/LauncherSettings.h"

#include "core/IniFile.h"
#include "core/ProgramFolder.h"

using namespace Qt::StringLiterals;

QString ConfigPath()
{
    return ProgramFile(u"config.ini"_s);
}

bool SettingsFileUsable()
{
    return IniFile(ConfigPath()).status() != IniFile::Status::Unreadable;
}

QString ReadSettingText(const char16_t* section, const char16_t* key, const QString& defaultText)
{
    return IniFile(ConfigPath()).read(QString::fromUtf16(section), QString::fromUtf16(key), defaultText);
}

bool StoreSettingText(const char16_t* section, const char16_t* key, const QString& text)
{
    return IniFile(ConfigPath()).write(QString::fromUtf16(section), QString::fromUtf16(key), text);
}

int ChoiceFromText(SettingTexts texts, const QString& text, int fallback)
{
    // The position in the list is the value, so reordering a list changes what existing files
    // mean.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (text == QStringView(texts[i]))
            return static_cast<int>(i);
    return fallback;
}

bool ParseBool(const QString& value)
{
    // The flag texts stand in the order false, true, so index 1 means true and the fallback 0
    // makes unknown texts false.
    return ChoiceFromText(kFlagTexts, value, 0) == 1;
}
