#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Listing the files of a folder and the texts shown for them. Nothing here opens
// a file: names come from the directory, times and sizes from stat.

// Appends the files of folder whose names match pattern to result and returns
// the number of elements of result afterwards. Without recursion result is
// emptied first; with it, what result holds is kept and, after the files of
// folder, every subfolder is walked in turn (depth first; the pattern filters
// files only). Every entry that is not a folder counts as a file, hidden ones
// included. Links to folders are neither listed nor entered. Within a folder
// names come in name order (NaturalLess); sorted sorts the whole result with
// SortTextArray instead.
//   pattern: "*" and "*.*" match every name; otherwise "*" and "?" are
//   wildcards and case is ignored.
//   withPath: elements are folder + "/" + name (folder without a trailing "/"
//   gets one); otherwise bare names (with recursion: names in subfolders too).
int EnumerateFiles(const QString& folder, const QString& pattern, QStringList& result,
                   bool withPath = false, bool sorted = false, bool recursive = false);

// Sorts in place in ascending byte order of the texts' GBK form, so Chinese
// names come in the order of that code page and upper-case letters before
// lower-case ones. Without caseSensitive, a-z count as A-Z; texts that differ
// only in that case keep their order. descending reverses the result.
void SortTextArray(QStringList& array, bool descending = false, bool caseSensitive = true);
void ReverseTextArray(QStringList& array);

// A local time as "yyyy-MM-dd HH:mm:ss".
QString FileTimeText(const QDateTime& time);

// Fills the time texts of a file or folder that are asked for; false, leaving
// them unchanged, when the path does not exist. creation is the birth time
// where the file system keeps one and the last-write time where it does not.
// A last-access time of exactly midnight is given as its date and one space.
bool FormatFileTime(const QString& path, QString* creation, QString* lastWrite = nullptr,
                    QString* lastAccess = nullptr);

struct TextReplacement {
    QString find;
    QString replacement;
};

// Applies each pair in turn to text, from character position start (1-based;
// 0 counts as 1) on, at most count times per pair (every occurrence when count
// is negative). Case is ignored unless caseSensitive. An empty find changes
// nothing. text is changed in place and also returned.
QString ReplaceTexts(QString& text, const QList<TextReplacement>& pairs, int count = -1, int start = 1,
                     bool caseSensitive = false);
