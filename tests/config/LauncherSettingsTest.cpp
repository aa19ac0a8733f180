// The launcher's settings as declared: what each reads as in a file without
// it, the text each value is written as, and what a text the setting does not
// know reads as.
#include "config/LauncherSettings.h"

#include "core/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

template <typename T> struct Expected {
    T byDefault;
    QString defaultText;  // how the default is written
    T other;              // a value that is not the default
    QString otherText;    // how it is written
    // A stored text the setting reads as `strangeReads`.
    std::optional<QString> strange = std::nullopt;
    T strangeReads = {};
};

class LauncherSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        testing::setProgramFolder(dir_.path());
    }
    void TearDown() override { testing::setProgramFolder({}); }

    void writeFile(const QByteArray& bytes)
    {
        QFile file(ConfigPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray fileBytes() const
    {
        QFile file(ConfigPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    static QByteArray fileWith(const char16_t* section, const char16_t* key, const QString& value)
    {
        return (u"["_s + QString::fromUtf16(section) + u"]\r\n"_s + QString::fromUtf16(key) + u"="_s + value
                + u"\r\n"_s)
            .toUtf8();
    }

    template <typename T> void check(const Setting<T>& setting, const Expected<T>& e)
    {
        const QString name = QString::fromUtf16(setting.section) + u"/"_s + QString::fromUtf16(setting.key);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(seen_.contains(name.toLower())) << "declared twice";
        seen_.insert(name.toLower());

        // No file, then an empty one: the default, and nothing is written.
        QFile::remove(ConfigPath());
        EXPECT_TRUE(ReadSetting(setting) == e.byDefault);
        EXPECT_FALSE(QFileInfo::exists(ConfigPath()));
        writeFile({});
        EXPECT_TRUE(ReadSetting(setting) == e.byDefault);
        EXPECT_EQ(fileBytes(), QByteArray());

        // Each value is written as its text and reads back as itself.
        QFile::remove(ConfigPath());
        ASSERT_TRUE(StoreSetting(setting, e.other));
        EXPECT_EQ(fileBytes(), fileWith(setting.section, setting.key, e.otherText));
        EXPECT_TRUE(ReadSetting(setting) == e.other);
        ASSERT_TRUE(StoreSetting(setting, e.byDefault));
        EXPECT_EQ(fileBytes(), fileWith(setting.section, setting.key, e.defaultText));
        EXPECT_TRUE(ReadSetting(setting) == e.byDefault);

        if (e.strange) {
            writeFile(fileWith(setting.section, setting.key, *e.strange));
            EXPECT_TRUE(ReadSetting(setting) == e.strangeReads) << "stored as " << e.strange->toStdString();
        }
    }

    QTemporaryDir dir_;
    QSet<QString> seen_;
};

TEST_F(LauncherSettingsTest, EachSettingReadsItsDefaultWritesItsTextAndReadsBack)
{
    using namespace setting;
    // Flags are true exactly for "真": the other spellings a user might try
    // read as false.
    check(kFileTreeFold, {false, u"假"_s, true, u"真"_s, u"true"_s, false});
    check(kAlwaysOnTop, {false, u"假"_s, true, u"真"_s, u"1"_s, false});
    check(kNoTray, {false, u"假"_s, true, u"真"_s, u"TRUE"_s, false});
    check(kOpenRun, {false, u"假"_s, true, u"真"_s, u"是"_s, false});
    check(kModeD64, {false, u"假"_s, true, u"真"_s, u""_s, false});
    check(kModeDfml, {false, u"假"_s, true, u"真"_s, u"真真"_s, false});
    // The first-run flag is false exactly for "false".
    check(kFirstTime, {true, u"true"_s, false, u"false"_s, u"FALSE"_s, true});

    check(kFilePage, {0, u"0"_s, 2, u"2"_s, u"two"_s, 0});
    check(kCountdownSaveType, {CountdownSaveType::KeepPaused, u"0"_s, CountdownSaveType::ResetAll, u"2"_s, u"01"_s,
                               CountdownSaveType::KeepPaused});
    check(kPropertiesFormat,
          {PropertiesFormat::English, u"0"_s, PropertiesFormat::Numeric, u"1"_s, u"2"_s, PropertiesFormat::English});
    check(kCommandEncoding,
          {CommandEncoding::Utf8, u"0"_s, CommandEncoding::Gbk, u"1"_s, u"+1"_s, CommandEncoding::Utf8});

    // Texts are kept as they are, whatever they hold.
    check(kSubtitle, {u""_s, u""_s, u"我的服务器"_s, u"我的服务器"_s});
    check(kJavaPath, {u""_s, u""_s, u"/usr/lib/jvm/java-17/bin/java"_s, u"/usr/lib/jvm/java-17/bin/java"_s});
    check(kCustomJavaPath, {u""_s, u""_s, u"/opt/jdk 21/bin/java"_s, u"/opt/jdk 21/bin/java"_s});
    check(kCoreName, {u"start.jar"_s, u"start.jar"_s, u"paper-1.20.jar"_s, u"paper-1.20.jar"_s});
    check(kCoreParameter, {u""_s, u""_s, u"-Dfile.encoding=UTF-8"_s, u"-Dfile.encoding=UTF-8"_s});
    check(kMaxMemory, {u"0"_s, u"0"_s, u"4096"_s, u"4096"_s, u"2G"_s, u"2G"_s});
    check(kMinMemory, {u"0"_s, u"0"_s, u"1024"_s, u"1024"_s});
    check(kMemoryUnit, {u"M"_s, u"M"_s, u"G"_s, u"G"_s, u"g"_s, u"g"_s});
    check(kQuickCommands, {u""_s, u""_s, u"say hi;list"_s, u"say hi;list"_s});
}

} // namespace
