// The seller's own styles in styles.db, beside a copy of the shipped
// search.db that must come out of every test byte for byte as it went in.
#include "presets/userstylestore.h"

#include "compose/stylefile.h"
#include "presets/presetstyle.h"

#include "tests/support/files.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>

namespace {

// Builds a look that differs from another only in the edtanniuzi field, so two calls with
// different captions give styles that compare unequal.
SearchBoxStyle lookWithCaption(const QString &caption)
{
    SearchBoxSettings design;
    design.edtanniuzi = caption;
    return styleOf(design);
}

// Members are built in declaration order: dir first, then the two paths inside it, then store on
// path. The shipped database sits in the same folder as styles.db.
class UserStyleStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy must succeed before the test body runs, since TearDown compares the file
        // against these bytes.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLS_DIR "/search.db"), shippedPath));
        shippedBytes = fileBytes(shippedPath);
        ASSERT_FALSE(shippedBytes.isEmpty());
    }

    void TearDown() override
    {
        // The shipped styles are never written, and still load.
        EXPECT_EQ(fileBytes(shippedPath), shippedBytes);
        // Opening the copy as a PresetStore proves it still loads, not only that its bytes match.
        PresetStore shipped;
        shipped.open(shippedPath);
        EXPECT_EQ(shippedStyle(shipped, 0).name, QStringLiteral("红色-火爆"));
    }

    // Writes through SQLite directly, bypassing the store, to put the file into states the store
    // would not make itself; sqlite3_open creates a missing file, and an ASSERT failure here
    // returns from runSql only, not from the test.
    static void runSql(const QString &path, const char *sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        char *error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // The message of the DatabaseError that the action throws, or nothing.
    template<typename Error = DatabaseError> static QString failure(const std::function<void()> &action)
    {
        // Error picks which exception becomes a message; any other exception leaves the helper,
        // and a null QString comes back when action throws nothing, so an EXPECT_EQ against a
        // message fails.
        try {
            action();
        } catch (const Error &e) {
            return e.message();
        }
        return QString();
    }

    QTemporaryDir dir;
    const QString shippedPath = dir.filePath(QStringLiteral("search.db"));
    const QString path = dir.filePath(QStringLiteral("styles.db"));
    QByteArray shippedBytes;
    UserStyleStore store {path};
};

