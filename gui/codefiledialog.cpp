/*
 * Shows the shared open-file dialog for code files, starting in the folder remembered under the
 * "importCode" key, and stores the chosen file's folder back under that same key.
 */
#include "gui/codefiledialog.h"

#include "gui/dialogs.h"
#include "gui/window/usersettings.h"

#include <QCoreApplication>
#include <QFileInfo>

QString chooseCodeFileToImport(QWidget *owner)
{
    const QString purpose = QStringLiteral("importCode");
    const QString file = Dialogs::current().chooseFileToOpen(owner,
        QCoreApplication::translate("CodeFileDialog", "代码文件 (*.html *.htm *.txt);;所有文件 (*)"),
        startFolder(purpose));
    // A cancelled dialog leaves the remembered folder unchanged.
    if (!file.isEmpty())
        rememberFolder(purpose, QFileInfo(file).absolutePath());
    return file;
}
