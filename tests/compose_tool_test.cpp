// Runs the built searchbox-compose tool as a seller's script would.
#include "banner/extraction.h"
#include "base/appinfo.h"
#include "compose/composer.h"
#include "compose/settingsjson.h"
#include "presets/presetstyle.h"
#include "presets/userstylestore.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "tests/support/qtprinters.h"
#include "tests/support/files.h"
#include "tests/support/toolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// The built tool runs with these arguments and with input piped to its standard input. The result
// is its exit code and the bytes it wrote to standard output and standard error.
ToolRun compose(const QStringList &args, const QByteArray &input = {})
{
    return runTool("searchbox-compose", args, input);
}

TEST(ComposeTool, ReproducesTheWorkedExampleByteForByte)
{
    const QByteArray expected =
        "<div style=\"overflow:hidden;height:150px;width:950px;background-color:#ccc\">"
        "\xE5\x8F\x8C\xE5\x87\xBB\xE6\xB8\x85\xE7\xA9\xBA\xEF\xBC\x8C\xE6\x94\xBE\xE7\xBD\xAE\xE8\x87\xAA\xE5\xAE\x9A"
        "\xE4\xB9\x89"
        "html\xE4\xBB\xA3\xE7\xA0\x81\xEF\xBC\x8C\xE5\x9B\xBE\xE7\x89\x87\xE4\xBB\xA3\xE7\xA0\x81\xE2\x80\xA6\xE2\x80"
        "\xA6\r\n"
        "</div><div style=\"height:80px;overflow:hidden;position:relative;top:-150px;left:0px;\">"
        "<form style=\"margin-bottom:0;cursor:pointer;\" name=\"search\" method=\"post\" "
        "action=\"/search.htm?search=y&v=1\" target=\"_blank\">"
        "<input  "
        "style=\"height:40px;line-height:40px;font-size:14px;width:190px;vertical-align:top;box-sizing:content-box;"
        "padding:0 0 0 10px;border:1px solid #333;background:url(none) #fff;color:#999;font-family:simsong\"  "
        "type=\"text\"  name=\"keyword\" value=\"Brellum\">"
        "<input style=\"vertical-align:top;height:42px;font-size:14px;width:70px;border:1px solid "
        "#333;background:url(none) #333;color:#fff;font-family:simsong\" type=\"submit\" name=\"submit\"  "
        "value=\"\xE6\x90\x9C\xE7\xB4\xA2\">\r\n"
        "</form>\r\n"
        "</div>\r\n";
    // "-" reads the settings from standard input. Only edtshop is given and it is emptied, so the
    // form posts to a relative search path. The expected bytes fix every attribute, the CRLF line
    // ends and the UTF-8 text.
    const ToolRun r = compose({"-"}, R"({"edtshop": ""})");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, QByteArray());
}

TEST(ComposeTool, SecondVariantFromAFileMatchesTheComposer)
{
    SearchBoxSettings s;
    s.edtshop.clear();
    s.rb2 = true;
    s.chk2 = true;
    // The data file must hold exactly these settings: the defaults with edtshop emptied and rb2
    // and chk2 set. The tool's output is compared with the composer linked into the test, and this
    // variant has ten CRLF breaks.
    const ToolRun r = compose({TEST_DATA_DIR "/hotwords-below.json"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, composeSearchBoxCode(s).toUtf8());
    EXPECT_EQ(r.out.count("\r\n"), 10);
}

TEST(ComposeTool, ConversionErrorGoesToStandardError)
{
    // "40 " with a trailing space is not an integer. A conversion error exits 1 with the bare
    // message and no tool name. Only the first failing value is reported, so edtzdygao's "x" never
    // appears.
    const ToolRun r = compose({}, R"({"edtsousuogao": "40 ", "edtzdygao": "x"})");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, QByteArray("'40 ' is not a valid integer value.\n"));
}

