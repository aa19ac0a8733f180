/*
 * Builds the user's message for a failed start, looking at the file system afterwards because
 * QProcess gives the same FailedToStart for many causes. The folder is checked first, then the
 * program.
 */
#include "runtime/StartFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
QString notStartedReason(const QString& program)
{
    // Without a slash the name is searched for in PATH; a file of that name in the current folder
    // does not count.
    if (!program.contains(u'/')) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return u"在 PATH 中找不到该程序"_s;
        return u"该文件不是可以运行的程序"_s;
    }
    const QFileInfo file(program);
    if (!file.exists())
        return u"该文件不存在"_s;
    // A folder passes this test and gets the last message, that it is no program.
    if (file.isFile() && !file.isExecutable())
        return u"没有运行该程序的权限"_s;
    return u"该文件不是可以运行的程序"_s;
}
} // namespace

QString StartFailureReason(QProcess::ProcessError error, const QString& program)
{
    switch (error) {
    case QProcess::FailedToStart: return notStartedReason(program);
    case QProcess::Timedout: return u"启动超时"_s;
    case QProcess::Crashed: return u"程序启动后立即崩溃"_s;
    default: return u"发生未知错误"_s;
    }
}

QString StartFailureText(const QString& program, const QString& reason)
{
    return u"无法启动 Java 程序 \""_s + program + u"\","_s + reason + u",服务器未能开启"_s;
}

QString StartFailureMessage(QProcess::ProcessError error, const QString& program, const QString& workingFolder)
{
    if (error == QProcess::FailedToStart && !QFileInfo(workingFolder).isDir())
        return u"找不到服务端文件夹 \""_s + QDir::toNativeSeparators(QDir::cleanPath(workingFolder))
            + u"\",服务器未能开启"_s;
    return StartFailureText(program, StartFailureReason(error, program));
}
