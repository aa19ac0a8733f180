/*
 * Pins down how JsonObject parses, addresses, edits and writes JSON, and how RepairJsonEscapes
 * turns script-style escapes into strict ones. The usual pattern is to build a document from
 * literal text, act on it by path, and compare the return value and the compact serialised text,
 * which makes member order and number format part of what is checked. Failing edits are followed
 * by a check that the document kept its old content, whereas a failing parse is expected to leave
 * a null root. The last tests cover nesting at and beyond kMaxJsonDepth, then escape repair alone
 * and as part of loading.
 */
#include "core/JsonObject.h"

#include "runtime/QtPrinters.h"
#include "support/NestedJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// The literals hold Chinese text and symbols, so they are decoded as UTF-8. Decoding stops at the
// first null character, so a test text cannot contain one.
QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

JsonObject Parsed(const char* text)
{
    JsonObject json;
    // EXPECT rather than ASSERT, because the fatal form needs a function that returns void. If the
    // text does not parse, the calling test goes on with a null root and fails there as well.
    EXPECT_TRUE(json.ParseJson(Q(text))) << text;
    return json;
}

// Strict JSON, as any other reader of the file would take it.
bool IsStrictJson(const QString& text)
{
    // A second parser is used because ParseJson also takes loose escapes and would let badly
    // escaped output pass. accept reports a syntax error as false and does not throw.
    return nlohmann::json::accept(text.toStdString());
}

TEST(JsonObjectTest, NewObjectIsAnEmptyObject)
{
    const JsonObject json;
    EXPECT_EQ(json.SerialiseJson(), Q("{}"));
    // Type codes used throughout these tests: 0 null or missing, 1 boolean, 2 number, 4 object, 5
    // array, 6 text.
    EXPECT_EQ(json.GetJsonMemberType(), 4);
    // An empty path names the root itself.
    EXPECT_TRUE(json.JsonMemberExists(QString()));
}

TEST(JsonObjectTest, AppendingAnEmptyObjectToANewRootMakesAnArray)
{
    JsonObject json;
    // The third argument set to true makes the value parsed JSON. Without it the element would be
    // the two-character text "{}".
    EXPECT_TRUE(json.AppendJsonArrayItem(Q("{}"), QString(), true));
    EXPECT_EQ(json.SerialiseJson(), Q("[{}]"));
    EXPECT_EQ(json.GetJsonMemberType(), 5);
    EXPECT_EQ(json.CountJsonArrayItems(), 1);
    EXPECT_EQ(json.GetJsonMemberType(Q("[0]")), 4);
}

TEST(JsonObjectTest, BuildsTheTaskListTheWayTheStoreWritesIt)
{
    JsonObject json;
    // The order inside the loop matters: the append creates element i, and the member calls after
    // it need that element as their parent. In the second round the root is already an array, so
    // the new object lands at [1] and gets id 2.
    for (int i = 0; i < 2; ++i) {
        const QString row = u'[' + QString::number(i) + u']';
        ASSERT_TRUE(json.AppendJsonArrayItem(Q("{}"), QString(), true));
        ASSERT_TRUE(json.SetJsonMemberExpression(row + Q(".id"), QString::number(i + 1)));
        ASSERT_TRUE(json.SetJsonMemberExpression(row + Q(".timer"), Q("60")));
        // Without the JSON flag the value is stored as plain text. Its quotes gain backslashes in
        // the serialised form and lose them again on loading.
        ASSERT_TRUE(json.SetJsonMember(row + Q(".type"), Q("say \"你好\"")));
    }
    EXPECT_EQ(json.SerialiseJson(),
              Q(R"([{"id":1,"timer":60,"type":"say \"你好\""},{"id":2,"timer":60,"type":"say \"你好\""}])"));

    JsonObject loaded;
    ASSERT_TRUE(loaded.ParseJson(json.SerialiseJson()));
    EXPECT_EQ(loaded.CountJsonArrayItems(), 2);
    EXPECT_EQ(loaded.GetJsonMemberText(Q("[1].id")), Q("2"));
    EXPECT_EQ(loaded.GetJsonMemberText(Q("[1].type")), Q("say \"你好\""));
}