// Each bad settings input exits 2, writes nothing to standard output, and names its problem. The
// problems covered are broken syntax, a top level that is not an object, an unknown key, a wrong
// value type, a NUL, an unpaired surrogate and a duplicate key. Empty input counts as malformed
// JSON.
TEST(ComposeTool, BadSettingsFilesAreRefusedWhole)
{
    struct Case {
        QByteArray input;
        const char *mentions;
    } cases[] = {
        {R"({"edtshop": "x",)", "malformed JSON"},
        {"[1, 2]", "JSON object"},
        {R"({"edtshop": "x", "edtcolour": "red"})", "unknown setting \"edtcolour\""},
        {R"({"edtwenbenkuan": 200})", "\"edtwenbenkuan\" must be a string"},
        {R"({"chk2": "yes"})", "\"chk2\" must be true or false"},
        {"", "malformed JSON"},
        {R"({"edtwenbenzi": "a\u0000b"})", "\"edtwenbenzi\" holds a NUL character"},
        {QByteArray("{\"mmozidingyi\": \"<p>\0</p>\"}", 27), "\"mmozidingyi\" holds a NUL character"},
        {R"({"edtanniuzi": "搜\ud83d索"})", "setting \"edtanniuzi\" holds an unpaired surrogate"},
        {R"({"rb1": "yes", "rb1": true})", "duplicate key \"rb1\""},
    };
    for (const Case &c : cases) {
        const ToolRun r = compose({"-"}, c.input);
        EXPECT_EQ(r.exitCode, 2) << c.input.toStdString();
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.toStdString();
    }
}

// A 112 KB settings file whose 3,000 hot words each repeat a 100 KB shop
// address: the code would take 300 MB. Refused, naming the limit, and
// nothing is written; without the hot words placed it composes.
TEST(ComposeTool, CodeLargerThanTheLimitIsRefused)
{
    const QByteArray shop = "http://" + QByteArray(100000, 'x') + ".taobao.com";
    const QByteArray words = QByteArrayList(3000, "a").join("\xEF\xBC\x8C");   // separated by "，"
    const QByteArray settings = R"({"rb1": true, "edtshop": ")" + shop + R"(", "mmoreci": ")" + words + "\"}";
    // The input stays this small, so the refusal must come from the size the code would reach, not
    // from the size of the input.
    ASSERT_LT(settings.size(), 115000);
    // Composing and extracting must both refuse before any output is written.
    for (const QStringList &args : {QStringList {"-"}, QStringList {"--extract", "-"}}) {
        const ToolRun r = compose(args, settings);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, QByteArray("searchbox-compose: The search-box code would be larger than 256 MiB\n"));
    }
    QByteArray unplaced = settings;
    // With rb1 false the hot words are not placed, so the same long address composes normally.
    unplaced.replace(R"("rb1": true)", R"("rb1": false)");
    const ToolRun r = compose({"-"}, unplaced);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(shop));
}

