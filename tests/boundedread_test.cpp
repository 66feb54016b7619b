// The one reader of every file that the program and its tools read: regular
// files only, refused at once and by name, at most the limit.
#include "base/boundedread.h"

#include "tests/support/filekinds.h"
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>

namespace {

// Reads the file within the time limit and gives the error it was refused
// with, or nothing when it was read.
std::optional<FileReadError> refusal(const FileKinds &kinds, const QString &path, qint64 limit = InputLimit)
{
    std::optional<FileReadError> error;
    EXPECT_TRUE(returnsWithin(
        RefusalTimeLimit,
        [&] {
            try {
                readBoundedFile(path, limit);
            } catch (const FileReadError &e) {
                error = e;
            }
        },
        [&] { kinds.releaseFifos(); }))
        << path.toStdString();
    return error;
}

TEST(ReadBoundedFile, RefusesAnythingButARegularFileAtOnceAndByName)
{
    const FileKinds kinds;
    std::vector<FileKind> rows = kinds.all();
    const QString socketPath = kinds.file("socket.json");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(encoded.size()), sizeof address.sun_path);
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    rows.push_back({"socket", socketPath, QStringLiteral("file to open is a socket")});
    rows.push_back({"no_name", QString(), QStringLiteral("No file name specified")});
    rows.push_back({"missing", kinds.file("missing.json"), QStringLiteral("No such file or directory")});

    for (const FileKind &k : rows) {
        SCOPED_TRACE(k.name);
        if (cannotBeMadeHere(k))
            continue;
        const std::optional<FileReadError> error = refusal(kinds, k.path);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->step(), k.tooLarge ? FileReadError::Step::TooLarge : FileReadError::Step::Open);
        EXPECT_EQ(error->reason(), k.reason);
        EXPECT_EQ(error->message(),
            (k.tooLarge ? QStringLiteral("Cannot read file \"%1\". %2") : QStringLiteral("Cannot open file \"%1\". %2"))
                .arg(k.path, k.reason));
    }
    ::close(listening);
}

TEST(ReadBoundedFile, ReadsARegularFileWholeUpToTheLimit)
{
    const FileKinds kinds;
    const QString ten = kinds.file("ten.html");
    putFile(ten, "0123456789");
    const QString link = kinds.file("link.html");
    ASSERT_TRUE(QFile::link(ten, link));
    EXPECT_EQ(readBoundedFile(ten, 10), QByteArray("0123456789"));
    EXPECT_EQ(readBoundedFile(link, 10), QByteArray("0123456789"));   // a link to a regular file is read

    std::optional<FileReadError> error = refusal(kinds, ten, 9);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step(), FileReadError::Step::TooLarge);
    EXPECT_EQ(error->message(), QStringLiteral("Cannot read file \"%1\". The file is larger than 0 MiB.").arg(ten));

    // A file of the system's that tells no size is read to its end.
    EXPECT_TRUE(readBoundedFile(QStringLiteral("/proc/self/status")).startsWith("Name:"));

    // A read error gives the system's reason.
    error = refusal(kinds, QStringLiteral("/proc/self/mem"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step(), FileReadError::Step::Read);
    EXPECT_EQ(error->message(), QStringLiteral("Cannot read file \"/proc/self/mem\". Input/output error"));
}

}   // namespace
