#pragma once

#include <QByteArray>
#include <QString>

// How one server.properties value is stored, read and shown for editing.
//
// The server reads the file with java.util.Properties: a backslash starts an
// escape ("\\" one backslash, "\t", "\n", "\r", "\f", "\uXXXX", and any other
// character for itself), a backslash ending a line joins the next line to the
// value, and leading blanks are skipped. So a value is never written as it
// stands, but in the form that reads back as exactly that value.
//
// A value is held here as the server reads it. The editor shows it as typed
// text in which two escapes keep the meaning a user gives them on purpose:
// "\uXXXX" (four hex digits) is that character, as the style-code tool's
// "\u00A7" is the section sign, and "\n" is a line break (a MOTD's second
// line). Every other backslash is a backslash. Line breaks typed or pasted into
// a box are dropped, as an edit box holds one line.

// The value the stored text (the bytes after "key=" on its line, as text)
// reads as. Text the server could not read is taken as it stands: a backslash
// at the end, or one before a "u" without four hex digits, is a backslash.
// Blanks are kept where they are, so the editor shows the file's own text.
QString PropertyValueFromFile(const QString& stored);

// The stored form of a value: ASCII, with every backslash doubled, line breaks,
// tabs and form feeds as their escapes, a leading blank escaped, and every
// other character outside printable ASCII as \uXXXX. It reads back as the
// value, whatever follows it in the file.
QByteArray PropertyValueToFile(const QString& value);

// The value an edit box's text stands for.
QString PropertyValueFromTyped(const QString& typed);

// The text that shows a value in an edit box; PropertyValueFromTyped gives the
// value back. A line break shows as "\n", a carriage return as "\u000D", and a
// backslash that would read as the start of an escape as "\u005C".
QString TypedFromPropertyValue(const QString& value);
