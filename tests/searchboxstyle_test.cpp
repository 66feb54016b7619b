// A design's style and back, the shipped presets as styles, and styles as
// JSON (one style for the style database, a style file for export).
#include "base/errors.h"
#include "compose/searchboxstyle.h"
#include "compose/stylefile.h"
#include "presets/presetstyle.h"

#include "tests/support/files.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

namespace {

// A design whose every field holds a value of its own, marked by `tag`.
SearchBoxSettings markedDesign(const QString &tag, bool flags)
{
    SearchBoxSettings design;
    for (const TextSettingField &f : textSettingFields())
        design.*(f.member) = tag + QLatin1String(f.name);
    for (const FlagSettingField &f : flagSettingFields())
        design.*(f.member) = flags;
    return design;
}

TEST(SearchBoxStyle, ApplyingADesignsStyleTakesItsLookAndKeepsTheShop)
{
    const SearchBoxSettings source = markedDesign(QStringLiteral("a-"), true);
    const SearchBoxSettings target = markedDesign(QStringLiteral("b-"), false);
    const SearchBoxSettings styled = withStyle(target, {QStringLiteral("我的样式"), styleOf(source)});

    // The shop's own fields, which no style carries.
    const QSet<QString> shopFields = {"edtshop", "edttop", "edtleft", "mmoreci", "edtchaolianjie", "edtzdykuan",
        "edtzdygao", "cbb1", "cbb2", "mmozidingyi", "rb1", "rb2"};
    for (const TextSettingField &f : textSettingFields()) {
        const QString name = QLatin1String(f.name);
        const QString expected = name == u"cbbsousuostyle" ? QStringLiteral("我的样式")
                               : shopFields.contains(name) ? target.*(f.member)
                                                           : source.*(f.member);
        EXPECT_EQ(styled.*(f.member), expected) << f.name;
    }
    EXPECT_FALSE(styled.rb1);
    EXPECT_FALSE(styled.rb2);
    EXPECT_TRUE(styled.chk2);

    // A design's style holds every style field, so it gives the design back.
    EXPECT_EQ(styleOf(styled), styleOf(source));
    EXPECT_EQ(withStyle(source, {source.cbbsousuostyle, styleOf(source)}), source);
    EXPECT_EQ(styleOf(source).texts.size() + styleOf(source).flags.size(),
        qsizetype(textSettingFields().size() + flagSettingFields().size() - shopFields.size() - 1));
}

TEST(SearchBoxStyle, AShippedPresetDoesWhatLoadingItInTheWindowDid)
{
    // The window's loadPreset wrote the preset's row into seven fields and
    // switched the border off; the chooser held the preset's caption.
    PresetStore store;
    store.open(QStringLiteral(TOOLS_DIR "/search.db"));
    const SearchBoxSettings design = markedDesign(QStringLiteral("d-"), true);
    for (int position = 0; position < int(presetStyles().size()); ++position) {
        const StylePreset preset = store.load(position);
        SearchBoxSettings expected = design;
        expected.cbbsousuostyle = presetStyles()[size_t(position)].caption;
        expected.edtwenbenbg = preset.textInputImage;
        expected.edtanniubg = preset.buttonImage;
        expected.edtwenbenkuan = preset.textInputWidth;
        expected.edtanniukuan = preset.buttonWidth;
        expected.edtsousuogao = preset.boxHeight;
        expected.cbbxiankuan = QStringLiteral("0");
        expected.edtanniuzi = preset.buttonCaption;
        expected.edtzuosuojin = preset.textIndent;

        const NamedStyle shipped = shippedStyle(store, position);
        EXPECT_EQ(withStyle(design, shipped), expected) << position;
        EXPECT_EQ(shippedStylePosition(shipped.name), position);
    }
    EXPECT_EQ(shippedStylePosition(QStringLiteral("选择默认样式")), -1);
}

TEST(SearchBoxStyle, NamesAreOneLineWithSomethingBesidesSpaces)
{
    for (const char *name : {"红底白字", "a", " a b ", "Style (2)"})
        EXPECT_TRUE(isStyleName(QString::fromUtf8(name))) << name;
    for (const QString &name : {QString(), QStringLiteral("  "), QStringLiteral("a\nb"), QStringLiteral("a\tb"),
             QStringLiteral("a\u2028b"), QString(QChar(u'\0')), QString(QChar(0xd800))})
        EXPECT_FALSE(isStyleName(name)) << name.toStdString();
}

TEST(StyleFile, OneStyleIsWrittenInTheWindowsOrderAndReadBack)
{
    SearchBoxStyle style;
    style.texts = {{"edtanniuzi", "找\"一\"找"}, {"cbbxiankuan", "0"}};
    style.flags = {{"chk2", true}};
    const QByteArray json = "{\n"
                            "    \"cbbxiankuan\": \"0\",\n"
                            "    \"edtanniuzi\": \"找\\\"一\\\"找\",\n"
                            "    \"chk2\": true\n"
                            "}\n";
    EXPECT_EQ(styleToJson(style), json);
    EXPECT_EQ(styleFromJson(json), style);

    const SearchBoxStyle whole = styleOf(markedDesign(QStringLiteral("x"), true));
    EXPECT_EQ(styleFromJson(styleToJson(whole)), whole);
    EXPECT_EQ(styleToJson(SearchBoxStyle {}), "{\n}\n");
}

TEST(StyleFile, TheSellersStylesGoToAFileAndBack)
{
    SearchBoxStyle red;
    red.texts = {{"edtanniubgs", "#c00"}};
    const QList<NamedStyle> styles = {{QStringLiteral("红底"), red}, {QStringLiteral("空"), {}}};
    const QByteArray json = "{\n"
                            "    \"styles\": [\n"
                            "        {\n"
                            "            \"name\": \"红底\",\n"
                            "            \"edtanniubgs\": \"#c00\"\n"
                            "        },\n"
                            "        {\n"
                            "            \"name\": \"空\"\n"
                            "        }\n"
                            "    ]\n"
                            "}\n";
    EXPECT_EQ(stylesToJson(styles), json);
    EXPECT_EQ(stylesFromJson(json), styles);
    EXPECT_EQ(stylesToJson({}), "{\n    \"styles\": []\n}\n");
    EXPECT_EQ(stylesFromJson(stylesToJson({})), QList<NamedStyle>());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("styles.json"));
    writeStyleFile(file, styles);
    EXPECT_EQ(fileBytes(file), json);
    EXPECT_EQ(readStyleFile(file), styles);
}