TEST(ComposeTool, UsageErrors)
{
    // A missing file is named in the error and exits 2. An unknown option brings the usage text
    // and exits 2. --help prints the usage to standard output and exits 0.
    ToolRun r = compose({TEST_DATA_DIR "/no-such-file.json"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("no-such-file.json"));

    r = compose({"--frobnicate"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Usage"));

    r = compose({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("--defaults"));
}

TEST(ComposeTool, ArgumentsReadAsBannerConvertReadsThem)
{
    // One form at a time; the parser spells options as banner-convert does
    // (a single dash for a long option, "--" before a file named with a dash).
    const QByteArray design = R"({"cbb2": "自定义"})";
    const QByteArray usage = compose({"--help"}).out;
    const QByteArray code = compose({}, design).out;
    const QByteArray extracted = compose({"--extract"}, design).out;
    const QByteArray defaults = settingsToJson(SearchBoxSettings {});
    ASSERT_TRUE(usage.startsWith("Usage: searchbox-compose"));
    ASSERT_NE(code, extracted);

    struct Case {
        QStringList args;
        QByteArray out;   // empty: refused with the usage
        // An empty expected output means a refusal with exit 2. Standard error then holds the
        // tool's name, this reason, a blank line and the full usage text.
        QByteArray refusal = "unexpected arguments";
    } cases[] = {
        {{}, code},
        {{"-"}, code},
        {{"--"}, code},
        {{"--", "-"}, code},
        {{"--extract"}, extracted},
        {{"--extract", "-"}, extracted},
        {{"-", "--extract"}, extracted},
        {{"-extract"}, extracted},
        {{"--help"}, usage},
        {{"-h"}, usage},
        {{"-help"}, usage},
        {{"--defaults"}, defaults},
        {{"-defaults"}, defaults},
        {{"--version"}, "searchbox-compose " + QByteArray(AppInfo::Version) + "\n"},
        {{"--help", "-"}, {}},
        {{"--version", "--defaults"}, {}},
        {{"--extract", "--help"}, {}},
        {{"--extract", "--extract"}, {}, "--extract is given more than once"},
        {{"-extract", "-", "--extract"}, {}, "--extract is given more than once"},
        {{"-h", "--help"}, {}, "--help is given more than once"},
        {{"--defaults", "--defaults"}, {}, "--defaults is given more than once"},
        {{"--version", "-version"}, {}, "--version is given more than once"},
        {{"--defaults", "-"}, {}},
        {{"-", "-"}, {}},
        {{"--extract", "a", "b"}, {}},
        {{"--frobnicate"}, {}},
        {{"-x"}, {}},
        {{"--extract=1"}, {}},
        {{"--help=1"}, {}},
    };
    // Options take one or two dashes. A lone "-" or "--" reads standard input, and an option given
    // twice is named. Mixing modes, an extra file or an "=value" suffix counts as unexpected
    // arguments.
    for (const Case &c : cases) {
        const ToolRun r = compose(c.args, design);
        const std::string args = c.args.join(u' ').toStdString();
        if (c.out.isEmpty()) {
            EXPECT_EQ(r.exitCode, 2) << args;
            EXPECT_EQ(r.out, QByteArray()) << args;
            EXPECT_EQ(r.err, "searchbox-compose: " + c.refusal + "\n\n" + usage) << args;
        } else {
            EXPECT_EQ(r.exitCode, 0) << args;
            EXPECT_EQ(r.out, c.out) << args;
            EXPECT_EQ(r.err, QByteArray()) << args;
        }
    }

    // A file whose name starts with a dash follows "--".
    const ToolRun dashed = compose({"--", "-no-such.json"});
    EXPECT_EQ(dashed.exitCode, 2);
    EXPECT_EQ(dashed.err, "searchbox-compose: cannot open \"-no-such.json\": No such file or directory\n");
}

TEST(ComposeTool, AnUnknownKeyIsNamedUpToANulInIt)
{
    // The message stops at the NUL, so no NUL byte reaches the terminal.
    const ToolRun r = compose({"-"}, R"({"a\u0000b": 1})");
    EXPECT_EQ(r.exitCode, 2);
    // Everything from the NUL onward is dropped from the message, the closing quote included.
    EXPECT_EQ(r.err, "searchbox-compose: unknown setting \"a\n");
}

TEST(ComposeTool, DefaultsRoundTrip)
{
    // --defaults prints JSON that parses back to the default settings and includes the mmoreci
    // key. Feeding that output back in composes the default code.
    const ToolRun defaults = compose({"--defaults"});
    ASSERT_EQ(defaults.exitCode, 0);
    EXPECT_EQ(settingsFromJson(defaults.out), SearchBoxSettings {});
    EXPECT_TRUE(defaults.out.contains("\"mmoreci\": \""));

    const ToolRun code = compose({"-"}, defaults.out);
    EXPECT_EQ(code.exitCode, 0);
    EXPECT_EQ(code.out, composeSearchBoxCode(SearchBoxSettings {}).toUtf8());
}

// Builds a design with rb2 set and the custom scene selected, taking the edition name and both
// sizes as typed text.
SearchBoxSettings customArea(const QString &shopType, const QString &width, const QString &height)
{
    SearchBoxSettings s;
    s.rb2 = true;
    s.cbb2 = QStringLiteral("自定义");
    s.cbb1 = shopType;
    s.edtzdykuan = width;
    s.edtzdygao = height;
    return s;
}

TEST(ComposeTool, ExtractGivesWhatTheExtractionCopies)
{
    // This shop-sign design has no edition in its case. --extract must then print the composed
    // code unchanged, even with a height of 10.
    SearchBoxSettings sign;
    sign.cbb1 = QStringLiteral("天猫版");
    sign.edtzdygao = QStringLiteral("10");   // too low for a banner, which the shop sign is not
    using E = ShopEdition;
    struct Case {
        SearchBoxSettings design;
        BannerInputs banner;   // no edition: the code as it is
    } cases[] = {
        {sign, {}},
        {customArea("专业版", "950", "150"), {E::Professional, "950", "150", "130", {}, {}}},
        {customArea("天猫版", "950", "150"), {E::Tmall, "950", "150", "130", {}, {}}},
        {customArea("基础版", "950", "150"), {E::Basic, "950", "150", "130", {}, {}}},
        {customArea("旗舰版", "950", "150"), {E::Professional, "950", "150", "130", {}, {}}},   // typed: none selected
        {customArea("专业版", "750", "400"), {E::Professional, "750", "400", "400", {}, {}}},
    };
    for (Case &c : cases) {
        const QString code = composeSearchBoxCode(c.design);
        c.banner.code = code;
        // Each design's expected output comes from the library's own conversion. A case without an
        // edition expects the plain code.
        const QString expected = c.banner.edition ? convertToBanner(c.banner) : code;
        const ToolRun r = compose({"--extract", "-"}, settingsToJson(c.design));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, expected.toUtf8()) << c.design.cbb1.toStdString() << " " << c.design.edtzdygao.toStdString();
        EXPECT_EQ(r.err, QByteArray());
    }

    // From a file; without --extract a saved design composes as it is.
    const ToolRun fromFile = compose({"--extract", TEST_DATA_DIR "/hotwords-below.json"});
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, compose({TEST_DATA_DIR "/hotwords-below.json"}).out);
    const SearchBoxSettings tmall = customArea("天猫版", "950", "150");
    // Without --extract a custom-area design is printed as composed code, not as a banner.
    EXPECT_EQ(compose({"-"}, settingsToJson(tmall)).out, composeSearchBoxCode(tmall).toUtf8());
}

// Errors the window would show exit 1 with the message alone: no scene chosen, or a bad integer
// size. A custom-area width that is no number exits 2 instead.
TEST(ComposeTool, ExtractReportsTheWindowsErrors)
{
    SearchBoxSettings noScene;
    noScene.cbb2 = QStringLiteral("首页");
    SearchBoxSettings badSize;
    badSize.cbb2 = QStringLiteral("自定义");
    badSize.edtsousuogao = QStringLiteral("40 ");
    struct Case {
        SearchBoxSettings design;
        QByteArray error;
        int exitCode;   // 2: a custom-area width of no size, refused as any other bad input
    } cases[] = {
        {noScene, "Choose the scene (cbb2) 店招 or 自定义 first, then extract the code!", 1},
        {badSize, "'40 ' is not a valid integer value.", 1},
        {customArea("专业版", "wide", "150"), "'wide' is not a valid floating point value.", 2},
        {customArea("专业版", "wide", "1 50"), "'1 50' is not a valid integer value.", 1},   // the height's first
    };
    for (const Case &c : cases) {
        const ToolRun r = compose({"--extract"}, settingsToJson(c.design));
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, c.error + '\n');
    }
    // Giving two files with --extract is a usage error.
    EXPECT_EQ(compose({"--extract", "a.json", "b.json"}).exitCode, 2);
}

// Sizes that cannot make a box exit 2: a width that is no number, a negative width, and a
// converted height of 10 − 20 = −10 or 20 − 20 = 0.
TEST(ComposeTool, SizesOfNoBoxAreRefused)
{
    struct Case {
        QStringList args;
        SearchBoxSettings design;
        QByteArray error;
    } cases[] = {
        {{}, customArea("专业版", "19x0", "150"), "'19x0' is not a valid floating point value."},
        {{}, customArea("专业版", "-950", "150"), "Width: '-950' is not a positive size."},
        {{"--extract"}, customArea("专业版", "950", "10"),
            "Converted height (the height minus 20): '-10' is not a positive size."},
        {{"--extract"}, customArea("天猫版", "950", "20"),
            "Converted height (the height minus 20): '0' is not a positive size."},
    };
    for (const Case &c : cases) {
        const ToolRun r = compose(c.args, settingsToJson(c.design));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, c.error + '\n');
    }
    // The shop sign takes the code as composed: no banner, no converted height.
    EXPECT_EQ(compose({"--extract"}, settingsToJson(customArea("专业版", "950", "10"))).exitCode, 2);
    SearchBoxSettings sign = customArea("专业版", "950", "10");
    sign.cbb2 = QStringLiteral("店招");
    EXPECT_EQ(compose({"--extract"}, settingsToJson(sign)).exitCode, 0);
}