TEST(JsonObjectTest, ResolvesPathsBelowTheRoot)
{
    // The root has a member called "da", the same word that stands for the root in a resolved
    // path, so "da.x" can be read in two ways. "data" also begins with these letters and must not
    // be taken for the prefix.
    const JsonObject json = Parsed(R"({"data":{"version":"1.1.2"},"da":{"x":"inner"},
                                       "textlist":[{"url":"a"},{"url":"b"},{"url":"c"}]})");
    struct Case {
        const char* path;
        const char* resolved;
        bool names;
    };
    // "da.data" read as resolved means root member data, which exists, so it stays. "da.x" read
    // that way means root member x, which does not exist, so it becomes "da.da.x" and finds
    // "inner". An index is joined without a dot, as in "da[0].id".
    const Case cases[] = {
        {"", "da", true},
        {"data.version", "da.data.version", true},
        {"[0].id", "da[0].id", false},
        {"textlist[2].url", "da.textlist[2].url", true},
        {"nothing", "da.nothing", false},
        // A path already in resolved form stays when it names a value...
        {"da.data", "da.data", true},
        // ...and is completed below the root when it does not.
        {"da.x", "da.da.x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // ResolveJsonPath rewrites its argument in place, even when the result names nothing, so
        // each case works on its own string.
        QString path = Q(c.path);
        EXPECT_EQ(json.ResolveJsonPath(path), c.names);
        EXPECT_EQ(path, Q(c.resolved));
        EXPECT_EQ(json.JsonMemberExists(Q(c.path)), c.names);
    }
    EXPECT_EQ(json.GetJsonMemberText(Q("data.version")), Q("1.1.2"));
    EXPECT_EQ(json.GetJsonMemberText(Q("da.data.version")), Q("1.1.2"));
    EXPECT_EQ(json.GetJsonMemberText(Q("textlist[2].url")), Q("c"));
    EXPECT_EQ(json.GetJsonMemberText(Q("da.x")), Q("inner"));

    const JsonObject array = Parsed(R"([{"id":7},{"id":8}])");
    EXPECT_EQ(array.GetJsonMemberText(Q("[1].id")), Q("8"));
}

