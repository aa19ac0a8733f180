#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

// A properties file as the server reads it: the properties reader fixture
// loads it with java.util.Properties on the real `java`.
struct JavaProperties {
    bool read = false; // java ran and read the file
    QString error;     // else what java said
    QMap<QString, QString> values;
};

inline JavaProperties ReadWithJava(const QString& path)
{
    JavaProperties result;
    QProcess java;
    java.start(QStringLiteral("java"), {QStringLiteral("-jar"), QStringLiteral(PROPERTIES_READER_JAR), path});
    if (!java.waitForFinished(60000) || java.exitStatus() != QProcess::NormalExit || java.exitCode() != 0) {
        java.kill();
        java.waitForFinished();
        result.error = QString::fromUtf8(java.readAllStandardError()) + java.errorString();
        return result;
    }
    // Each line is key=value with every backslash, "=" and character outside
    // printable ASCII as \uXXXX.
    const auto decode = [](const QString& printed) {
        QString text;
        for (qsizetype i = 0; i < printed.size(); ++i) {
            if (printed[i] == u'\\' && i + 5 < printed.size() && printed[i + 1] == u'u') {
                text += QChar(char16_t(printed.mid(i + 2, 4).toUShort(nullptr, 16)));
                i += 5;
            } else {
                text += printed[i];
            }
        }
        return text;
    };
    const QStringList lines = QString::fromLatin1(java.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        result.values.insert(decode(line.left(equals)), decode(line.mid(equals + 1)));
    }
    result.read = true;
    return result;
}