TEST(ComposeTool, CustomAreaWidthIsReadWithTheRegionalSeparator)
{
    // As the banner reads it; the custom area gets it as typed, the banner
    // with a period.
    const ToolSetup german =
        withEnvironment({QStringLiteral("LOCPATH=" TEST_LOCALE_DIR), QStringLiteral("LC_ALL=de_DE.UTF-8")});
    const ToolRun r =
        runTool("searchbox-compose", {"--extract"}, settingsToJson(customArea("专业版", "950,5", "150")), german);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // "950,5" is read as 950.5. The custom area keeps the text as typed, and the banner writes it
    // with a period.
    EXPECT_TRUE(r.out.contains("height:150px;width:950,5px;background-color:#ccc")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("left:50%;width:950.5px;height:150px;")) << r.out.toStdString();

    const ToolRun point =
        runTool("searchbox-compose", {}, settingsToJson(customArea("专业版", "950.5", "150")), german);
    // Under this locale a period is not the decimal separator, so "950.5" is refused with exit 2.
    EXPECT_EQ(point.exitCode, 2);
    EXPECT_EQ(point.err, QByteArray("'950.5' is not a valid floating point value.\n"));
}

// The seller's working directory under a data home of the test's own, as
// the launcher prepares it, with two styles of the seller's.
class ComposeToolStyle : public ::testing::Test {
protected:
    // Before each test the working directory is created and two of the seller's own styles are
    // saved to it. One sets edtanniubgs, edtanniuzi and chk2; the other sets cbbfont,
    // edtwenbenkuan and cbbxiankuan.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(workdir));
        SearchBoxSettings red;
        red.edtanniubgs = QStringLiteral("#c00");
        red.edtanniuzi = QStringLiteral("找一找");
        red.chk2 = true;
        own.save({QStringLiteral("红底白字"), styleOf(red)});
        SearchBoxSettings wide;
        wide.cbbfont = QStringLiteral("黑体");
        wide.edtwenbenkuan = QStringLiteral("320");
        wide.cbbxiankuan = QStringLiteral("2");
        own.save({QStringLiteral("宽框"), styleOf(wide)});
    }

    ToolRun composeWithStyle(const QStringList &args, const SearchBoxSettings &design)
    {
        // XDG_DATA_HOME points the tool at this test's home, where workdir and its styles.db are
        // found.
        return runTool("searchbox-compose", args, settingsToJson(design),
            withEnvironment({QStringLiteral("XDG_DATA_HOME=") + home.path()}));
    }

    // Members are set up in declaration order: home first, then workdir built from it, then own
    // opened inside workdir.
    QTemporaryDir home;
    const QString workdir = home.path() + QStringLiteral("/searchbox-designer");
    UserStyleStore own {workdir + QStringLiteral("/styles.db")};
};

