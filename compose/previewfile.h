#pragma once

#include "compose/lockedfile.h"

#include <QString>

// One window's preview page file. It lies in the working directory, beside
// where yulan.html would be, so that relative image addresses in the custom
// HTML resolve as they always have; its name is the window's own
// (yulan-XXXXXX.html), so that two windows in one folder never show or delete
// each other's page, and a seller's own yulan.html is never touched.
//
// The first write claims a name that no file has, and every write replaces the
// page atomically as writePreviewPage does. Only the file this object created
// is ever removed. A lock beside the page (LockedFile) is held while the page
// is this window's, so that a program started later tells it from a page
// that an ended program left behind.
class PreviewFile {
public:
    PreviewFile() = default;
    PreviewFile(const PreviewFile &) = delete;
    PreviewFile &operator=(const PreviewFile &) = delete;
    // Removes the page it wrote, as remove() does.
    ~PreviewFile();

    // Writes the page text to this window's file, claiming a name in the
    // working directory first when it has none. Throws FileError as
    // writePreviewPage does; a first write that fails leaves no file behind.
    void write(const QString &pageText);

    // The page's full path, or the empty text before the first write.
    const QString &path() const { return m_page.path(); }

    // Removes the page it wrote, if it is still there; a later write claims a
    // new name. Nothing is said when the file is missing.
    void remove();

private:
    LockedFile m_page;
};
