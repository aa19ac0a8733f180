#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <memory>

// One JSON value, the root, read and changed through member paths.
//
// A path is written relative to the root the way a script would name the
// member: "data.version", "textlist[2].url", "[0].id" (the root is an array),
// and the empty path for the root itself. Indices count from 0. A path may
// also be given already resolved, starting with the root's name "da"
// ("da.data.version"); ResolveJsonPath explains the rule.
//
// Texts are always read as JSON data, never run. Object members keep the
// order in which they were written. Numbers read as text in their shortest
// decimal form ("60", "0.5", "1e+21"), the way a script prints them.
//
// Copying a JsonObject copies its value. CopyJson instead makes a second
// holder of the same document: a change through one is seen through the
// other, until either of them parses a new text (which starts a new document).
//
// An object is used by one thread at a time; there are no locks.
//
// No text is read whose arrays and objects nest deeper than kMaxJsonDepth:
// such a text is refused like one that is not JSON. Real documents are a few
// levels deep, and every value an object holds stays shallow enough for the
// walks over it (reading it as text, writing it, copying it) whatever a reply
// or a file holds.
inline constexpr int kMaxJsonDepth = 512;

class JsonObject {
public:
    using Document = std::shared_ptr<nlohmann::ordered_json>;

    // A new object holds the empty object {} (CreateScriptJson).
    JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject& operator=(const JsonObject& other);

    // A second holder of this object's document.
    JsonObject CopyJson() const;
    // Starts a new document whose root is {}; copies made before keep the old one.
    void CreateScriptJson();

    // Loads a JSON text into a new document. Escapes that JSON does not know
    // but a script would accept (a file written with single backslashes such
    // as "C:\server") are read the script's way, see RepairJsonEscapes. Text
    // that is not JSON, or nests deeper than kMaxJsonDepth, leaves the root
    // null. Answers whether the root is not null. Both forms of the text
    // (expression or not) are read as JSON.
    bool ParseJson(const QString& text, bool asExpression = false);
    // The root becomes {} in the same document.
    bool MakeEmptyJson();
    // Compact JSON text of the root, without spaces.
    QString SerialiseJson() const;

    // Sets the member at a path. Plain mode stores the value as a text, exactly
    // as given. JSON mode reads the value as JSON (an empty value is {}): when
    // the member already holds an object and the value is an object too, the
    // value's members are merged into it (see the merge rule in the source);
    // otherwise the member is replaced. The member's parent must exist.
    // Answers whether the member was set.
    bool SetJsonMember(const QString& path, const QString& value, bool json = false);
    // Sets the member at a path to a JSON value ("60", "true", "[1,2]").
    bool SetJsonMemberExpression(const QString& path, const QString& expression);

    // Completes a caller's path to its resolved form in place and answers
    // whether it names a value that is not null. A path that begins with the
    // letters "da" and already names such a value stays as it is; otherwise the
    // empty path becomes "da", "[0].id" becomes "da[0].id" and "data.version"
    // becomes "da.data.version".
    bool ResolveJsonPath(QString& path) const;
    // Whether the path names a value that is not null.
    bool JsonMemberExists(const QString& path) const;

    // 0 nothing or null, 1 boolean, 2 number, 4 object, 5 array, 6 string
    // (-1 would be any other kind of value, which JSON cannot hold).
    int GetJsonMemberType(const QString& path = {}) const;
    // Plain mode: a text as it is, a number's decimal text, "true"/"false",
    // an array's elements joined by commas, "[object Object]" for an object.
    // JSON mode: the member's JSON text ("null" for null). A missing member
    // gives the empty text in both modes.
    QString GetJsonMemberText(const QString& path = {}, bool json = false) const;
    // The names of an object's members (none for anything else); answers their number.
    int ListJsonMemberNames(QStringList& names, const QString& path = {}) const;
    // The length of an array; 0 for anything else.
    int CountJsonArrayItems(const QString& path = {}) const;
    // A new object holding a copy of the member (a null root when it is missing).
    JsonObject GetJsonMemberObject(const QString& path = {}) const;

    // Appends a value at the end (or at the front) of the array at a path; a
    // member that is not an array becomes an empty array first. The value is
    // JSON in JSON mode and a text otherwise.
    bool AppendJsonArrayItem(const QString& value, const QString& path = {}, bool json = false,
                             bool atFront = false);
    // A new object holding a copy of element index of the array at a path.
    JsonObject GetJsonArrayObject(int index, const QString& path = {}) const;
    // Element index of the array at a path: its JSON text in JSON mode; in
    // plain mode the element's text when it is a text, the empty text otherwise.
    QString GetJsonArrayText(int index, const QString& path = {}, bool json = false) const;
    // Sets element index (an index one past the end appends).
    bool SetJsonArrayItem(int index, const QString& path, const QString& value, bool json = false);
    // Removes element index; a negative index counts from the end.
    bool RemoveJsonArrayItem(int index, const QString& path = {});
    // Removes the member at a path (an array element becomes null, keeping the
    // length). Answers false when its parent does not exist, and for the root.
    bool DeleteJsonMember(const QString& path);

    bool SetJsonMemberNumber(const QString& path, double number);
    // A number's value; a text that holds a number gives that number;
    // anything else 0.
    double GetJsonMemberNumber(const QString& path = {}) const;
    // The member's JSON text; the empty text when it is missing.
    QString GetJsonMemberJson(const QString& path = {}) const;

    // The document this object holds, shared with it.
    Document GetJsonEngine() const;

    // The texts, numbers and booleans directly below a path (objects and
    // arrays are descended into, depth first, when recursive); answers their number.
    int ListJsonNodeValues(QStringList& values, const QString& path = {}, bool recursive = false) const;

private:
    explicit JsonObject(Document document);

    Document root_;
};

// Rewrites the backslash escapes inside the string literals of a JSON text
// that JSON does not accept into the JSON form of what a script reads for
// them: "\q" and "\s" give the letter, "\'" a single quote, "\xHH" and the
// octal escapes ("\0", "\101") the character of that code, "\v" the vertical
// tab, a backslash before a line break nothing; "\u" or "\x" without their hex
// digits give the letter. Valid JSON, and everything outside string literals,
// is left unchanged.
QString RepairJsonEscapes(const QString& text);
