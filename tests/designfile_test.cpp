// Design files: what is written, that it reads back whole, and that a bad
// file is refused with the problem named.
#include "compose/designfile.h"
#include "base/errors.h"
#include "compose/settingsjson.h"

#include "tests/support/files.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class DesignFile : public ::testing::Test {
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    QByteArray bytes(const QString &name) const { return fileBytes(file(name)); }
    void put(const QString &name, const QByteArray &content) const { putFile(file(name), content); }

    QTemporaryDir tmp;
    QDir dir {tmp.path()};
};

// Every kind of text a seller may type, and a state the window starts in.
SearchBoxSettings unusualDesign()
{
    SearchBoxSettings s;
    s.edtshop = QStringLiteral("https://shop.example");
    s.cbbfont = QStringLiteral("\"Microsoft YaHei\", \\serif\t");
    s.mmoreci = QStringLiteral("新品，\"a，b\"\r\n第二行\u00A0😀");
    s.mmozidingyi = QStringLiteral("<p>\x01</p>\r\n<img src=\"a.png\">");
    s.cbb1 = QStringLiteral("天猫版");
    s.cbb2 = QStringLiteral("自定义");
    s.rb2 = true;
    s.chk2 = true;
    return s;
}

TEST_F(DesignFile, ReadsBackWholeAndSavesTheSameBytes)
{
    const SearchBoxSettings design = unusualDesign();
    writeDesignFile(file("a.json"), design);
    const QByteArray saved = bytes("a.json");
    // The settings JSON of the tools, keys in the window's order, one per line,
    // text as UTF-8 rather than escapes so that two versions diff well.
    EXPECT_EQ(saved, settingsToJson(design));
    EXPECT_TRUE(saved.startsWith("{\n    \"edtshop\": \"https://shop.example\",\n    \"edttop\": \"0\",\n"));
    EXPECT_TRUE(saved.endsWith(",\n    \"rb1\": false,\n    \"rb2\": true,\n    \"chk2\": true\n}\n"));
    EXPECT_TRUE(saved.contains("\"cbb2\": \"自定义\""));

    EXPECT_EQ(readDesignFile(file("a.json")), design);
    writeDesignFile(file("b.json"), readDesignFile(file("a.json")));
    EXPECT_EQ(bytes("b.json"), saved);
}

TEST_F(DesignFile, MissingKeysTakeTheirDefaults)
{
    put("short.json", R"({"edtanniuzi": "找", "rb1": true})");
    SearchBoxSettings expected;
    expected.edtanniuzi = QStringLiteral("找");
    expected.rb1 = true;
    EXPECT_EQ(readDesignFile(file("short.json")), expected);
}

// The JSON reader's reasons come from the program's catalogue; untranslated
// they are Qt's own words, byte for byte, as the messages always said.
// A design is written value by value without a copy of the file, each value
// as Qt's JSON writer writes it: every code unit alone, and the pairs and
// unpaired halves of surrogates in their places, byte for byte; a design
// with every kind in one text and several megabytes is the same file as the
// one Qt's writer gives.
TEST(JsonStrings, AreWrittenAsQtsJsonWriterWritesThem)
{
    const auto qtWrites = [](const QString &text) {
        const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2);
    };
    const auto written = [](const QString &text) {
        QByteArray out;
        appendJsonString(out, text);
        return out;
    };
    QString everyUnit;
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QString one {QChar(char16_t(u))};
        ASSERT_EQ(written(one), qtWrites(one)) << std::hex << unsigned(u);
        everyUnit += one;
    }
    const QString mixed[] = {QStringLiteral("😀"), QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00),
        QString(QChar(0xDE00)) + QChar(0xD83D), QStringLiteral("a") + QChar(0xD83D), everyUnit};
    for (const QString &text : mixed)
        EXPECT_EQ(written(text), qtWrites(text));

    SearchBoxSettings design;
    design.mmozidingyi = everyUnit + QString(3 << 20, u'x') + QStringLiteral("😀\r\n");
    design.mmozidingyi.insert((1 << 20) - 1, QStringLiteral("😀"));   // across a piece's end
    design.edtanniuzi = QStringLiteral("\"引号\" \\ \t");
    design.chk2 = true;
    QByteArray expected = "{\n";
    bool first = true;
    for (const TextSettingField &f : textSettingFields()) {
        expected += (first ? "    \"" : ",\n    \"") + QByteArray(f.name) + "\": " + qtWrites(design.*(f.member));
        first = false;
    }
    for (const FlagSettingField &f : flagSettingFields())
        expected += ",\n    \"" + QByteArray(f.name) + "\": " + (design.*(f.member) ? "true" : "false");
    expected += "\n}\n";
    EXPECT_TRUE(settingsToJson(design) == expected);
}

TEST(JsonProblem, UntranslatedReasonsAreQtsOwnWords)
{
    for (int e = QJsonParseError::UnterminatedObject; e <= QJsonParseError::GarbageAtEnd; ++e) {
        const auto error = QJsonParseError::ParseError(e);
        EXPECT_EQ(jsonProblem(error), (QJsonParseError {0, error}.errorString())) << e;
    }
    // A whole message as a design file's reader gives it.
    try {
        settingsFromJson(R"({"edtshop": "x" )");
        ADD_FAILURE() << "read";
    } catch (const SettingsFileError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("malformed JSON at offset 16: unterminated object"));
    }
}

