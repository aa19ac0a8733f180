#pragma once

#include "desktop/OsInfoObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The sample system under tests/fixtures/sysinfo: a Debian 12 machine.
inline QString SampleSystemRoot()
{
    return QStringLiteral(TEST_FIXTURES_DIR "/sysinfo");
}

// Facts that are not files, fixed so that results do not depend on the machine
// the tests run on.
inline OsInfoSources FixedSources(const QString& root)
{
    OsInfoSources sources;
    sources.root = root;
    sources.userName = QStringLiteral("steve");
    QProcessEnvironment env;
    env.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
    sources.environment = env;
    sources.timeZone = QTimeZone("Asia/Shanghai");
    sources.now = QDateTime(QDate(2024, 3, 15), QTime(8, 30, 5), QTimeZone::utc());
    return sources;
}

// An empty system root in a temporary folder, filled file by file.
class ScratchSystemRoot {
public:
    QString path() const { return dir_.path(); }

    void write(const QString& relative, const QByteArray& text)
    {
        const QString file = QDir(dir_.path()).filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
        out.write(text);
    }

    void remove(const QString& relative) { QFile::remove(QDir(dir_.path()).filePath(relative)); }

private:
    QTemporaryDir dir_;
};