TEST(JsonObjectTest, MissingMembersGiveEmptyTextZeroAndTypeZero)
{
    const JsonObject json = Parsed(R"({"data":{"version":"1"},"list":[1,2],"nil":null})");
    // The paths cover absent names, steps below a text or a missing member, a name on a list, an
    // index out of range and malformed syntax. All of them must read as missing. "nil" is the odd
    // one: it is present but holds null.
    for (const char* path : {"nothing", "data.nothing", "data.version.deeper", "nothing.deeper",
                             "list[5]", "list.name", "[0]", "nil", "nil.x", "data..version",
                             "data.", "list[x]", "list[-1]", "list[1"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(json.GetJsonMemberText(Q(path)), QString());
        // The JSON form is what tells a stored null from a missing member: "null" against an empty
        // text. Type, number and existence are the same for both.
        EXPECT_EQ(json.GetJsonMemberText(Q(path), true), Q(path) == Q("nil") ? Q("null") : QString());
        EXPECT_EQ(json.GetJsonMemberJson(Q(path)), Q(path) == Q("nil") ? Q("null") : QString());
        EXPECT_EQ(json.GetJsonMemberNumber(Q(path)), 0);
        EXPECT_EQ(json.CountJsonArrayItems(Q(path)), 0);
        EXPECT_EQ(json.GetJsonMemberType(Q(path)), 0);
        EXPECT_FALSE(json.JsonMemberExists(Q(path)));
        // The list starts with a leftover entry to show that the call clears it even when there is
        // nothing to report.
        QStringList names{Q("stale")};
        EXPECT_EQ(json.ListJsonMemberNames(names, Q(path)), 0);
        EXPECT_TRUE(names.isEmpty());
    }
}

TEST(JsonObjectTest, TextFormsWithAndWithoutTheJsonFlag)
{
    const JsonObject json = Parsed(R"({
        "text": "abc", "whole": 60, "wholeFloat": 60.0, "exp": 1e2, "half": 0.5,
        "negative": -1.25, "tenth": 0.1, "long": 123456789012345, "e20": 1e20, "e21": 1e21,
        "e300": 1.5e300, "micro": 0.000001, "small": 1e-7, "smaller": 2.5e-7, "zero": -0.0,
        "yes": true, "no": false, "nil": null,
        "list": [1, "a", null, [2, 3], {"k": 1}, true, 0.5],
        "object": {"k": "v", "n": [1]}, "empty": "" })");
    struct Case {
        const char* path;
        const char* plain;
        const char* json;
        int type;
    };
    // Numbers follow the script rules for text: 1e20 is written out in digits but 1e21 gets an
    // exponent, 0.000001 stays decimal but 1e-7 does not, 60.0 loses its fraction and -0.0 its
    // sign. The plain form of a list joins its elements with commas, so null leaves a gap, [2,3]
    // flattens to 2,3 and an object becomes [object Object].
    const Case cases[] = {
        {"text", "abc", R"("abc")", 6},
        {"whole", "60", "60", 2},
        {"wholeFloat", "60", "60", 2},
        {"exp", "100", "100", 2},
        {"half", "0.5", "0.5", 2},
        {"negative", "-1.25", "-1.25", 2},
        {"tenth", "0.1", "0.1", 2},
        {"long", "123456789012345", "123456789012345", 2},
        {"e20", "100000000000000000000", "100000000000000000000", 2},
        {"e21", "1e+21", "1e+21", 2},
        {"e300", "1.5e+300", "1.5e+300", 2},
        {"micro", "0.000001", "0.000001", 2},
        {"small", "1e-7", "1e-7", 2},
        {"smaller", "2.5e-7", "2.5e-7", 2},
        {"zero", "0", "0", 2},
        {"yes", "true", "true", 1},
        {"no", "false", "false", 1},
        {"nil", "", "null", 0},
        {"list", "1,a,,2,3,[object Object],true,0.5", R"([1,"a",null,[2,3],{"k":1},true,0.5])", 5},
        {"object", "[object Object]", R"({"k":"v","n":[1]})", 4},
        {"empty", "", R"("")", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(json.GetJsonMemberText(Q(c.path)), Q(c.plain));
        EXPECT_EQ(json.GetJsonMemberText(Q(c.path), true), Q(c.json));
        EXPECT_EQ(json.GetJsonMemberJson(Q(c.path)), Q(c.json));
        EXPECT_EQ(json.GetJsonMemberType(Q(c.path)), c.type);
    }
    EXPECT_EQ(json.GetJsonMemberNumber(Q("negative")), -1.25);
    EXPECT_EQ(json.GetJsonMemberNumber(Q("long")), 123456789012345.0);
}

TEST(JsonObjectTest, SerialisesCompactlyInTheOrderWritten)
{
    const JsonObject json = Parsed("{ \"z\" : 1.0 ,\n \"a\" : [ 1 , { \"y\" : \"\\u00e9\\t\\u0001\" } ], \"m\" : {} }");
    EXPECT_EQ(json.SerialiseJson(), Q(R"({"z":1,"a":[1,{"y":"é\t\u0001"}],"m":{}})"));
}

TEST(JsonObjectTest, ArrayElementsByIndex)
{
    JsonObject json = Parsed(R"({"list":["first",2,{"k":"v"},null],"object":{"0":"zero"}})");
    EXPECT_EQ(json.GetJsonArrayText(0, Q("list")), Q("first"));
    EXPECT_EQ(json.GetJsonArrayText(0, Q("list"), true), Q(R"("first")"));
    // Without the flag only a text element gives text.
    EXPECT_EQ(json.GetJsonArrayText(1, Q("list")), QString());
    EXPECT_EQ(json.GetJsonArrayText(1, Q("list"), true), Q("2"));
    EXPECT_EQ(json.GetJsonArrayText(2, Q("list")), QString());
    EXPECT_EQ(json.GetJsonArrayText(2, Q("list"), true), Q(R"({"k":"v"})"));
    EXPECT_EQ(json.GetJsonArrayText(3, Q("list"), true), Q("null"));
    for (const int index : {4, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(json.GetJsonArrayText(index, Q("list")), QString());
        EXPECT_EQ(json.GetJsonArrayText(index, Q("list"), true), QString());
    }
    // An index on an object names the member of that name.
    EXPECT_EQ(json.GetJsonArrayText(0, Q("object")), Q("zero"));

    EXPECT_TRUE(json.SetJsonArrayItem(1, Q("list"), Q("two")));
    // The list has four elements, so index 4 equals the count and appends. Index 9 would leave a
    // gap and is refused.
    EXPECT_TRUE(json.SetJsonArrayItem(4, Q("list"), Q(R"({"new":true})"), true));
    EXPECT_FALSE(json.SetJsonArrayItem(9, Q("list"), Q("far")));
    EXPECT_FALSE(json.SetJsonArrayItem(-1, Q("list"), Q("negative")));
    EXPECT_FALSE(json.SetJsonArrayItem(0, Q("list"), Q("{broken"), true));
    // A missing list is not created here, unlike with AppendJsonArrayItem.
    EXPECT_FALSE(json.SetJsonArrayItem(0, Q("missing"), Q("x")));
    EXPECT_EQ(json.GetJsonMemberJson(Q("list")), Q(R"(["first","two",{"k":"v"},null,{"new":true}])"));

    // Starting from five elements, index 0 drops "first", -1 drops the last one, {"new":true}, and
    // 10 removes nothing yet still succeeds. Setting at -1 was refused above, so the two methods
    // treat a negative index differently.
    EXPECT_TRUE(json.RemoveJsonArrayItem(0, Q("list")));
    EXPECT_TRUE(json.RemoveJsonArrayItem(-1, Q("list")));
    EXPECT_TRUE(json.RemoveJsonArrayItem(10, Q("list")));
    EXPECT_FALSE(json.RemoveJsonArrayItem(0, Q("object")));
    EXPECT_EQ(json.GetJsonMemberJson(Q("list")), Q(R"(["two",{"k":"v"},null])"));
}

TEST(JsonObjectTest, CountsAndNamesOnlyForTheirKind)
{
    const JsonObject json = Parsed(R"({"list":[1,2,3],"object":{"b":1,"a":2,"中文":3},"text":"abc"})");
    EXPECT_EQ(json.CountJsonArrayItems(Q("list")), 3);
    EXPECT_EQ(json.CountJsonArrayItems(Q("object")), 0);
    // A text has no items, so "abc" counts 0 and not its 3 characters.
    EXPECT_EQ(json.CountJsonArrayItems(Q("text")), 0);

    QStringList names;
    EXPECT_EQ(json.ListJsonMemberNames(names, Q("object")), 3);
    EXPECT_EQ(names, (QStringList{Q("b"), Q("a"), Q("中文")}));
    // With no path the names come from the root, and they replace those of the previous call.
    EXPECT_EQ(json.ListJsonMemberNames(names), 3);
    EXPECT_EQ(names, (QStringList{Q("list"), Q("object"), Q("text")}));
    EXPECT_EQ(json.ListJsonMemberNames(names, Q("list")), 0);
    EXPECT_TRUE(names.isEmpty());
}

TEST(JsonObjectTest, SetJsonMemberInJsonModeMergesIntoAnObject)
{
    JsonObject json = Parsed(R"({"a":1,"o":{"x":1,"y":[1],"z":{"deep":1}},"s":"t","list":[1]})");
    // Merging goes member by member: x is overwritten, the lists in y are joined to [1,2], the
    // objects in z are merged in turn, and w is stored as null, not treated as a deletion.
    ASSERT_TRUE(json.SetJsonMember(Q("o"), Q(R"({"y":[2],"z":{"more":2},"x":"replaced","w":null})"), true));
    EXPECT_EQ(json.GetJsonMemberJson(Q("o")), Q(R"({"x":"replaced","y":[1,2],"z":{"deep":1,"more":2},"w":null})"));

    // The root is an object too: new members come last, old ones keep their place.
    ASSERT_TRUE(json.SetJsonMember(QString(), Q(R"({"b":2,"a":5})"), true));
    EXPECT_EQ(json.GetJsonMemberText(Q("a")), Q("5"));
    QStringList names;
    json.ListJsonMemberNames(names);
    EXPECT_EQ(names, (QStringList{Q("a"), Q("o"), Q("s"), Q("list"), Q("b")}));

    // Anything that is not an object is replaced.
    ASSERT_TRUE(json.SetJsonMember(Q("s"), Q(R"({"now":"object"})"), true));
    EXPECT_EQ(json.GetJsonMemberJson(Q("s")), Q(R"({"now":"object"})"));
    ASSERT_TRUE(json.SetJsonMember(Q("list"), Q("[9]"), true));
    EXPECT_EQ(json.GetJsonMemberJson(Q("list")), Q("[9]"));
    // Here the target is an object but the value is a list. A merge needs objects on both sides,
    // so this replaces.
    ASSERT_TRUE(json.SetJsonMember(Q("o.z"), Q("[1,2]"), true));
    EXPECT_EQ(json.GetJsonMemberJson(Q("o.z")), Q("[1,2]"));

    // An empty value is an empty object; a new member is created.
    ASSERT_TRUE(json.SetJsonMember(Q("fresh"), QString(), true));
    EXPECT_EQ(json.GetJsonMemberJson(Q("fresh")), Q("{}"));
    // Merging an empty object changes nothing, so o keeps its members. The two items still found
    // in o.y show that it was not reset.
    ASSERT_TRUE(json.SetJsonMember(Q("o"), QString(), true));
    EXPECT_EQ(json.GetJsonMemberType(Q("o")), 4);
    EXPECT_EQ(json.CountJsonArrayItems(Q("o.y")), 2);

    // A value that is not JSON or a member without a parent change nothing.
    const QString before = json.SerialiseJson();
    EXPECT_FALSE(json.SetJsonMember(Q("o"), Q("{x:1}"), true));
    EXPECT_FALSE(json.SetJsonMember(Q("o"), Q("1 + 1"), true));
    EXPECT_FALSE(json.SetJsonMember(Q("missing.member"), Q("{}"), true));
    EXPECT_FALSE(json.SetJsonMember(Q("missing.member"), Q("text")));
    // The parent a exists but holds the number 5, which cannot take a member.
    EXPECT_FALSE(json.SetJsonMember(Q("a.below"), Q("text")));
    EXPECT_EQ(json.SerialiseJson(), before);
}

TEST(JsonObjectTest, ExpressionsAreJsonValuesNeverCode)
{
    JsonObject json;
    const std::pair<const char*, const char*> accepted[] = {
        {"60", "60"}, {"-2.50", "-2.5"}, {"true", "true"}, {"null", "null"},
        {R"("text")", R"("text")"}, {"[1, \"a\"]", R"([1,"a"])"}, {R"({"k": {}})", R"({"k":{}})"},
    };
    // What is stored is the parsed value and not the typed text, so -2.50 comes back as -2.5 and
    // spaces inside lists and objects disappear.
    for (const auto& [expression, stored] : accepted) {
        SCOPED_TRACE(expression);
        EXPECT_TRUE(json.SetJsonMemberExpression(Q("value"), Q(expression)));
        EXPECT_EQ(json.GetJsonMemberJson(Q("value")), Q(stored));
    }
    // Each refusal must leave the value from the last accepted case, {"k":{}}, so that case has to
    // stay last in the table above. The empty expression is refused here, whereas SetJsonMember
    // with the JSON flag takes an empty value as {}.
    for (const char* expression : {"", "1 + 1", "Math.PI", "'single'", "060", "undefined",
                                   "(function(){ return 1 })()", "[1,]"}) {
        SCOPED_TRACE(expression);
        EXPECT_FALSE(json.SetJsonMemberExpression(Q("value"), Q(expression)));
        EXPECT_EQ(json.GetJsonMemberJson(Q("value")), Q(R"({"k":{}})"));
    }
}

TEST(JsonObjectTest, TextValuesRoundTripExactly)
{
    const char* texts[] = {
        "plain",
        "say \"hello\" and 'bye'",
        R"(C:\server\new\table.txt)",
        R"(ends with a backslash \)",
        R"(\"quoted\" \\ double)",
        "two\r\nlines\nand\ttab",
        R"(\u00A7a stays as typed)",
        "中文命令 §a颜色 ✓",
        "",
    };
    // The document is kept across the loop: cmd is overwritten each time while the list, created
    // by the first append, grows by one. That is why the element to compare is the one at count
    // minus 1.
    JsonObject json;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(json.SetJsonMember(Q("cmd"), Q(text)));
        EXPECT_EQ(json.GetJsonMemberText(Q("cmd")), Q(text));
        ASSERT_TRUE(json.AppendJsonArrayItem(Q(text), Q("list")));

        const QString serialised = json.SerialiseJson();
        EXPECT_TRUE(IsStrictJson(serialised)) << serialised.toStdString();
        JsonObject loaded;
        ASSERT_TRUE(loaded.ParseJson(serialised));
        EXPECT_EQ(loaded.GetJsonMemberText(Q("cmd")), Q(text));
        EXPECT_EQ(loaded.GetJsonArrayText(loaded.CountJsonArrayItems(Q("list")) - 1, Q("list")), Q(text));
    }
    // Backslashes and quotes are written escaped, so the file stays valid JSON.
    ASSERT_TRUE(json.SetJsonMember(Q("cmd"), Q(R"(C:\a "b")")));
    EXPECT_EQ(json.GetJsonMemberJson(Q("cmd")), Q(R"("C:\\a \"b\"")"));
}

TEST(JsonObjectTest, AppendsAtTheEndOrTheFront)
{
    // The third argument selects JSON and the fourth the front. The list grows from "b" to b,c,
    // then a,b,c, then a,b,c,[1] and finally 0,a,b,c,[1]. The value [1] goes in as one element and
    // is not spread.
    JsonObject json = Parsed(R"({"list":["b"],"text":"not a list"})");
    EXPECT_TRUE(json.AppendJsonArrayItem(Q("c"), Q("list")));
    EXPECT_TRUE(json.AppendJsonArrayItem(Q("a"), Q("list"), false, true));
    EXPECT_TRUE(json.AppendJsonArrayItem(Q("[1]"), Q("list"), true));
    EXPECT_TRUE(json.AppendJsonArrayItem(Q("0"), Q("list"), true, true));
    EXPECT_EQ(json.GetJsonMemberJson(Q("list")), Q(R"([0,"a","b","c",[1]])"));

    // A member that is not a list, or none yet, becomes one first.
    EXPECT_TRUE(json.AppendJsonArrayItem(Q("x"), Q("text")));
    EXPECT_TRUE(json.AppendJsonArrayItem(Q("y"), Q("created")));
    // The old text is dropped, not kept as a first element.
    EXPECT_EQ(json.GetJsonMemberJson(Q("text")), Q(R"(["x"])"));
    EXPECT_EQ(json.GetJsonMemberJson(Q("created")), Q(R"(["y"])"));

    // A value that is not JSON, or a member without parent, changes nothing.
    const QString before = json.SerialiseJson();
    EXPECT_FALSE(json.AppendJsonArrayItem(Q("{oops"), Q("list"), true));
    EXPECT_FALSE(json.AppendJsonArrayItem(Q("{oops"), Q("text"), true));
    EXPECT_FALSE(json.AppendJsonArrayItem(Q("1"), Q("no.parent"), true));
    EXPECT_FALSE(json.AppendJsonArrayItem(Q("x"), Q("no.parent")));
    // An empty value is not JSON for an append, so it is refused here.
    EXPECT_FALSE(json.AppendJsonArrayItem(QString(), Q("list"), true));
    EXPECT_EQ(json.SerialiseJson(), before);
}

TEST(JsonObjectTest, DeletesMembers)
{
    JsonObject json = Parsed(R"({"a":1,"b":{"c":2},"list":[1,2,3]})");
    EXPECT_TRUE(json.DeleteJsonMember(Q("a")));
    EXPECT_TRUE(json.DeleteJsonMember(Q("b.c")));
    // Deleting an absent member succeeds as long as its parent exists. With a missing parent, or
    // for the root itself, the call reports false.
    EXPECT_TRUE(json.DeleteJsonMember(Q("b.missing")));
    // Deleting an element leaves null in its place, so later indexes stay valid and the count
    // remains 3. RemoveJsonArrayItem is the call that closes the gap.
    EXPECT_TRUE(json.DeleteJsonMember(Q("list[1]")));
    EXPECT_FALSE(json.DeleteJsonMember(Q("missing.c")));
    EXPECT_FALSE(json.DeleteJsonMember(QString()));
    EXPECT_EQ(json.SerialiseJson(), Q(R"({"b":{},"list":[1,null,3]})"));
    EXPECT_EQ(json.CountJsonArrayItems(Q("list")), 3);
}

TEST(JsonObjectTest, NumbersInAndOut)
{
    JsonObject json;
    EXPECT_TRUE(json.SetJsonMemberNumber(Q("whole"), 60));
    EXPECT_TRUE(json.SetJsonMemberNumber(Q("fraction"), 0.25));
    EXPECT_TRUE(json.SetJsonMemberNumber(Q("negative"), -3));
    // JSON has no form for NaN or infinity, so the call fails and creates no member, as the
    // serialised text below confirms.
    EXPECT_FALSE(json.SetJsonMemberNumber(Q("nan"), std::nan("")));
    EXPECT_FALSE(json.SetJsonMemberNumber(Q("inf"), HUGE_VAL));
    EXPECT_FALSE(json.SetJsonMemberNumber(Q("no.parent"), 1));
    EXPECT_EQ(json.SerialiseJson(), Q(R"({"whole":60,"fraction":0.25,"negative":-3})"));
    EXPECT_EQ(json.GetJsonMemberNumber(Q("fraction")), 0.25);

    // Number reading ignores blanks around a numeric text. Other kinds are not converted: true
    // gives 0 and not 1, and the list [1] gives 0.
    ASSERT_TRUE(json.ParseJson(Q(R"({"text":" 12.5 ","word":"abc","yes":true,"list":[1]})")));
    EXPECT_EQ(json.GetJsonMemberNumber(Q("text")), 12.5);
    EXPECT_EQ(json.GetJsonMemberNumber(Q("word")), 0);
    EXPECT_EQ(json.GetJsonMemberNumber(Q("yes")), 0);
    EXPECT_EQ(json.GetJsonMemberNumber(Q("list")), 0);
}

TEST(JsonObjectTest, ParseFailureLeavesANullRoot)
{
    // "null" is valid JSON but is reported as a failure too, so a false result goes together with
    // a null root in every case here.
    for (const char* text : {"", "not json", "{\"a\":", "{'a':1}", "null", "[1,2] trailing"}) {
        SCOPED_TRACE(text);
        JsonObject json = Parsed(R"({"old":1})");
        EXPECT_FALSE(json.ParseJson(Q(text)));
        EXPECT_EQ(json.SerialiseJson(), Q("null"));
        EXPECT_EQ(json.GetJsonMemberType(), 0);
        EXPECT_EQ(json.GetJsonMemberText(Q("old")), QString());
        EXPECT_EQ(json.CountJsonArrayItems(), 0);
        // It can be filled again.
        EXPECT_TRUE(json.AppendJsonArrayItem(Q("{}"), QString(), true));
        EXPECT_EQ(json.SerialiseJson(), Q("[{}]"));
    }
    JsonObject json;
    EXPECT_TRUE(json.ParseJson(Q(R"("just a text")"), true));
    // The root may be a plain value, and reading without a path returns it.
    EXPECT_EQ(json.GetJsonMemberText(), Q("just a text"));
    EXPECT_TRUE(json.MakeEmptyJson());
    EXPECT_EQ(json.SerialiseJson(), Q("{}"));
}

TEST(JsonObjectTest, MemberObjectsAreIndependentCopies)
{
    JsonObject json = Parsed(R"({"data":{"v":1},"list":[{"id":1},{"id":2}]})");
    JsonObject data = json.GetJsonMemberObject(Q("data"));
    EXPECT_EQ(data.SerialiseJson(), Q(R"({"v":1})"));
    // Changing the extracted object must not reach the document it came from.
    data.SetJsonMemberNumber(Q("v"), 5);
    EXPECT_EQ(json.GetJsonMemberText(Q("data.v")), Q("1"));

    JsonObject second = json.GetJsonArrayObject(1, Q("list"));
    EXPECT_EQ(second.GetJsonMemberText(Q("id")), Q("2"));
    // A missing element gives an object with a null root, not an empty {}.
    EXPECT_EQ(json.GetJsonArrayObject(5, Q("list")).SerialiseJson(), Q("null"));
    EXPECT_EQ(json.GetJsonMemberObject(Q("missing")).GetJsonMemberType(), 0);
}

TEST(JsonObjectTest, CopyJsonSharesTheDocumentUntilANewParse)
{
    JsonObject json = Parsed(R"({"a":1})");
    JsonObject shared = json.CopyJson();
    // Ordinary copying yields a separate document, in contrast to CopyJson one line above. The
    // engine comparison below tells the two apart by identity.
    JsonObject value = json;
    shared.SetJsonMemberNumber(Q("a"), 2);
    EXPECT_EQ(json.GetJsonMemberText(Q("a")), Q("2"));
    EXPECT_EQ(value.GetJsonMemberText(Q("a")), Q("1"));
    EXPECT_EQ(json.GetJsonEngine(), shared.GetJsonEngine());
    EXPECT_NE(json.GetJsonEngine(), value.GetJsonEngine());

    // Emptying works in place and is seen by both holders, while ParseJson gives the caller a new
    // document and leaves the other holder with the old one.
    json.MakeEmptyJson(); // same document
    EXPECT_EQ(shared.SerialiseJson(), Q("{}"));
    ASSERT_TRUE(shared.ParseJson(Q(R"({"b":3})"))); // a new document for this holder only
    EXPECT_EQ(json.SerialiseJson(), Q("{}"));
    shared.CreateScriptJson();
    EXPECT_EQ(shared.SerialiseJson(), Q("{}"));
}

QString NestedArrays(int depth)
{
    return QString::fromLatin1(NestedJsonArrays(depth));
}

// Objects nested depth levels deep: {"a":{"a":1}} is two levels.
QString NestedObjects(int depth)
{
    // The depth must be at least 1, since the innermost object is written separately. Depth 3
    // gives two opening parts, then {"a":1}, then two closing braces.
    return Q(R"({"a":)").repeated(depth - 1) + Q(R"({"a":1})") + QString(depth - 1, u'}');
}

TEST(JsonObjectTest, EveryWalkWorksOnTheDeepestNestingThatIsRead)
{
    // Exactly kMaxJsonDepth levels must still be read. Every operation that descends into the
    // value then has to cope with that depth, which is why so many are called here.
    for (const QString& text : {NestedArrays(kMaxJsonDepth), NestedObjects(kMaxJsonDepth)}) {
        SCOPED_TRACE(text.left(8).toStdString());
        JsonObject json;
        ASSERT_TRUE(json.ParseJson(text));
        EXPECT_EQ(json.SerialiseJson(), text);
        EXPECT_EQ(json.GetJsonMemberJson(), text);
        const bool arrays = text.startsWith(u'[');
        // The text of a list joins its elements at every level, so single-element nesting
        // collapses to the innermost 1.
        EXPECT_EQ(json.GetJsonMemberText(), arrays ? Q("1") : Q("[object Object]"));
        QStringList values;
        EXPECT_EQ(json.ListJsonNodeValues(values, QString(), true), 1);
        const JsonObject copy = json.GetJsonMemberObject();
        EXPECT_EQ(copy.SerialiseJson(), text);
        // Merging walks both values.
        JsonObject merged = json;
        // Merging a document into itself must leave the same text: objects descend to the
        // innermost 1 and overwrite it with 1, while a list at the root is replaced, not joined to
        // itself.
        EXPECT_TRUE(merged.SetJsonMember(QString(), text, true));
        EXPECT_EQ(merged.SerialiseJson(), text);
    }
}

TEST(JsonObjectTest, TextsNestedDeeperAreRefusedLikeTextsThatAreNoJson)
{
    // One level over the limit checks the boundary. At 100000 levels, code that recursed once per
    // level before checking could exhaust the stack, so the refusal has to come early.
    const QString texts[] = {
        NestedArrays(kMaxJsonDepth + 1),
        NestedObjects(kMaxJsonDepth + 1),
        NestedArrays(100000),
        NestedObjects(100000),
        // deep inside a document that is otherwise ordinary
        Q(R"({"textlist":[{"text":)") + NestedArrays(100000) + Q(R"(,"url":"https://a/","exptime":99999999999}]})"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(24).toStdString());
        JsonObject json = Parsed(R"({"old":1})");
        EXPECT_FALSE(json.ParseJson(text));
        EXPECT_EQ(json.GetJsonMemberType(), 0);
        EXPECT_EQ(json.SerialiseJson(), Q("null"));

        // A value is refused the same way, and the document stays as it was.
        json = Parsed(R"({"old":1,"list":[]})");
        EXPECT_FALSE(json.SetJsonMember(Q("old"), text, true));
        EXPECT_FALSE(json.SetJsonMember(QString(), text, true));
        EXPECT_FALSE(json.SetJsonMemberExpression(Q("old"), text));
        EXPECT_FALSE(json.AppendJsonArrayItem(text, Q("list"), true));
        // Index 0 equals the count of the empty list and would be a valid append, so the refusal
        // here is due to the depth of the value.
        EXPECT_FALSE(json.SetJsonArrayItem(0, Q("list"), text, true));
        EXPECT_EQ(json.SerialiseJson(), Q(R"({"old":1,"list":[]})"));
    }
    // Brackets inside a text are no nesting.
    const QString brackets = QString(100000, u'[') + QString(100000, u'{');
    JsonObject json;
    ASSERT_TRUE(json.ParseJson(u'"' + brackets + u'"'));
    EXPECT_EQ(json.GetJsonMemberText(), brackets);
    // The text begins with an escaped quote. A depth count that took it for the end of the text
    // would go on to count the 200000 brackets after it as nesting.
    ASSERT_TRUE(json.ParseJson(Q(R"({"a":"\")") + brackets + Q(R"("})")));
    EXPECT_EQ(json.GetJsonMemberText(Q("a")), u'"' + brackets);
}

TEST(JsonObjectTest, ListsNodeValuesInOrder)
{
    const JsonObject json = Parsed(R"({"a":"x","b":{"c":1.50,"d":[true,null,"y"]},"e":false,"f":null})");
    QStringList values{Q("stale")};
    // Without the recursive flag only values directly below the path count: a and e. The object b
    // is not entered and the null in f is skipped.
    EXPECT_EQ(json.ListJsonNodeValues(values), 2);
    EXPECT_EQ(values, (QStringList{Q("x"), Q("false")}));
    EXPECT_EQ(json.ListJsonNodeValues(values, QString(), true), 5);
    EXPECT_EQ(values, (QStringList{Q("x"), Q("1.5"), Q("true"), Q("y"), Q("false")}));
    EXPECT_EQ(json.ListJsonNodeValues(values, Q("b.d")), 2);
    // The method lists what lies below the path, so a path that names a plain value gives nothing,
    // and the list is cleared again.
    EXPECT_EQ(json.ListJsonNodeValues(values, Q("a")), 0);
    EXPECT_EQ(json.ListJsonNodeValues(values, Q("missing"), true), 0);
    EXPECT_TRUE(values.isEmpty());
}

TEST(JsonObjectTest, RepairsEscapesThatOnlyAScriptAccepts)
{
    struct Case {
        const char* input;
        const char* repaired;
    };
    const Case cases[] = {
        {R"("C:\server\a")", R"("C:servera")"},
        {R"("\q\s")", R"("qs")"},
        {R"("it\'s")", R"("it's")"},
        {R"("\x41\x4a\xZ1")", R"("\u0041\u004axZ1")"},
        {R"("\0")", R"("\u0000")"},
        {R"("\101\08\400\8\9")", R"("\u0041\u00008\u0020089")"},
        {R"("\v")", R"("\u000b")"},
        {R"("\users\u12")", R"("usersu12")"},
        {R"("\中")", R"("中")"},
        {"\"a\\\nb\\\r\nc\"", R"("abc")"},
        // a quote after a backslash does not end the text
        {R"("a\"b\q" "\q")", R"("a\"bq" "q")"},
        // an escaped backslash is kept, the letter after it is plain
        {R"("\\q")", R"("\\q")"},
        // outside texts nothing changes
        {R"({"a\q": [\q], "b": 1})", R"({"aq": [\q], "b": 1})"},
        // a backslash at the very end is left for the parser to refuse
        {R"("abc\)", R"("abc\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(RepairJsonEscapes(Q(c.input)), Q(c.repaired));
    }
    const QString strict = Q(R"({"cmd":"say \"hi\" \\ \/ \b\f\n\r\t \u00A7 \u4e2d","list":[1,"\\q"]})");
    // Text that is already strict must come back character for character, including \/ and the
    // upper-case hex digits, so repairing does no harm to valid files.
    EXPECT_EQ(RepairJsonEscapes(strict), strict);
}

TEST(JsonObjectTest, LoadsAFileWithScriptStyleEscapes)
{
    // Written by a program that stored its backslashes single.
    const char* file =
        R"([{"id":1,"timer":"60","type":"say C:\server\a \q","pause":"假"},)"
        R"({"id":2,"timer":"[25] 已暂停","type":"tellraw @a \u00A7a\x21\n","pause":"真"}])";
    JsonObject json;
    // ParseJson takes these escapes without a separate call to RepairJsonEscapes.
    ASSERT_TRUE(json.ParseJson(Q(file)));
    EXPECT_EQ(json.CountJsonArrayItems(), 2);
    // The single backslashes cannot be recovered: \s, \a and \q keep just their letters. Escapes
    // with a meaning are decoded, so in the second entry \x21 becomes an exclamation mark and \n a
    // line break.
    EXPECT_EQ(json.GetJsonMemberText(Q("[0].type")), Q("say C:servera q"));
    EXPECT_EQ(json.GetJsonMemberText(Q("[1].type")), Q("tellraw @a §a!\n"));
    EXPECT_EQ(json.GetJsonMemberText(Q("[1].timer")), Q("[25] 已暂停"));
    // Writing the document back gives strict escapes, so the loose forms do not survive a load and
    // save.
    EXPECT_TRUE(IsStrictJson(json.SerialiseJson()));
}

} // namespace
