/*
 * Checks the string helpers for file names: taking the extension, taking the last path element,
 * and joining a relative name to a folder without leaving it. The first and last tests run tables
 * of input and expected output and print the input that fails. No test creates a file, so the
 * paths need not exist.
 */
#include "files/FileNames.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FileNames, ExtensionIsTheLastDotOfTheLastElement)
{
    // The extension keeps its dot and its letter case. A space after the last dot means no
    // extension ("file.my doc"), while one before it does no harm ("my mod.jar").
    const std::pair<QString, QString> cases[] = {
        {u"paper.jar"_s, u".jar"_s},
        {u"backup.tar.gz"_s, u".gz"_s},
        {u"Server.JAR"_s, u".JAR"_s},
        {u"LICENSE"_s, u""_s},
        {u"1.20"_s, u".20"_s},
        {u".bashrc"_s, u".bashrc"_s},
        {u"name."_s, u"."_s},
        {u"my mod.jar"_s, u".jar"_s},
        {u"file.my doc"_s, u""_s},
        {u"world.old/region"_s, u""_s},
        {u"sub/x.jar.ban"_s, u".ban"_s},
        {u""_s, u""_s},
    };
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(GetFileExtension(name), extension) << name.toStdString();
}

TEST(FileNames, FileNameFromPath)
{
    EXPECT_EQ(GetFileNameFromPath(u"/home/u/ViaVersion-5.0.jar"_s, false), u"ViaVersion-5.0"_s);
    EXPECT_EQ(GetFileNameFromPath(u"/home/u/ViaVersion-5.0.jar"_s, true), u"ViaVersion-5.0.jar"_s);
    EXPECT_EQ(GetFileNameFromPath(u"x.jar"_s, false), u"x"_s);
    EXPECT_EQ(GetFileNameFromPath(u"/home/u/"_s, true), u""_s);
    EXPECT_EQ(GetFileNameFromPath(u"/a.b/LICENSE"_s, false), u"LICENSE"_s);
}

TEST(FileNames, PathsStayInsideTheirFolder)
{
    const QString folder = u"/srv/server/plugins/"_s;
    // An empty result means refused. The ".." steps are resolved first: "sub/../a.jar" ends inside
    // the folder, "sub/../../a.jar" one level above it.
    const std::pair<QString, QString> cases[] = {
        {u"a.jar"_s, u"/srv/server/plugins/a.jar"_s},
        {u"sub/x.jar"_s, u"/srv/server/plugins/sub/x.jar"_s},
        {u"sub/../a.jar"_s, u"/srv/server/plugins/a.jar"_s},
        {u""_s, u""_s},
        {u"."_s, u""_s},
        {u".."_s, u""_s},
        {u"../mods/a.jar"_s, u""_s},
        {u"sub/../../a.jar"_s, u""_s},
        {u"/etc/passwd"_s, u""_s},
    };
    for (const auto& [relative, path] : cases)
        EXPECT_EQ(PathInsideFolder(folder, relative), path) << relative.toStdString();
    EXPECT_EQ(PathInsideFolder(u"/srv/server"_s, u"eula.txt"_s), u"/srv/server/eula.txt"_s);
}

} // namespace