TEST_F(DesignFile, BadFilesAreRefusedNamingTheProblem)
{
    struct Case {
        const char *name;
        QByteArray content;
        QString problem;
    } cases[] = {
        {"malformed", R"({"edtshop": "x",)", "malformed JSON"},
        {"empty", "", "malformed JSON"},
        {"array", "[]", "must be a JSON object"},
        {"unknown-key", R"({"edtshop": "x", "edtcolour": "red"})", "unknown setting \"edtcolour\""},
        {"number", R"({"edtwenbenkuan": 200})", "\"edtwenbenkuan\" must be a string"},
        {"string-flag", R"({"rb1": "true"})", "\"rb1\" must be true or false"},
        {"escaped-nul", R"({"edtanniuzi": "a\u0000b"})", "\"edtanniuzi\" holds a NUL character"},
        {"raw-nul", QByteArray("{\"mmozidingyi\": \"a") + '\0' + "b\"}", "\"mmozidingyi\" holds a NUL character"},
        {"gbk", "{\"edtanniuzi\": \"\xCB\xD1\xCB\xF7\"}", "not UTF-8 text"},
        {"utf16", QByteArray("\xFF\xFE{\0}\0", 6), "not UTF-8 text"},
        {"lone-surrogate", R"({"edtanniuzi": "搜\ud83d索"})", "\"edtanniuzi\" holds an unpaired surrogate"},
        {"lone-low-surrogate", R"({"mmoreci": "a\ude00"})", "\"mmoreci\" holds an unpaired surrogate"},
        {"duplicate-key", R"({"rb1": "yes", "rb1": true})", "duplicate key \"rb1\""},
    };
    for (const Case &c : cases) {
        const QString name = QLatin1String(c.name) + QStringLiteral(".json");
        put(name, c.content);
        try {
            readDesignFile(file(name));
            ADD_FAILURE() << c.name << " was read";
        } catch (const FileError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open design file \"%1\". ").arg(file(name))))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.problem)) << c.name << ": " << e.message().toStdString();
        }
    }

    // An escaped surrogate pair is one character, and the same key in two
    // objects is no duplicate: both files are read.
    put("pair.json", R"({"edtanniuzi": "搜\ud83d\ude00索"})");
    EXPECT_EQ(readDesignFile(file("pair.json")).edtanniuzi, QStringLiteral("搜😀索"));
    put("nested.json", R"({"rb1": true, "mmoreci": "{\"rb1\": 1}"})");
    EXPECT_TRUE(readDesignFile(file("nested.json")).rb1);

    EXPECT_THROW(readDesignFile(file("missing.json")), FileError);
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.json")));
    EXPECT_THROW(readDesignFile(file("folder.json")), FileError);
}

TEST_F(DesignFile, SaveThatCannotReplaceTheTargetLeavesNothingBehind)
{
    ASSERT_TRUE(dir.mkpath(QStringLiteral("taken.json/inside")));
    try {
        writeDesignFile(file("taken.json"), SearchBoxSettings {});
        ADD_FAILURE() << "saved over a folder";
    } catch (const FileError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(file("taken.json"))))
            << e.message().toStdString();
    }
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"taken.json"});
}

// A save that the disk cannot take (here a file-size limit, as a full disk
// would) names the file and the system's reason, and keeps the old design.
TEST_F(DesignFile, SaveThatTheDiskCannotTakeNamesTheFileAndTheReason)
{
    writeDesignFile(file("shop.json"), SearchBoxSettings {});
    const QByteArray before = bytes("shop.json");
    SearchBoxSettings large;
    large.mmozidingyi = QString(64 * 1024, u'x');

    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);   // the write fails with EFBIG instead
    rlimit small = old;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    try {
        writeDesignFile(file("shop.json"), large);
    } catch (const FileError &e) {
        message = e.message();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_EQ(message, QStringLiteral("Stream write error. Cannot write file \"%1\": %2")
                           .arg(file("shop.json"), QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_EQ(bytes("shop.json"), before);
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"shop.json"});
}

// A design the seller keeps private, or behind a link (a synced folder, say),
// stays so when saved again; a new design gets the usual permissions.
TEST_F(DesignFile, SavingKeepsTheFilesPermissionsAndLinks)
{
    const QFileDevice::Permissions OwnerGroupOther(0x7077);   // leaves out the "user" copies of the owner's
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    put("private.json", "{}");
    ASSERT_TRUE(QFile::setPermissions(file("private.json"), ownerOnly));
    writeDesignFile(file("private.json"), unusualDesign());
    EXPECT_EQ(QFile::permissions(file("private.json")) & OwnerGroupOther, ownerOnly);
    EXPECT_EQ(readDesignFile(file("private.json")), unusualDesign());

    ASSERT_TRUE(dir.mkpath(QStringLiteral("synced")));
    put("synced/box.json", "{}");
    ASSERT_TRUE(QFile::link(file("synced/box.json"), file("link.json")));
    ASSERT_TRUE(QFile::link(file("synced/later.json"), file("dangling.json")));
    writeDesignFile(file("link.json"), unusualDesign());
    writeDesignFile(file("dangling.json"), unusualDesign());
    for (const char *link : {"link.json", "dangling.json"})
        EXPECT_TRUE(QFileInfo(file(link)).isSymLink()) << link;
    EXPECT_EQ(bytes("synced/box.json"), bytes("private.json"));
    EXPECT_EQ(bytes("synced/later.json"), bytes("private.json"));

    // A new design gets read and write for everyone, less what the umask
    // takes away: with the usual 022 the others may read it, with 077 it is
    // the owner's alone.
    const mode_t umaskBefore = ::umask(022);
    writeDesignFile(file("new.json"), unusualDesign());
    ::umask(077);
    writeDesignFile(file("mine.json"), unusualDesign());
    ::umask(umaskBefore);
    EXPECT_EQ(QFile::permissions(file("new.json")) & OwnerGroupOther,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_EQ(QFile::permissions(file("mine.json")) & OwnerGroupOther, ownerOnly);
}

}   // namespace
