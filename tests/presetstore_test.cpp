// The preset store on a tiny database of its own: two styles on one page.
#include "presets/presetstore.h"

#include "base/errors.h"
#include "tests/support/filekinds.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>

namespace {

class PresetStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        char *error = nullptr;
        // 1 KiB pages, so the table is page 2 and its two rows are cells 0 and 1.
        EXPECT_EQ(sqlite3_exec(db,
                      "PRAGMA page_size = 1024;"
                      "CREATE TABLE search (mstyle TEXT NOT NULL, mleft TEXT, mright TEXT, mleftwidth INTEGER,"
                      "  mrightwidth INTEGER, mheight INTEGER, mzi TEXT, mzuo INTEGER);"
                      "INSERT INTO search VALUES ('hong', 'red.png', 'go.png', 220, 70, 34, '搜索', 10);"
                      "INSERT INTO search VALUES ('wu', 'none', 'none', 200, 70, 40, NULL, 12);",
                      nullptr, nullptr, &error),
            SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    void runSql(const char *sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        char *error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // How the store names its file in front of what is wrong with it.
    QString aboutFile(const QString &problem) const { return QStringLiteral("Database \"%1\": ").arg(path) + problem; }

    QString failure(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const DatabaseError &e) {
            return e.message();
        }
        return QString();
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("search.db"));
    PresetStore store;
};

TEST_F(PresetStoreTest, LoadsTheRowOfTheChosenStyle)
{
    store.open(path);
    const StylePreset red = store.load(0);
    EXPECT_EQ((QStringList {red.textInputImage, red.buttonImage, red.textInputWidth, red.buttonWidth, red.boxHeight,
                  red.buttonCaption, red.textIndent}),
        (QStringList {"red.png", "go.png", "220", "70", "34", "搜索", "10"}));
    const StylePreset none = store.load(7);
    EXPECT_EQ(none.buttonCaption, QString());   // NULL reads as empty
    EXPECT_EQ(none.textIndent, QStringLiteral("12"));

    EXPECT_EQ(failure([&] { store.load(1); }),
        aboutFile(QStringLiteral("The preset style \"橙色-温馨\" (cheng) is not in the preset database")));
    for (int position : {-1, 8})
        EXPECT_EQ(failure([&] { store.load(position); }), QStringLiteral("No SQL statement provided"));
}

TEST_F(PresetStoreTest, DamagedFileIsRefusedAtOpenWithTheEnginesText)
{
    // A stray value in the table page's cell pointers: the first style's row
    // now points outside the page's content.
    const QByteArray good = [&] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    QByteArray damaged = good;
    damaged.replace(1024 + 8, 2, "\x03\x10");
    auto writeFile = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    writeFile(damaged);

    const QString malformed = aboutFile(QStringLiteral("database disk image is malformed\n*** in database main ***\n"
                                                       "On tree page 2 cell 0: Offset 784 out of range 959..1020"));
    EXPECT_EQ(failure([&] { store.open(path); }), malformed);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(failure([&] { store.load(7); }), malformed);   // each use opens and checks again

    writeFile(good);
    EXPECT_EQ(store.load(0).buttonCaption, QStringLiteral("搜索"));
    EXPECT_TRUE(store.isOpen());
}

// A view that counts without end and never gives a row: choosing a style
// would hold the window at full load for ever.
constexpr const char *EndlessView =
    "CREATE VIEW search AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r)"
    "  SELECT 'hong' AS mstyle, 'a' AS mleft, 'b' AS mright, 1 AS mleftwidth, 2 AS mrightwidth, 3 AS mheight,"
    "  'c' AS mzi, 4 AS mzuo FROM r WHERE n < 0;";

TEST_F(PresetStoreTest, SearchMustBeAPlainTable)
{
    struct Case {
        const char *name;
        std::string sql;
    } cases[] = {
        {"endless view", std::string("DROP TABLE search;") + EndlessView},
        {"plain view", "ALTER TABLE search RENAME TO styles; CREATE VIEW search AS SELECT * FROM styles;"},
        {"virtual table", "DROP TABLE search; CREATE VIRTUAL TABLE Search USING fts5(mstyle, mleft, mright,"
                          " mleftwidth, mrightwidth, mheight, mzi, mzuo);"},
    };
    for (const Case &c : cases) {
        QFile::remove(path);
        SetUp();
        runSql(c.sql.c_str());
        EXPECT_EQ(failure([&] { store.open(path); }),
            aboutFile(QStringLiteral("database disk image is malformed\n\"search\" is not a table")))
            << c.name;
        EXPECT_FALSE(store.isOpen()) << c.name;
    }
    QFile::remove(path);
    SetUp();   // a plain table of any letter case is a table
    runSql("ALTER TABLE search RENAME TO styles; ALTER TABLE styles RENAME TO SEARCH;");
    store.open(path);
    EXPECT_EQ(store.load(0).buttonCaption, QStringLiteral("搜索"));
}

// The file changes under an open store (another program writes it): the
// query that never ends is stopped after a second and reported, and the
// store answers again once the file is sound and opened anew.
TEST_F(PresetStoreTest, QueryRunningLongerThanASecondIsStopped)
{
    store.open(path);
    runSql("ALTER TABLE search RENAME TO styles;");
    runSql(EndlessView);
    EXPECT_EQ(failure([&] { store.load(0); }),
        aboutFile(QStringLiteral("The preset database did not answer within a second; the query was stopped")));

    runSql("DROP VIEW search; ALTER TABLE styles RENAME TO search;");
    store.open(path);
    EXPECT_EQ(store.load(0).buttonCaption, QStringLiteral("搜索"));
}

// search.db replaced by a file that SQLite must not open, or cannot: each is
// refused at once, at open and again at each load, naming the file.
TEST_F(PresetStoreTest, AnythingButARegularFileIsRefusedAtOnceByName)
{
    // SQLite reads a file of any size page by page: the huge one is refused
    // for its content. The unreadable one is a regular file that SQLite then
    // cannot open.
    const std::map<std::string, QString> engineTexts = {
        {"sparse_257_MiB", QStringLiteral("file is not a database")},
        {"unreadable", QStringLiteral("unable to open database file")},
    };
    const FileKinds kinds;
    for (const FileKind &k : kinds.all()) {
        SCOPED_TRACE(k.name);
        if (cannotBeMadeHere(k))
            continue;
        const auto engineText = engineTexts.find(k.name);
        const QString expected = QStringLiteral("Database \"%1\": %2")
                                     .arg(k.path, engineText == engineTexts.end() ? k.reason : engineText->second);
        PresetStore other;
        QStringList errors;
        EXPECT_TRUE(returnsWithin(
            RefusalTimeLimit,
            [&] { errors << failure([&] { other.open(k.path); }) << failure([&] { other.load(0); }); },
            [&] { kinds.releaseFifos(); }));
        EXPECT_EQ(errors, QStringList({expected, expected}));
        EXPECT_FALSE(other.isOpen());
    }
}

}   // namespace
