/*
 * Builds a banner converter's starting state from a search-box design and opens a converter window
 * with it. converterStartFor composes the design's code and copies its edition and custom sizes,
 * or records only a problem when composing throws. openConverterTool fills the fields only when no
 * problem was recorded, and always writes the status line.
 */
#include "gui/converter/convertertool.h"

#include "banner/extraction.h"
#include "compose/composer.h"
#include "gui/controls/fieldcaption.h"
#include "gui/converter/tfrmtonglan3.h"

#include <QCoreApplication>

ConverterStart converterStartFor(const SearchBoxSettings &design)
{
    ConverterStart start;
    try {
        start.code = composeSearchBoxCode(design);
    } catch (const AppError &e) {
        // With no window, errorMessage can name a failed setting only by its design caption.
        start.problem =
            withFullStop(QCoreApplication::translate("ConverterTool", "设计未能生成代码，转换器从空白开始：%1")
                             .arg(errorMessage(nullptr, e)));
        // Edition and sizes are left at their defaults; openConverterTool will not apply them.
        return start;
    }
    // Falls back to Professional when editionAt yields no edition for the drop-down text's index
    // in shopTypeItems.
    start.edition = editionAt(shopTypeItems().indexOf(design.cbb1)).value_or(ShopEdition::Professional);
    start.width = design.edtzdykuan;
    start.height = design.edtzdygao;
    return start;
}

Tfrmtonglan3 *openConverterTool(QWidget *mainWindow, const ConverterStart &start)
{
    auto *converter = new Tfrmtonglan3(mainWindow);
    converter->setWindowFlag(Qt::Window);
    converter->setAttribute(Qt::WA_DeleteOnClose);
    if (start.problem.isEmpty()) {
        converter->selectEdition(start.edition);
        converter->setWidthText(start.width);
        converter->setHeightText(start.height);
        converter->setCode(start.code);
    }
    // Written even when the problem is empty, so the status line is set either way.
    converter->showStatus(start.problem);
    converter->show();
    return converter;
}
