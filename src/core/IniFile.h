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
// The file is read in the form DetectTextForm gives: UTF-8, UTF-8 with only
// its bad bytes replaced (a UTF-8 file with a stray byte or a few), or
// GB18030 (the Windows program's GBK). Random bytes or a binary are no
// settings file: they read as missing and are never written over.
//
// Writing changes only what it must and keeps every other byte of the file:
// an existing key's value is replaced on its own line (the key keeps its
// spelling), a new key goes after the last key line of its section, a new
// section goes at the end of the file. New lines take the file's line ending,
// and changed or new lines its form: GB18030 in a GB18030 file, UTF-8 in any
// other. The file is replaced atomically, and a write that would not change
// what the file reads leaves it untouched.
class IniFile
{
public:
    explicit IniFile(QString path);

    // What the path holds: no file yet, a settings file, or something that
    // cannot be read as one (a folder, a file the user may not read, random
    // bytes). Only the first two are ever written.
    enum class Status { Missing, Readable, Unreadable };
    Status status() const;

    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = QString()) const;

    // False when nothing was written: a value with a line break (it would
    // split the line), a section or key name that could not be read back, an
    // existing file that could not be read or is no settings file (saving
    // would lose what it holds), or a failed save (the old file then stays as
    // it was). True also when the file already held the value and was left
    // untouched.
    bool write(const QString& section, const QString& key, const QString& value);

private:
    QString path_;
};