TEST_F(UserStyleStoreTest, SavesRenamesAndRemovesStylesInTheirPlace)
{
    // Reading a store whose file does not exist yet gives no names instead of an error.
    EXPECT_EQ(store.names(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(path));   // only a save makes the file

    const SearchBoxStyle red = lookWithCaption(QStringLiteral("红"));
    const SearchBoxStyle blue = lookWithCaption(QStringLiteral("蓝"));
    store.save({QStringLiteral("红底"), red});
    store.save({QStringLiteral("蓝底"), blue});
    EXPECT_EQ(store.names(), (QStringList {"红底", "蓝底"}));
    EXPECT_EQ(store.load(QStringLiteral("红底")), red);
    // A name that is not stored gives nullopt rather than an exception.
    EXPECT_EQ(store.load(QStringLiteral("绿底")), std::nullopt);
    EXPECT_TRUE(store.contains(QStringLiteral("蓝底")));

    // Saving under a name that is there replaces that style where it is.
    store.save({QStringLiteral("红底"), blue});
    // The replaced style keeps first place and now holds blue's look, so both entries hold blue.
    EXPECT_EQ(store.styles(), (QList<NamedStyle> {{"红底", blue}, {"蓝底", blue}}));

    store.rename(QStringLiteral("红底"), QStringLiteral("深红"));
    EXPECT_EQ(store.names(), (QStringList {"深红", "蓝底"}));
    store.remove(QStringLiteral("蓝底"));
    EXPECT_EQ(store.names(), QStringList {"深红"});

    // Names the store refuses, leaving it as it was.
    struct Case {
        std::function<void()> action;
        const char *message;
    } cases[] = {
        {[&] { store.rename("深红", "红色-火爆"); }, R"("红色-火爆" is the name of a shipped style)"},
        {[&] {
             store.save({"无图片", red});
         },
            R"("无图片" is the name of a shipped style)"},
        {[&] {
             store.save({" ", red});
         },
            "A style's name needs a character besides spaces and fits on one line"},
        {[&] { store.rename("深红", "a\nb"); }, "A style's name needs a character besides spaces and fits on one line"},
        {[&] { store.rename("蓝底", "x"); }, R"(There is no style named "蓝底")"},
        {[&] { store.remove("蓝底"); }, R"(There is no style named "蓝底")"},
    };
    // Each case must throw StyleNameError with exactly its text; the store's unchanged contents
    // are checked at the end.
    for (const Case &c : cases)
        EXPECT_EQ(failure<StyleNameError>(c.action), QString::fromUtf8(c.message)) << c.message;
    // 浅红 is added so that a rename onto a name the store already holds can be tried.
    store.save({QStringLiteral("浅红"), red});
    EXPECT_EQ(failure<StyleNameError>([&] { store.rename(QStringLiteral("深红"), QStringLiteral("浅红")); }),
        QStringLiteral("A style named \"浅红\" exists already"));
    // 深红 still holds blue from the replace above, and 浅红 follows it although its name is the
    // smaller one, so the order is the order of saving; none of the refused actions changed
    // anything.
    EXPECT_EQ(store.styles(), (QList<NamedStyle> {{"深红", blue}, {"浅红", red}}));
}

TEST_F(UserStyleStoreTest, TheFirstSaveMakesSchemaVersionOne)
{
    // An empty file (a database with nothing in it yet) is a store without
    // styles, and the first save makes the schema in it.
    putFile(path, {});
    // A zero-byte file reads as a store with no styles, not as a broken database.
    EXPECT_EQ(store.names(), QStringList());
    store.save({QStringLiteral("a"), lookWithCaption(QStringLiteral("a"))});

    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Returns the first column of the first row as text; each query below yields one row.
    auto single = [&](const char *sql) {
        sqlite3_stmt *statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        const QString value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(single("pragma user_version"), QStringLiteral("1"));
    // The not like filter leaves out SQLite's own objects such as automatic indexes, so the table
    // style must be the only object left.
    EXPECT_EQ(single("select group_concat(type || ' ' || name) from sqlite_schema where name not like 'sqlite_%'"),
        QStringLiteral("table style"));
    // The look column holds exactly the bytes styleToJson makes for the saved look.
    EXPECT_EQ(single("select look from style"), QString::fromUtf8(styleToJson(lookWithCaption("a"))));
    sqlite3_close(db);
}

TEST_F(UserStyleStoreTest, ABrokenDatabaseIsSetAsideAndANewOneMade)
{
    const QString malformed = QStringLiteral("database disk image is malformed\n");
    struct Case {
        const char *name;
        std::function<void()> make;
        QString reason;
    } cases[] = {
        {"not a database", [&] { putFile(path, QByteArray("no database here\n").repeated(64)); },
            QStringLiteral("file is not a database")},
        {"damaged",
            [&] {
                // A page size of 1024 puts page 2 at byte offset 1024, right after page 1 (bytes 0
                // to 1023), so the byte written below is that page's first byte.
                runSql(path, "pragma page_size = 1024; create table style (name TEXT PRIMARY KEY NOT NULL, look TEXT "
                             "NOT NULL); insert into style values ('a', '{}'); pragma user_version = 1;");
                // The table's page (2) gets a type byte of no page kind.
                QByteArray bytes = fileBytes(path);
                bytes[1024] = '\x55';
                putFile(path, bytes);
            },
            malformed + QStringLiteral("*** in database main ***\nPage 2: btreeInitPage() returns error code 11")},
        {"a newer schema",
            [&] {
                // The store makes a proper version 1 file first; only its user_version is raised
                // afterwards.
                store.save({QStringLiteral("a"), {}});
                runSql(path, "pragma user_version = 2");
            },
            QStringLiteral("schema version 2, where this program reads version 1")},
        {"another program's database", [&] { runSql(path, "create table notes (text TEXT)"); },
            QStringLiteral("schema version 0, where this program reads version 1")},
        {"no style table", [&] { runSql(path, "create table notes (text TEXT); pragma user_version = 1"); },
            QStringLiteral("no such table: style")},
        {"a column missing", [&] { runSql(path, "create table style (name TEXT); pragma user_version = 1"); },
            QStringLiteral("no such column: look")},
        {"style is a view",
            [&] { runSql(path, "create view style as select 'a' as name, '{}' as look; pragma user_version = 1"); },
            malformed + QStringLiteral("\"style\" is not a table")},
    };
    QStringList setAside;
    for (const Case &c : cases) {
        // Removed first because runSql opens an existing file instead of replacing it, which would
        // build on the previous case's database.
        QFile::remove(path);
        c.make();
        const QByteArray broken = fileBytes(path);

        QString aside;
        try {
            // Merely listing names must detect the damage and throw; returning normally counts as
            // a failure.
            store.names();
            ADD_FAILURE() << c.name << ": read";
        } catch (const StyleDatabaseSetAsideError &e) {
            aside = e.setAsidePath();
            EXPECT_EQ(e.message(), QStringLiteral("The style database \"%1\" cannot be read: %2\nIt was set aside as "
                                                  "\"%3\"; the next style saved starts a new one.")
                                       .arg(path, c.reason, aside))
                << c.name;
        }
        // Renamed, never deleted, each under a name of its own.
        EXPECT_TRUE(QRegularExpression(
            QRegularExpression::anchoredPattern(QRegularExpression::escape(path) + "\\.broken-\\d{8}-\\d{6}(-\\d+)?"))
                        .match(aside)
                        .hasMatch())
            << c.name << " " << aside.toStdString();
        EXPECT_EQ(fileBytes(aside), broken) << c.name;
        // One store object serves every case, so a later set-aside must not reuse an earlier
        // copy's name; after the loop every copy must still exist.
        EXPECT_FALSE(setAside.contains(aside)) << c.name;
        setAside.append(aside);

        // After setting aside, the original path is free, the store reads as empty without
        // throwing, and one save starts a fresh database there.
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
        EXPECT_EQ(store.names(), QStringList()) << c.name;
        store.save({QStringLiteral("新"), {}});
        EXPECT_EQ(store.names(), QStringList {"新"}) << c.name;
    }
    for (const QString &aside : setAside)
        EXPECT_TRUE(QFileInfo::exists(aside)) << aside.toStdString();
}

TEST_F(UserStyleStoreTest, AFileThatIsBusyOrNoFileIsReportedAndLeftInPlace)
{
    store.save({QStringLiteral("a"), {}});
    const QByteArray before = fileBytes(path);

    // Another program writing the file holds it locked: that is a moment,
    // not a damage.
    sqlite3 *other = nullptr;
    // A second connection's exclusive transaction holds the lock, so the store's save fails with a
    // DatabaseError naming only the lock, and the file is neither set aside nor changed.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(failure([&] {
        store.save({QStringLiteral("b"), {}});
    }),
        QStringLiteral("Style database \"%1\": database is locked").arg(path));
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(fileBytes(path), before);

    // A row that is no style (written by hand) names the style; the others
    // stay where they are.
    runSql(path, R"(insert into style values ('b', '{"edtshop": "x"}'))");
    EXPECT_EQ(failure([&] { store.load(QStringLiteral("b")); }),
        QStringLiteral("Style database \"%1\": the style \"b\" cannot be read: \"edtshop\" is not a style setting")
            .arg(path));
    EXPECT_EQ(store.names(), (QStringList {"a", "b"}));

    // A folder in the file's place is not opened.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("styles.db")));
    // A folder at the path is reported as not a regular file and, unlike a broken database, is not
    // set aside: it is still a folder afterwards.
    EXPECT_EQ(failure([&] { store.names(); }), QStringLiteral("Style database \"%1\": not a regular file").arg(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(UserStyleStoreTest, ExportAndImportAskAboutNamesThatAreTaken)
{
    const SearchBoxStyle mine = lookWithCaption(QStringLiteral("mine"));
    const SearchBoxStyle theirs = lookWithCaption(QStringLiteral("theirs"));
    for (const char *name : {"红底", "蓝底", "绿底"})
        store.save({QString::fromUtf8(name), mine});

    // The export is the store's styles as a style file.
    const QString exported = dir.filePath(QStringLiteral("mine.json"));
    store.exportTo(exported);
    // The export bytes must equal stylesToJson of the stored list, in store order.
    EXPECT_EQ(fileBytes(exported), stylesToJson(store.styles()));

    // Another machine's styles, one named as a shipped one, one as the new
    // name a kept clash would take.
    const QString file = dir.filePath(QStringLiteral("theirs.json"));
    writeStyleFile(file, {{"红底", theirs}, {"蓝底", theirs}, {"绿底", theirs}, {"红色-火爆", theirs},
                             {"红底 (2)", theirs}, {"黄底", theirs}});
    const StyleImport import = store.readImport(file);
    // Only names already stored or shipped clash; 红底 (2) and 黄底 are new to this store.
    EXPECT_EQ(import.clashes, (QStringList {"红底", "蓝底", "绿底", "红色-火爆"}));
    EXPECT_EQ(store.names(), (QStringList {"红底", "蓝底", "绿底"}));   // nothing stored yet

    // 红底 is kept both ways, and since 红底 (2) is taken by an incoming style of this same import,
    // the copy becomes 红底 (3). 蓝底 is replaced, 绿底 is skipped and missing from the result, and
    // 红色-火爆, with no answer, becomes 红色-火爆 (2).
    const QStringList stored = store.import(
        import, {{QStringLiteral("红底"), ClashAnswer::KeepBoth}, {QStringLiteral("蓝底"), ClashAnswer::Replace},
                    {QStringLiteral("绿底"), ClashAnswer::Skip}});
    EXPECT_EQ(stored, (QStringList {"红底 (3)", "蓝底", "红色-火爆 (2)", "红底 (2)", "黄底"}));
    // The replaced 蓝底 keeps its second place; the new styles are appended in the import file's
    // order.
    EXPECT_EQ(
        store.styles(), (QList<NamedStyle> {{"红底", mine}, {"蓝底", theirs}, {"绿底", mine}, {"红底 (3)", theirs},
                            {"红色-火爆 (2)", theirs}, {"红底 (2)", theirs}, {"黄底", theirs}}));

    // A clash without an answer keeps both; a store without a file is made.
    EXPECT_EQ(store.import(store.readImport(exported), {}), (QStringList {"红底 (4)", "蓝底 (2)", "绿底 (2)"}));
    UserStyleStore fresh(dir.filePath(QStringLiteral("fresh.db")));
    // A store without a file has nothing to clash with, so every name is kept as it is.
    EXPECT_EQ(fresh.import(fresh.readImport(exported), {}), (QStringList {"红底", "蓝底", "绿底"}));
    EXPECT_EQ(fresh.styles(), (QList<NamedStyle> {{"红底", mine}, {"蓝底", mine}, {"绿底", mine}}));
}

TEST_F(UserStyleStoreTest, AnImportThatFailsStoresNothing)
{
    store.save({QStringLiteral("a"), lookWithCaption(QStringLiteral("a"))});
    const QList<NamedStyle> before = store.styles();
    // The disk takes the first styles and refuses the third.
    runSql(path, "create trigger quota before insert on style when new.name = 'c'"
                 " begin select raise(abort, 'disk quota exceeded'); end");

    const QString file = dir.filePath(QStringLiteral("styles.json"));
    writeStyleFile(file, {{"a", {}}, {"b", {}}, {"c", {}}});
    const StyleImport import = store.readImport(file);
    EXPECT_EQ(failure([&] {
        // Replacing a and adding b come before c fails, yet the list afterwards equals the one
        // before, so the whole import is undone.
        store.import(import, {{QStringLiteral("a"), ClashAnswer::Replace}});
    }),
        QStringLiteral("Style database \"%1\": disk quota exceeded").arg(path));
    EXPECT_EQ(store.styles(), before);

    // A file that is no style file stores nothing either.
    putFile(file, R"({"styles": [{"name": "d"}, {"name": "e", "edtshop": "x"}]})");
    // Reading fails with a FileError whose text names only the entry e.
    EXPECT_EQ(failure<FileError>([&] { store.readImport(file); }),
        QStringLiteral("Cannot open style file \"%1\". style \"e\": \"edtshop\" is not a style setting").arg(file));
    EXPECT_EQ(store.styles(), before);
}

}   // namespace
