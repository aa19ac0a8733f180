#pragma once

#include <QString>

// The program's settings file, read and written one key at a time.
//
// Reading: "[section]" header lines and "key=value" lines; sections and keys
// match without regard to case. The key is the text before the first "=",
// the value the text after it, both with blanks (spaces, tabs) trimmed, and
// the value loses one pair of enclosing double or single quotes. Comment lines
// (";" first) and every other line are skipped. When a section or a key appears
// twice, the first one counts. A missing file, section or key gives the default.
// Every read goes to the file again, so another writer's change is never missed.
//
// Writing changes only what it must and keeps every other byte of the file:
// an existing key's value is replaced on its own line (the key keeps its
// spelling), a new key goes after the last key line of its section, a new
// section goes at the end of the file. New lines take the file's line ending.
// The file is UTF-8 afterwards (see write()). The file is replaced atomically,
// and a write that would not change what the file reads leaves it untouched.
class IniFile
{
public:
    explicit IniFile(QString path);

    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = QString()) const;

    // False when nothing was written: a value with a line break (it would
    // split the line), a section or key name that could not be read back, an
    // existing file that could not be read (saving would lose its other lines),
    // or a failed save (the old file then stays as it was). True also when the
    // file already held the value and was left untouched.
    bool write(const QString& section, const QString& key, const QString& value);

private:
    QString m_path;
};
