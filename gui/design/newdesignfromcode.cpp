#include "gui/design/newdesignfromcode.h"

#include "banner/codeimport.h"
#include "base/errors.h"
#include "compose/designfromcode.h"
#include "compose/designmodel.h"
#include "gui/codefiledialog.h"
#include "gui/design/designdocument.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// The new design replaces the one shown, as 新建 does, without a file.
void showNewDesign(DesignModel &model, const SearchBoxSettings &design)
{
    model.apply(design, ChangeOrigin::step());
    model.markUnsaved();
}

}   // namespace

bool newDesignFromCodeFile(QWidget *window, DesignDocument &document, DesignModel &model)
{
    if (!document.mayDiscard())
        return false;
    const QString file = chooseCodeFileToImport(window);
    if (file.isEmpty())
        return false;
    const QString code = importCodeFile(file);
    SearchBoxSettings design;
    try {
        design = designFromCode(code);
    } catch (const NotSearchBoxCodeError &e) {
        throw AppError(QCoreApplication::translate(
            "NewDesignFromCode", "The file \"%1\" is not search-box code: line %2, %3 expected")
                           .arg(file, QString::number(e.line()), e.expected()));
    }
    showNewDesign(model, design);
    return true;
}

bool newDesignFromClipboard(QWidget *, DesignDocument &document, DesignModel &model)
{
    if (!document.mayDiscard())
        return false;
    const QString code = QGuiApplication::clipboard()->text();
    if (code.isEmpty())
        throw AppError(QCoreApplication::translate("NewDesignFromCode", "The clipboard holds no text"));
    SearchBoxSettings design;
    try {
        design = designFromCode(code);
    } catch (const NotSearchBoxCodeError &e) {
        throw AppError(QCoreApplication::translate(
            "NewDesignFromCode", "The text on the clipboard is not search-box code: line %1, %2 expected")
                           .arg(QString::number(e.line()), e.expected()));
    }
    showNewDesign(model, design);
    return true;
}
