// What both command-line tools share: input read up to a limit, output that
// cannot be written, and running out of memory, each a message and exit 2.
#include "tools/toolio.h"

#include "tests/support/filekinds.h"
#include "tests/support/qtprinters.h"
#include "tests/support/toolrun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// ---- Reading the input -------------------------------------------------------

TEST(ReadInput, UpToTheLimitAndNoFurther)
{
    QTemporaryDir dir;
    auto make = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString ten = make("ten", "0123456789");
    const QString eleven = make("eleven", "0123456789a");
    EXPECT_EQ(readInput(ten, 10), QByteArray("0123456789"));
    EXPECT_EQ(readInput(make("empty", ""), 10), QByteArray());
    EXPECT_EQ(readInput(eleven, 11), QByteArray("0123456789a"));

    // A file that tells its size is refused before it is read; a device
    // that never ends is no file at all (as standard input it is read to the
    // limit: Tools.RefuseInputBeyond256MiBWithoutReadingTheRest).
    const std::pair<QString, std::string> refused[] = {
        {eleven, '"' + eleven.toStdString() + "\" is larger than 0 MiB"},
        {QStringLiteral("/dev/zero"), "cannot open \"/dev/zero\": file to open is a device"},
    };
    for (const auto &[file, message] : refused) {
        try {
            readInput(file, 10);
            FAIL() << file.toStdString();
        } catch (const std::runtime_error &e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// ---- Both tools ----------------------------------------------------------------

struct Tool {
    const char *name;
    QStringList args;
    QByteArray input;
};

void PrintTo(const Tool &t, std::ostream *os)
{
    *os << t.name << " " << t.args.join(u' ').toStdString();
}

class EachTool : public ::testing::TestWithParam<Tool> { };

TEST_P(EachTool, OutputThatCannotBeWrittenFails)
{
    const Tool &t = GetParam();
    const ToolRun r = runTool(t.name, t.args, t.input, outputInto(QStringLiteral("/dev/full")));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, QByteArray(t.name) + ": cannot write standard output: No space left on device\n");

    // The same run into a pipe succeeds.
    EXPECT_EQ(runTool(t.name, t.args, t.input).exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, EachTool,
    ::testing::Values(Tool {"searchbox-compose", {}, "{}"}, Tool {"searchbox-compose", {"--defaults"}, {}},
        Tool {"searchbox-compose", {"--help"}, {}}, Tool {"banner-convert", {"--edition", "tmall"}, "<p>x</p>"},
        Tool {"banner-convert", {"--help"}, {}}));

TEST(Tools, RefuseInputBeyond256MiBWithoutReadingTheRest)
{
    QTemporaryDir dir;
    const QString sparse = dir.filePath(QStringLiteral("huge.html"));
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(InputLimit + 1));   // a hole: takes no disk space
    }
    const std::pair<const char *, QStringList> tools[] = {
        {"searchbox-compose", {}}, {"banner-convert", {"--edition", "basic"}}};
    for (const auto &[tool, args] : tools) {
        // An endless stream on standard input, and a file that is too large.
        ToolRun r = runTool(tool, args, {}, inputFrom(QStringLiteral("/dev/zero")));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, QByteArray(tool) + ": standard input is larger than 256 MiB\n");

        r = runTool(tool, args + QStringList {sparse});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, QByteArray(tool) + ": \"" + sparse.toUtf8() + "\" is larger than 256 MiB\n");
    }
}

// Each tool given a file of every kind that no reader takes in, and no file
// name at all: the tool's own message naming it, exit status 2, at once.
TEST(Tools, RefuseAnythingButARegularFileAtOnceByName)
{
    const FileKinds kinds;
    std::vector<FileKind> rows = kinds.all();
    // No Qt warning comes before the message.
    rows.push_back({"no_name", QString(), QStringLiteral("No file name specified")});
    const std::pair<const char *, QStringList> tools[] = {
        {"searchbox-compose", {}}, {"banner-convert", {"--edition", "basic"}}};
    for (const FileKind &k : rows) {
        SCOPED_TRACE(k.name);
        if (cannotBeMadeHere(k))
            continue;
        for (const auto &[tool, args] : tools) {
            const ToolRun r = runTool(tool, args + QStringList {k.path}, {}, endedAfter(RefusalTimeLimit));
            EXPECT_EQ(r.exitCode, 2) << tool;
            EXPECT_EQ(r.out, QByteArray()) << tool;
            const QString message = k.tooLarge ? QStringLiteral("\"%1\" is larger than 256 MiB").arg(k.path)
                                               : QStringLiteral("cannot open \"%1\": %2").arg(k.path, k.reason);
            EXPECT_EQ(r.err, QByteArray(tool) + ": " + message.toUtf8() + '\n');
        }
    }
}

TEST(Tools, RunningOutOfMemoryIsAMessageNotAnAbort)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
#endif
    // The tools run with 200 MiB of address space (they start in about 60),
    // on inputs whose result needs far more: a long shop address repeated in
    // every one of 1500 hot-word links placed above the box (150 MB of code,
    // within the code's limit), and 40 MB of code.
    const auto limitMemory = [] {
        const rlimit limit {200 << 20, 200 << 20};
        setrlimit(RLIMIT_AS, &limit);
    };
    const QByteArray settings = R"({"edtshop": "https://shop.example.com/)" + QByteArray(100000, 'x')
                              + R"(", "rb1": true, "mmoreci": ")" + QByteArray("w\r\n").repeated(1500) + R"("})";
    const std::pair<const char *, ToolRun> runs[] = {
        {"searchbox-compose", runTool("searchbox-compose", {}, settings, runningInChild(limitMemory))},
        {"banner-convert", runTool("banner-convert", {"--edition", "basic"}, QByteArray(40'000'000, 'a'),
                               runningInChild(limitMemory))},
    };
    for (const auto &[tool, r] : runs) {
        EXPECT_EQ(r.exitCode, 2) << tool;
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, QByteArray(tool) + ": not enough memory for this input\n");
    }
}

}   // namespace