TEST(StyleFile, AFileThatIsNoStyleFileIsRefusedWhole)
{
    struct Case {
        QByteArray json;
        const char *message;
    } cases[] = {
        {R"({"styles": [{"name": "a", "edtshop": "http://x"}]})", R"(style "a": "edtshop" is not a style setting)"},
        {R"({"styles": [{"name": "a", "cbbsousuostyle": "b"}]})",
            R"(style "a": "cbbsousuostyle" is not a style setting)"},
        {R"({"styles": [{"name": "a", "chk2": "yes"}]})", R"(style "a": setting "chk2" must be true or false)"},
        {R"({"styles": [{"name": "a", "edtanniuzi": 1}]})", R"(style "a": setting "edtanniuzi" must be a string)"},
        {R"({"styles": [{"name": "a", "edtanniuzi": "a\u0000"}]})",
            R"(style "a": setting "edtanniuzi" holds a NUL character)"},
        {R"({"styles": [{"name": "a"}, {"name": "a"}]})", R"(the style "a" is in the file twice)"},
        {R"({"styles": [{"name": "a"}, {"edtanniuzi": "b"}]})", "style 2 in the list has no valid name"},
        {R"({"styles": [{"name": "a\nb"}]})", "style 1 in the list has no valid name"},
        {R"({"styles": [{"name": " "}]})", "style 1 in the list has no valid name"},
        {R"({"styles": ["a"]})", "style 1 in the list is not a JSON object"},
        {R"({"styles": [{"name": "a", "name": "b"}]})", R"(duplicate key "name")"},
        {R"({"styles": [], "more": 1})", R"(unknown key "more")"},
        {R"({"edtanniuzi": "b"})", R"(a style file is a JSON object with a "styles" list)"},
        {R"([])", R"(a style file is a JSON object with a "styles" list)"},
        {R"({"styles": [)", "malformed JSON at offset 12: unterminated array"},
    };
    for (const Case &c : cases) {
        QString message;
        try {
            stylesFromJson(c.json);
        } catch (const SettingsFileError &e) {
            message = e.message();
        }
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.json.toStdString();
    }

    // From the disk, the file is named as a design file is.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("styles.json"));
    putFile(file, "{\"styles\": [{\"name\": \"\xff\"}]}");
    try {
        readStyleFile(file);
        ADD_FAILURE() << "read";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), "Cannot open style file \"" + file + "\". The file is not UTF-8 text.");
    }
}

}   // namespace