TEST_F(ComposeToolStyle, AppliesAShippedOrOwnStyleAsTheWindowDoes)
{
    // A design with the shop's own fields set, which no style changes.
    SearchBoxSettings design;
    design.edtshop = QStringLiteral("https://shop.example.com");
    design.rb2 = true;
    design.edtzdykuan = QStringLiteral("750");
    design.cbb1 = QStringLiteral("天猫版");
    design.cbb2 = QStringLiteral("自定义");

    // No copy of search.db in the working directory yet: the shipped styles
    // come from the one beside the tool.
    PresetStore presets;
    presets.open(QStringLiteral(TOOLS_DIR "/search.db"));
    QList<NamedStyle> styles;
    // There is one shipped style per preset position plus the two saved above, ten styles in all.
    for (int position = 0; position < int(presetStyles().size()); ++position)
        styles.append(shippedStyle(presets, position));
    styles.append(own.styles());
    ASSERT_EQ(styles.size(), 10);

    // For every style, the tool's --style output must equal this design with withStyle applied and
    // then composed. The single-dash -style with --extract must match extracting that styled
    // design directly.
    for (const NamedStyle &style : styles) {
        const SearchBoxSettings styled = withStyle(design, style);
        const ToolRun r = composeWithStyle({"--style", style.name, "-"}, design);
        EXPECT_EQ(r.exitCode, 0) << style.name.toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, composeSearchBoxCode(styled).toUtf8()) << style.name.toStdString();
        EXPECT_EQ(r.err, QByteArray());

        const ToolRun extracted = composeWithStyle({"-style", style.name, "--extract"}, design);
        EXPECT_EQ(extracted.exitCode, 0) << style.name.toStdString();
        EXPECT_EQ(extracted.out, compose({"--extract"}, settingsToJson(styled)).out) << style.name.toStdString();
    }

    // The seller's copy of search.db, once there, is the one read.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLS_DIR "/search.db"), workdir + QStringLiteral("/search.db")));
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open((workdir + QStringLiteral("/search.db")).toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db, "update search set mzi = '查找' where mstyle = 'hong'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const ToolRun copy = composeWithStyle({"--style", QStringLiteral("红色-火爆")}, design);
    EXPECT_EQ(copy.exitCode, 0);
    EXPECT_TRUE(copy.out.contains("value=\"查找\"")) << copy.out.toStdString();
}

