#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What tells one version of a file from another without reading it: the
// device and inode (a file replaced by a rename, as every atomic save does, is
// another inode), its size and its modification time to the nanosecond. A
// link is followed to the file it names.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of the file at the path now; nothing when there is no file
// there, or it cannot be examined.
std::optional<FileIdentity> fileIdentity(const QString &path);
