#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>

// A server folder with helpers to put files, links and FIFOs into it, and a
// second temporary folder for files from elsewhere; ServerFolderFixture keeps
// it in a temporary folder of its own. `standard()` builds the folder most
// tests share:
//
//   server/
//     1.20/level.dat           a folder whose name has a dot
//     backup.tar.gz  bukkit.yml  config.json  LICENSE  logs.zip  Paper.JAR  paper.jar
//     console.fifo             a FIFO (opening it would block)
//     loop -> .                a link back to the server folder
//     mods/pack.zip  mods/top.jar
//     mods/sub/x.jar  mods/sub/y.jar.ban  mods/sub/again -> ..
//     plugins/a.jar  plugins/b.jar.ban  plugins/readme.txt  plugins/C.JAR.BAN
//     plugins/loop -> ..       a link loop among the plugins
//     plugins/sub/x.jar        not a plugin: plugins are not looked for in subfolders
//     world/region/r.0.0.mca
class ServerFolderLayout {
public:
    // Makes root + "/server/" the server folder.
    void makeServerFolder(const QString& root)
    {
        ASSERT_TRUE(outside.isValid());
        server = root + QStringLiteral("/server/");
        ASSERT_TRUE(QDir().mkpath(server));
    }

    QString path(const QString& relative) const { return server + relative; }

    static void writeFileAt(const QString& file, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray readFileAt(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& relative, const QByteArray& bytes = "x") { writeFileAt(path(relative), bytes); }
    // A file outside the server folder, as a file dialog would choose it.
    QString outsideFile(const QString& name, const QByteArray& bytes = "x")
    {
        const QString file = outside.filePath(name);
        writeFileAt(file, bytes);
        return file;
    }
    void folder(const QString& relative) { ASSERT_TRUE(QDir().mkpath(path(relative))); }
    void link(const QString& relative, const QString& target)
    {
        ASSERT_TRUE(QFile::link(target, path(relative)));
    }
    void fifo(const QString& relative)
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(relative)).constData(), 0600), 0);
    }
    QByteArray read(const QString& relative) const { return readFileAt(path(relative)); }
    bool exists(const QString& relative) const
    {
        const QFileInfo info(path(relative));
        return info.exists() || info.isSymLink();
    }

    void standard()
    {
        write(QStringLiteral("1.20/level.dat"));
        for (const char* name : {"backup.tar.gz", "bukkit.yml", "config.json", "LICENSE", "logs.zip",
                                 "Paper.JAR", "paper.jar"})
            write(QString::fromLatin1(name));
        fifo(QStringLiteral("console.fifo"));
        link(QStringLiteral("loop"), QStringLiteral("."));
        write(QStringLiteral("mods/pack.zip"));
        write(QStringLiteral("mods/top.jar"), QByteArray(1331, 'm'));
        write(QStringLiteral("mods/sub/x.jar"));
        write(QStringLiteral("mods/sub/y.jar.ban"));
        link(QStringLiteral("mods/sub/again"), QStringLiteral(".."));
        write(QStringLiteral("plugins/a.jar"), QByteArray(532, 'a'));
        write(QStringLiteral("plugins/b.jar.ban"), QByteArray(23450, 'b'));
        write(QStringLiteral("plugins/readme.txt"), QByteArray());
        write(QStringLiteral("plugins/C.JAR.BAN"));
        link(QStringLiteral("plugins/loop"), QStringLiteral(".."));
        write(QStringLiteral("plugins/sub/x.jar"));
        write(QStringLiteral("world/region/r.0.0.mca"));
    }

    QTemporaryDir outside;
    QString server;  // with a trailing "/"
};

class ServerFolderFixture : public ::testing::Test, public ServerFolderLayout {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        makeServerFolder(temp.path());
    }

    QTemporaryDir temp;
};