TEST_F(ComposeToolStyle, AStyleThatIsNotThereOrCannotBeReadStopsTheTool)
{
    const SearchBoxSettings design;
    // An unknown style name exits 2 with the name quoted, and nothing is printed.
    ToolRun r = composeWithStyle({"--style", QStringLiteral("红色")}, design);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, QByteArray("searchbox-compose: no style is named \"红色\"\n"));

    // A broken styles.db is set aside; the shipped styles still work.
    const QString styles = workdir + QStringLiteral("/styles.db");
    // styles.db is overwritten with repeated plain text. Shipped styles still load, but asking for
    // an own style fails. Only the start of that message is checked, since it continues with the
    // new name of the file that was set aside.
    putFile(styles, QByteArray("no database here\n").repeated(64));
    EXPECT_EQ(composeWithStyle({"--style", QStringLiteral("红色-火爆")}, design).exitCode, 0);
    r = composeWithStyle({"--style", QStringLiteral("宽框")}, design);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, QByteArray());
    const QByteArray setAside = "searchbox-compose: The style database \"" + styles.toUtf8()
                              + "\" cannot be read: file is not a database\nIt was set aside as \"";
    EXPECT_TRUE(r.err.startsWith(setAside)) << r.err.toStdString();

    // --style once, with a name, and only where a design is composed.
    const QByteArray usage = compose({"--help"}).out;
    // --style needs a name, may appear once, and cannot be combined with --defaults, --version or
    // two files.
    const struct {
        QStringList args;
        QByteArray problem;
    } refused[] = {
        {{"--style"}, "unexpected arguments"},
        {{"--style", "宽框", "--style", "宽框"}, "--style is given more than once"},
        {{"--style", "宽框", "--defaults"}, "unexpected arguments"},
        {{"--version", "--style", "宽框"}, "unexpected arguments"},
        {{"--style", "宽框", "a", "b"}, "unexpected arguments"},
    };
    for (const auto &[args, problem] : refused) {
        r = composeWithStyle(args, design);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(r.err, "searchbox-compose: " + problem + "\n\n" + usage) << args.join(u' ').toStdString();
    }
}

}   // namespace

