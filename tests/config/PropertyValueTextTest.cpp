// A server.properties value between the server's reader, the file and the
// edit box: what is written reads back, through java.util.Properties itself,
// as the value, and what a box shows stands for the value again.
#include "config/PropertyValueText.h"

#include "runtime/QtPrinters.h"
#include "support/JavaProperties.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Values as the server holds them, each hard for some reader: every escape
// letter after a backslash, backslashes at the end and before "u" or "n",
// blanks where the reader skips them, control characters, the characters
// that end a key or start a comment, text outside ASCII.
const QList<QString>& hardValues()
{
    static const QList<QString> values{
        u""_s,
        u"world\\"_s,
        u"a\\\\b"_s,
        u"C:\\path\\"_s,
        u"C:\\temp\\new\\root\\file\\u00zz\\"_s,
        u"\\u00A7aHello"_s,
        u"\\nno break"_s,
        u"§a主世界 😀"_s,
        u"a=b:c #x !y"_s,
        u"#x"_s,
        u"!x"_s,
        u":"_s,
        u"="_s,
        u"   three leading spaces"_s,
        u"\ttab first\ttab inside"_s,
        u"\fform feed"_s,
        u"line one\nline two\r\nend\r"_s,
        u"trailing blanks  "_s,
        QString(QChar(u'\x01')) + u"\x7F"_s,
        u"\\"_s,
        u"\\\\\\"_s,
    };
    return values;
}

TEST(PropertyValueText, WrittenValuesReadBackThroughTheServersReader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each value between two plain lines: a value that swallowed the next
    // line, or ended early, shows in the lines around it.
    QByteArray file = "#values\r\n";
    for (qsizetype i = 0; i < hardValues().size(); ++i)
        file += "value" + QByteArray::number(i) + '=' + PropertyValueToFile(hardValues()[i]) + "\r\nafter"
            + QByteArray::number(i) + "=x\r\n";
    const QString path = dir.filePath(u"server.properties"_s);
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file), file.size());
    }
    const JavaProperties read = ReadWithJava(path);
    ASSERT_TRUE(read.read) << read.error.toStdString();
    EXPECT_EQ(read.values.size(), 2 * hardValues().size());
    for (qsizetype i = 0; i < hardValues().size(); ++i) {
        SCOPED_TRACE(hardValues()[i].toStdString());
        EXPECT_EQ(read.values.value(u"value"_s + QString::number(i), u"<missing>"_s), hardValues()[i]);
        EXPECT_EQ(read.values.value(u"after"_s + QString::number(i), u"<missing>"_s), u"x"_s);
    }
}

TEST(PropertyValueText, StoredFormIsAsciiAndOneLine)
{
    for (const QString& value : hardValues()) {
        SCOPED_TRACE(value.toStdString());
        const QByteArray stored = PropertyValueToFile(value);
        for (const char c : stored)
            EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << int(c);
        EXPECT_EQ(PropertyValueFromFile(QString::fromLatin1(stored)), value);
    }
}

TEST(PropertyValueText, WhatABoxShowsStandsForTheValue)
{
    for (const QString& value : hardValues()) {
        SCOPED_TRACE(value.toStdString());
        const QString shown = TypedFromPropertyValue(value);
        EXPECT_FALSE(shown.contains(u'\r') || shown.contains(u'\n'));
        EXPECT_EQ(PropertyValueFromTyped(shown), value);
    }
}

struct StoredCase {
    const char* name;
    QString stored;
    QString value;
    bool serverReadsTheSame; // else the server reads it otherwise or not at all
};

// Text found in files: what the server's own writer escapes, and text it
// reads otherwise (its leading blanks skipped, the next line joined) or not
// at all (a broken \u escape fails the whole file), which is taken as it
// stands so that the editor shows it and a change writes what is shown.
const StoredCase kStoredCases[] = {
    {"EscapesOfTheServersWriter", u"minecraft\\:normal \\= \\# \\! \\\\"_s, u"minecraft:normal = # ! \\"_s, true},
    {"LeadingBlankEscape", u"\\ x"_s, u" x"_s, true},
    {"LetterEscapes", u"a\\tb\\nc\\rd\\fe"_s, u"a\tb\nc\rd\fe"_s, true},
    {"AnyOtherLetterIsItself", u"C:\\path"_s, u"C:path"_s, true},
    {"UnicodeEscapes", u"\\u4e2d\\u6587\\uD83D\\uDE00"_s, u"中文😀"_s, true},
    {"BackslashAtTheEnd", u"world\\"_s, u"world\\"_s, false},
    {"BrokenUnicodeEscape", u"a\\u12 b\\uZZZZ"_s, u"a\\u12 b\\uZZZZ"_s, false},
    {"BlanksAreKept", u"  spaced  "_s, u"  spaced  "_s, false},
};

void PrintTo(const StoredCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredValueTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredValueTest, StoredTextReadsAsTheServerReadsIt)
{
    const StoredCase& c = GetParam();
    EXPECT_EQ(PropertyValueFromFile(c.stored), c.value);
    if (!c.serverReadsTheSame)
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"server.properties"_s);
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("key=" + c.stored.toUtf8() + "\r\nnext=x\r\n");
    }
    const JavaProperties read = ReadWithJava(path);
    ASSERT_TRUE(read.read) << read.error.toStdString();
    EXPECT_EQ(read.values.value(u"key"_s), c.value);
    EXPECT_EQ(read.values.value(u"next"_s), u"x"_s);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredValueTest, ::testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