namespace {

// The bytes of the text in an encoding that the converter's import reads.
QByteArray encoded(const QString &text, const char *encoding, bool byteOrderMark = false)
{
    // The WriteBom flag makes the encoder put a byte order mark before the text.
    QStringEncoder encoder(
        encoding, byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST(ComposeTool, FromCodePrintsTheDesignWhoseCodeItIs)
{
    // The design holds quotes in the font, a CRLF in the custom HTML, and quotes and full-width
    // commas in the hot words. --from-code must recover all of it exactly.
    SearchBoxSettings d;
    d.rb2 = true;
    d.chk2 = true;
    d.cbbfont = "\"Microsoft YaHei\"";
    d.mmozidingyi = "<p>欢迎光临</p>\r\n";
    d.mmoreci = "连衣裙，\"a，b\"\r\n";
    const QString code = composeSearchBoxCode(d);
    SearchBoxSettings asBanner = d;
    asBanner.cbb1 = "天猫版";
    asBanner.cbb2 = "自定义";
    // The banner is made for the custom scene with an edition and 950 by 150. Reading it back must
    // therefore give the design with cbb1 and cbb2 set as asBanner has them.
    const QString banner = extractedCode(code, ExtractionScene::CustomArea, ShopEdition::Tmall, "950", "150");

    QTemporaryDir dir;
    const QString file = dir.filePath("shop code.html");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file is written in GB18030, and its name holds a space.
    out.write(encoded(code, "GB18030"));
    out.close();

    const struct {
        const char *form;
        QStringList args;
        QByteArray input;
        // The design is held by reference, so each case checks against d or asBanner themselves.
        const SearchBoxSettings &design;
    } cases[] = {
        {"UTF-8 from standard input", {"--from-code"}, code.toUtf8(), d},
        {"a GBK file", {"--from-code", file}, {}, d},
        {"UTF-16 with its mark and LF breaks", {"--from-code", "-"},
            encoded(QString(code).replace("\r\n", "\n"), "UTF-16LE", true), d},
        {"the Tmall banner", {"-from-code", "-"}, banner.toUtf8(), asBanner},
    };
    for (const auto &c : cases) {
        const ToolRun r = compose(c.args, c.input);
        EXPECT_EQ(r.exitCode, 0) << c.form << ": " << r.err.toStdString();
        EXPECT_EQ(r.err, QByteArray()) << c.form;
        // Standard output must be the design as settingsToJson writes it, byte for byte.
        EXPECT_EQ(r.out, settingsToJson(c.design)) << c.form;
        // What it prints composes the code again.
        EXPECT_EQ(compose({"-"}, r.out).out, code.toUtf8()) << c.form;
    }
}

TEST(ComposeTool, FromCodeRefusesTextThatIsNotSearchBoxCode)
{
    const QByteArray code = composeSearchBoxCode(SearchBoxSettings {}).toUtf8();
    const ToolRun notCode = compose({"--from-code"}, "\n<p>sale</p>\n");
    EXPECT_EQ(notCode.exitCode, 1);
    EXPECT_EQ(notCode.out, QByteArray());
    EXPECT_EQ(notCode.err, "This is not search-box code: line 2, '<div style=\"overflow:hidden;height:' expected.\n");
    const ToolRun cut = compose({"--from-code"}, code.left(code.indexOf("</form>")));
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_EQ(cut.err, "This is not search-box code: line 3, '</form>' expected.\n");

    // Files that cannot be read, and bytes that are no text, are refused as
    // banner-convert refuses them.
    const ToolRun missing = compose({"--from-code", TEST_DATA_DIR "/missing.html"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.startsWith("searchbox-compose: cannot open \"" TEST_DATA_DIR "/missing.html\": "));
    // A file that decodes in none of the four encodings exits 2, naming the file and the encodings
    // tried.
    const ToolRun noText = compose({"--from-code", TEST_DATA_DIR "/page-gbk-cut.html"});
    EXPECT_EQ(noText.exitCode, 2);
    EXPECT_EQ(noText.err,
        "searchbox-compose: \"" TEST_DATA_DIR "/page-gbk-cut.html\" is not text in UTF-8, UTF-16, GBK or GB18030\n");
    // --from-code with two files, with --extract or with --defaults is a usage error, and nothing
    // is printed.
    for (const QStringList &args : {QStringList {"--from-code", "a", "b"}, QStringList {"--from-code", "--extract"},
             QStringList {"--from-code", "--defaults"}}) {
        const ToolRun r = compose(args, code);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, QByteArray());
    }
}

}   // namespace
